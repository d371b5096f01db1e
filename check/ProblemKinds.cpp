#include "check/ProblemKinds.h"

namespace check {

const ProblemKindInfo kProblemKinds[kProblemKindCount] = {
    {ProblemKind::Utf16, "utf16", "Save the file as ANSI text."},
    {ProblemKind::ByteOrderMark, "byte-order-mark",
     "Save the file as ANSI text, without a byte-order mark."},
    {ProblemKind::BeforeFirstHeader, "before-first-header",
     "Move it under the [OPTION] or [Schedule] header it belongs to."},
    {ProblemKind::NotAHeader, "not-a-header",
     "End the header with ']' and put any comment on a line of its own."},
    {ProblemKind::NoEquals, "no-equals",
     "Write it as name=value, such as 0704=D:\\Savers\\Snow.scr,600,1,0."},
    {ProblemKind::DuplicateKey, "duplicate-key", "Delete this line or the later one."},
    {ProblemKind::UnknownSection, "unknown-section",
     "Rename the header to [OPTION] or [Schedule], or delete the section."},
    {ProblemKind::DuplicateSection, "duplicate-section", "Merge the two sections into one."},
    {ProblemKind::UnknownOptionKey, "unknown-option-key",
     "Spell it DefEnabled or DefScr, or delete the line."},
    {ProblemKind::SemicolonInValue, "semicolon-in-value", "Put the comment on a line of its own."},
    {ProblemKind::DefEnabledNotANumber, "defenabled-not-a-number",
     "Write DefEnabled=1 to use the default entry, or DefEnabled=0."},
    {ProblemKind::DefEnabledMissing, "defenabled-missing", "Add DefEnabled=1 under [OPTION]."},
    {ProblemKind::TooManyItems, "too-many-items", "Remove the extra items."},
    {ProblemKind::EmptyValue, "empty-value", "Give all four items: file,timeout,on/off,secure."},
    {ProblemKind::TooFewItems, "too-few-items", "Give all four items: file,timeout,on/off,secure."},
    {ProblemKind::FileNotFound, "file-not-found", "Name a screen-saver file that exists."},
    {ProblemKind::FileIsFolder, "file-is-folder", "Name a screen-saver file that exists."},
    {ProblemKind::FileTooOld, "file-too-old", "Name a screen-saver file that exists."},
    {ProblemKind::NotANumber, "not-a-number",
     "Write a whole number, such as 600 (hexadecimal with $ or 0x)."},
    {ProblemKind::Low8Bits, "low-8-bits", "Write a number from 0 to 255 (on/off: 0 off, 1 on)."},
    {ProblemKind::WildcardFile, "wildcard-file", "Name one screen-saver file."},
    {ProblemKind::NoSuchDay, "no-such-day",
     "Write month then day, such as 0704 for 4 July (0229 is read in leap years)."},
    {ProblemKind::NotADateKey, "not-a-date-key",
     "Write it as four digits, such as 0704 for 4 July."},
    {ProblemKind::ZeroByte, "zero-byte",
     "Remove the zero byte; the file may be damaged or saved in another encoding."},
    {ProblemKind::Policy, "policy",
     "Ask whoever manages this PC, or remove the value under "
     "HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop."},
};

const ProblemKindInfo& InfoOf(ProblemKind kind) {
  return kProblemKinds[static_cast<std::size_t>(kind)];
}

}  // namespace check
