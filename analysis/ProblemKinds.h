// Every kind of problem a check reports. The names are a contract with the scripts that read
// /json: they are listed here once, and once in README.md. How to put each right is worded by each
// program (the checker's console fixes, the editor's window).
#pragma once

#include <cstddef>
#include <string_view>

namespace analysis {

enum class ProblemKind {
  Utf16,
  ByteOrderMark,
  BeforeFirstHeader,
  NotAHeader,
  NoEquals,
  DuplicateKey,
  UnknownSection,
  DuplicateSection,
  UnknownOptionKey,
  SemicolonInValue,
  DefEnabledNotANumber,
  DefEnabledMissing,
  TooManyItems,
  EmptyValue,
  TooFewItems,
  FileNotFound,
  FileIsFolder,
  FileTooOld,
  NotANumber,
  Low8Bits,
  WildcardFile,
  NoSuchDay,
  NotADateKey,
  ZeroByte,
  Policy,
  CurlyQuotes,
  Utf8,
  RelativePath,
  FullWidth,
  UnlikelyValue,
};

struct ProblemKindInfo {
  ProblemKind kind;
  const char* name;  // the stable identifier in reports and JSON, such as "duplicate-key"
  bool warning;      // a value SaverPlan accepts but that is likely not meant: listed apart,
                     // and no reason for a failing exit code
};

// The table, in the order of ProblemKind.
inline constexpr std::size_t kProblemKindCount =
    static_cast<std::size_t>(ProblemKind::UnlikelyValue) + 1;
extern const ProblemKindInfo kProblemKinds[kProblemKindCount];

const ProblemKindInfo& InfoOf(ProblemKind kind);

}  // namespace analysis
