#include "analysis/ProblemKinds.h"

namespace analysis {

const ProblemKindInfo kProblemKinds[kProblemKindCount] = {
    {ProblemKind::Utf16, "utf16", false},
    {ProblemKind::ByteOrderMark, "byte-order-mark", false},
    {ProblemKind::BeforeFirstHeader, "before-first-header", false},
    {ProblemKind::NotAHeader, "not-a-header", false},
    {ProblemKind::NoEquals, "no-equals", false},
    {ProblemKind::DuplicateKey, "duplicate-key", false},
    {ProblemKind::UnknownSection, "unknown-section", false},
    {ProblemKind::DuplicateSection, "duplicate-section", false},
    {ProblemKind::UnknownOptionKey, "unknown-option-key", false},
    {ProblemKind::SemicolonInValue, "semicolon-in-value", false},
    {ProblemKind::DefEnabledNotANumber, "defenabled-not-a-number", false},
    {ProblemKind::DefEnabledMissing, "defenabled-missing", false},
    {ProblemKind::TooManyItems, "too-many-items", false},
    {ProblemKind::EmptyValue, "empty-value", false},
    {ProblemKind::TooFewItems, "too-few-items", false},
    {ProblemKind::FileNotFound, "file-not-found", false},
    {ProblemKind::FileIsFolder, "file-is-folder", false},
    {ProblemKind::FileTooOld, "file-too-old", false},
    {ProblemKind::NotANumber, "not-a-number", false},
    {ProblemKind::Low8Bits, "low-8-bits", false},
    {ProblemKind::WildcardFile, "wildcard-file", false},
    {ProblemKind::NoSuchDay, "no-such-day", false},
    {ProblemKind::NotADateKey, "not-a-date-key", false},
    {ProblemKind::ZeroByte, "zero-byte", false},
    {ProblemKind::Policy, "policy", false},
    {ProblemKind::CurlyQuotes, "curly-quotes", false},
    {ProblemKind::Utf8, "utf8", false},
    {ProblemKind::RelativePath, "relative-path", false},
    {ProblemKind::FullWidth, "full-width", false},
    {ProblemKind::UnlikelyValue, "unlikely-value", true},
};

const ProblemKindInfo& InfoOf(ProblemKind kind) {
  return kProblemKinds[static_cast<std::size_t>(kind)];
}

}  // namespace analysis
