#include "analysis/ProblemKinds.h"

namespace analysis {

using words::Text;

const ProblemKindInfo kProblemKinds[kProblemKindCount] = {
    {ProblemKind::Utf16, "utf16", Text::FixSaveAsAnsi, false},
    {ProblemKind::ByteOrderMark, "byte-order-mark", Text::FixSaveAsAnsi, false},
    {ProblemKind::BeforeFirstHeader, "before-first-header", Text::FixBeforeFirstHeader, false},
    {ProblemKind::NotAHeader, "not-a-header", Text::FixNotAHeader, false},
    {ProblemKind::NoEquals, "no-equals", Text::FixNoEquals, false},
    {ProblemKind::DuplicateKey, "duplicate-key", Text::FixDuplicateKey, false},
    {ProblemKind::UnknownSection, "unknown-section", Text::FixUnknownSection, false},
    {ProblemKind::DuplicateSection, "duplicate-section", Text::FixDuplicateSection, false},
    {ProblemKind::UnknownOptionKey, "unknown-option-key", Text::FixUnknownOptionKey, false},
    {ProblemKind::SemicolonInValue, "semicolon-in-value", Text::FixSemicolon, false},
    {ProblemKind::DefEnabledNotANumber, "defenabled-not-a-number", Text::FixDefEnabledNotANumber,
     false},
    {ProblemKind::DefEnabledMissing, "defenabled-missing", Text::FixDefEnabledMissing, false},
    {ProblemKind::TooManyItems, "too-many-items", Text::FixTooManyItems, false},
    {ProblemKind::EmptyValue, "empty-value", Text::FixFourItems, false},
    {ProblemKind::TooFewItems, "too-few-items", Text::FixFourItems, false},
    {ProblemKind::FileNotFound, "file-not-found", Text::FixFileExists, false},
    {ProblemKind::FileIsFolder, "file-is-folder", Text::FixFileExists, false},
    {ProblemKind::FileTooOld, "file-too-old", Text::FixFileExists, false},
    {ProblemKind::NotANumber, "not-a-number", Text::FixNotANumber, false},
    {ProblemKind::Low8Bits, "low-8-bits", Text::FixLow8Bits, false},
    {ProblemKind::WildcardFile, "wildcard-file", Text::FixWildcard, false},
    {ProblemKind::NoSuchDay, "no-such-day", Text::FixNoSuchDay, false},
    {ProblemKind::NotADateKey, "not-a-date-key", Text::FixNotADateKey, false},
    {ProblemKind::ZeroByte, "zero-byte", Text::FixZeroByte, false},
    {ProblemKind::Policy, "policy", Text::FixPolicy, false},
    {ProblemKind::CurlyQuotes, "curly-quotes", Text::FixCurlyQuotes, false},
    {ProblemKind::Utf8, "utf8", Text::FixSaveAsAnsi, false},
    {ProblemKind::RelativePath, "relative-path", Text::FixRelativePath, false},
    {ProblemKind::FullWidth, "full-width", Text::FixFullWidth, false},
    {ProblemKind::UnlikelyValue, "unlikely-value", Text::FixUnlikelyValue, true},
};

const ProblemKindInfo& InfoOf(ProblemKind kind) {
  return kProblemKinds[static_cast<std::size_t>(kind)];
}

}  // namespace analysis
