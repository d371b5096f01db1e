#include "check/ProblemKinds.h"

namespace check {

const ProblemKindInfo kProblemKinds[kProblemKindCount] = {
    {ProblemKind::Utf16, "utf16",
     "Save it as ANSI text: in Notepad, choose File > Save As, set Encoding to ANSI, and save.",
     false},
    {ProblemKind::ByteOrderMark, "byte-order-mark",
     "Save it as ANSI text: in Notepad, choose File > Save As, set Encoding to ANSI, and save.",
     false},
    {ProblemKind::BeforeFirstHeader, "before-first-header",
     "Move it under the [OPTION] or [Schedule] header it belongs to.", false},
    {ProblemKind::NotAHeader, "not-a-header",
     "End the header with ']' and put any comment on a line of its own.", false},
    {ProblemKind::NoEquals, "no-equals",
     "Write it as name=value, such as 0704=D:\\Savers\\Snow.scr,600,1,0.", false},
    {ProblemKind::DuplicateKey, "duplicate-key", "Delete this line or the later one.", false},
    {ProblemKind::UnknownSection, "unknown-section",
     "Rename the header to [OPTION] or [Schedule], or delete the section.", false},
    {ProblemKind::DuplicateSection, "duplicate-section", "Merge the two sections into one.", false},
    {ProblemKind::UnknownOptionKey, "unknown-option-key",
     "Spell it DefEnabled or DefScr, or delete the line.", false},
    {ProblemKind::SemicolonInValue, "semicolon-in-value", "Put the comment on a line of its own.",
     false},
    {ProblemKind::DefEnabledNotANumber, "defenabled-not-a-number",
     "Write DefEnabled=1 to use the default entry, or DefEnabled=0.", false},
    {ProblemKind::DefEnabledMissing, "defenabled-missing", "Add DefEnabled=1 under [OPTION].",
     false},
    {ProblemKind::TooManyItems, "too-many-items", "Remove the extra items.", false},
    {ProblemKind::EmptyValue, "empty-value", "Give all four items: file,timeout,on/off,secure.",
     false},
    {ProblemKind::TooFewItems, "too-few-items", "Give all four items: file,timeout,on/off,secure.",
     false},
    {ProblemKind::FileNotFound, "file-not-found", "Name a screen-saver file that exists.", false},
    {ProblemKind::FileIsFolder, "file-is-folder", "Name a screen-saver file that exists.", false},
    {ProblemKind::FileTooOld, "file-too-old", "Name a screen-saver file that exists.", false},
    {ProblemKind::NotANumber, "not-a-number",
     "Write a whole number: the time-out in seconds (600 is 10 minutes), on/off 1 (on) or 0 (off), "
     "secure 1 (ask for the password on resume) or 0 (do not ask).",
     false},
    {ProblemKind::Low8Bits, "low-8-bits",
     "Write 1 or 0: on/off 1 turns the screen saver on and 0 off; secure 1 asks for the password "
     "on "
     "resume and 0 does not.",
     false},
    {ProblemKind::WildcardFile, "wildcard-file", "Name one screen-saver file.", false},
    {ProblemKind::NoSuchDay, "no-such-day",
     "Write month then day, such as 0704 for 4 July (0229 is read in leap years).", false},
    {ProblemKind::NotADateKey, "not-a-date-key",
     "Write it as four digits, such as 0704 for 4 July.", false},
    {ProblemKind::ZeroByte, "zero-byte",
     "Remove the zero byte; the file may be damaged or saved in another encoding.", false},
    {ProblemKind::Policy, "policy",
     "Ask whoever manages this PC, or remove the value under "
     "HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop.",
     false},
    {ProblemKind::CurlyQuotes, "curly-quotes",
     "Type straight quotes (\") in place of the curly ones.", false},
    {ProblemKind::Utf8, "utf8",
     "Save it as ANSI text: in Notepad, choose File > Save As, set Encoding to ANSI, and save.",
     false},
    {ProblemKind::RelativePath, "relative-path",
     "Write the file's full path, such as C:\\Windows\\System32\\Mystify.scr.", false},
    {ProblemKind::UnlikelyValue, "unlikely-value", "Check that the value is the one you meant.",
     true},
};

const ProblemKindInfo& InfoOf(ProblemKind kind) {
  return kProblemKinds[static_cast<std::size_t>(kind)];
}

}  // namespace check
