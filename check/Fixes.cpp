#include "check/Fixes.h"

#include "check/CheckTexts.h"

namespace check {

namespace {

using analysis::ProblemKind;

// The usual fix of each kind.
CheckText UsualFix(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::Utf16:
    case ProblemKind::ByteOrderMark:
    case ProblemKind::Utf8:
      return CheckText::FixSaveAsAnsi;
    case ProblemKind::BeforeFirstHeader:
      return CheckText::FixBeforeFirstHeader;
    case ProblemKind::NotAHeader:
      return CheckText::FixNotAHeader;
    case ProblemKind::NoEquals:
      return CheckText::FixNoEquals;
    case ProblemKind::DuplicateKey:
      return CheckText::FixDuplicateKey;
    case ProblemKind::UnknownSection:
      return CheckText::FixUnknownSection;
    case ProblemKind::DuplicateSection:
      return CheckText::FixDuplicateSection;
    case ProblemKind::UnknownOptionKey:
      return CheckText::FixUnknownOptionKey;
    case ProblemKind::SemicolonInValue:
      return CheckText::FixSemicolon;
    case ProblemKind::DefEnabledNotANumber:
      return CheckText::FixDefEnabledNotANumber;
    case ProblemKind::DefEnabledMissing:
      return CheckText::FixDefEnabledMissing;
    case ProblemKind::TooManyItems:
      return CheckText::FixTooManyItems;
    case ProblemKind::EmptyValue:
    case ProblemKind::TooFewItems:
      return CheckText::FixFourItems;
    case ProblemKind::FileNotFound:
    case ProblemKind::FileIsFolder:
    case ProblemKind::FileTooOld:
      return CheckText::FixFileExists;
    case ProblemKind::NotANumber:
      return CheckText::FixNotANumber;
    case ProblemKind::Low8Bits:
      return CheckText::FixLow8Bits;
    case ProblemKind::WildcardFile:
      return CheckText::FixWildcard;
    case ProblemKind::NoSuchDay:
      return CheckText::FixNoSuchDay;
    case ProblemKind::NotADateKey:
      return CheckText::FixNotADateKey;
    case ProblemKind::ZeroByte:
      return CheckText::FixZeroByte;
    case ProblemKind::Policy:
      return CheckText::FixPolicy;
    case ProblemKind::CurlyQuotes:
      return CheckText::FixCurlyQuotes;
    case ProblemKind::RelativePath:
      return CheckText::FixRelativePath;
    case ProblemKind::FullWidth:
      return CheckText::FixFullWidth;
    case ProblemKind::UnlikelyValue:
      return CheckText::FixUnlikelyValue;
  }
  return CheckText::FixUnlikelyValue;
}

}  // namespace

std::string ConsoleFix(words::Lang lang, const analysis::Finding& finding) {
  std::vector<words::Arg> args;
  args.reserve(finding.fixValues.size());
  for (const analysis::Value& value : finding.fixValues)
    args.push_back(value.isText ? words::Arg(value.text) : words::Arg(value.number));
  const auto say = [&](CheckText id) { return words::Say(lang, id, std::span(args)); };
  using analysis::Fix;
  switch (finding.fix) {
    case Fix::Usual:
      return words::Say(lang, UsualFix(finding.kind));
    case Fix::HeaderAlone:
      return say(CheckText::FixHeaderAlone);
    case Fix::MonthFirst:
      return say(CheckText::FixMonthFirst);
    case Fix::WriteInPlace:
      return say(CheckText::FixWriteInPlace);
    case Fix::WithoutComment:
      return say(CheckText::FixSemicolonKeep);
    case Fix::StraightQuotes:
      return say(CheckText::FixCurlyQuotesLine);
    case Fix::SecondsWithoutUnit:
      return say(CheckText::FixSecondsNoUnit);
    case Fix::QuoteThePath:
      return say(CheckText::FixQuoteThePath);
    case Fix::FullPath:
      return say(CheckText::FixRelativePathNamed);
    case Fix::HalfWidth:
      return say(CheckText::FixHalfWidthLine);
    case Fix::TimeoutInSeconds:
      return say(CheckText::FixTimeoutSeconds);
    case Fix::IdleSeconds:
      return say(CheckText::FixIdleSeconds);
    case Fix::MinutesMeant:
      return say(CheckText::FixMinutesMeant);
    case Fix::SecureWord:
      return say(CheckText::FixSecureWord);
    case Fix::Secure:
      return say(CheckText::FixSecure);
    case Fix::ActiveWord:
      return say(CheckText::FixActiveWord);
    case Fix::Active:
      return say(CheckText::FixActive);
  }
  return {};
}

}  // namespace check
