#include "words/Findings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "words/Settings.h"
#include "words/Texts.h"

namespace words {

namespace {

using analysis::Finding;
using analysis::Message;
using analysis::Value;

// A finding's values as the arguments of its sentence, in their order.
class Args {
 public:
  explicit Args(const std::vector<Value>& values) {
    args_.reserve(values.size());
    for (const Value& value : values)
      args_.push_back(value.isText ? Arg(value.text) : Arg(value.number));
  }
  std::span<const Arg> All() const { return args_; }
  std::int64_t Number(std::size_t i) const { return args_[i].signedNumber(); }

 private:
  std::vector<Arg> args_;
};

// The full-width characters, each quoted (the ideographic space named, as it shows as a blank),
// and their half-width forms (a blank named): `chars` holds each character and its form in turn.
std::string WideList(Lang lang, const std::vector<Value>& chars, std::size_t first) {
  std::string list;
  for (std::size_t i = first; i < chars.size(); i += 2) {
    const std::string& c = chars[i].text;
    const bool blank = c == " " || c == "\xE3\x80\x80";
    list += (list.empty() ? "" : " ") +
            (blank ? Say(lang, first == 0 ? Text::FullWidthSpace : Text::HalfWidthSpace)
                   : "'" + c + "'");
  }
  return list;
}

}  // namespace

std::string FaultClause(Lang lang, const analysis::EntryFault& fault) {
  const std::string file = "\"" + fault.file + "\"";
  switch (fault.fault) {
    case analysis::Fault::None:
      return {};
    case analysis::Fault::EmptyValue:
      return Say(lang, Text::ReasonEmpty);
    case analysis::Fault::TooFewItems:
      return fault.items == 1 ? Say(lang, Text::ReasonTooFewOne)
                              : Say(lang, Text::ReasonTooFew, {fault.items});
    case analysis::Fault::NoFileName:
      return Say(lang, Text::ReasonFileNameEmpty);
    case analysis::Fault::FileNotFound:
      return Say(lang, Text::ReasonNotFound, {file});
    case analysis::Fault::FileIsFolder:
      return Say(lang, Text::ReasonFolder, {file});
    case analysis::Fault::FileTooOld:
      return Say(lang, Text::ReasonTooOld, {file});
  }
  return {};
}

std::string FindingMessage(Lang lang, const Finding& finding) {
  const Args args(finding.values);
  const auto say = [&](Text id) { return Say(lang, id, args.All()); };
  switch (finding.message) {
    case Message::Utf16:
      return say(Text::MsgUtf16);
    case Message::Utf8:
      // {1} the lines, {2} the first of them.
      return args.Number(0) == 1 ? Say(lang, Text::MsgUtf8One, {args.Number(1)})
                                 : say(Text::MsgUtf8Many);
    case Message::ByteOrderMark:
      return say(Text::MsgBom);
    case Message::ByteOrderMarkHeader: {
      // {1} the header, {2} the lines it hides, {3} the first, {4} the last.
      const std::string& header = finding.values[0].text;
      if (args.Number(1) == 0) return Say(lang, Text::MsgBomHeader, {header});
      if (args.Number(1) == 1)
        return Say(lang, Text::MsgBomHeaderHidesOne, {header, args.Number(2)});
      return Say(lang, Text::MsgBomHeaderHidesMany,
                 {header, args.Number(1), args.Number(2), args.Number(3)});
    }
    case Message::NotAHeaderFirst:
      return say(Text::MsgNotAHeaderFirst);
    case Message::NotAHeaderIn:
      return say(Text::MsgNotAHeaderIn);
    case Message::NotAHeaderHides:
      // {1} the lines it hides, {2} the first, {3} the last.
      return args.Number(0) == 1 ? Say(lang, Text::MsgNotAHeaderHidesOne, {args.Number(1)})
                                 : say(Text::MsgNotAHeaderHidesMany);
    case Message::FullWidth:
    case Message::FullWidthHeader:
      return Say(
          lang,
          finding.message == Message::FullWidth ? Text::MsgFullWidth : Text::MsgFullWidthHeader,
          {WideList(lang, finding.values, 0), WideList(lang, finding.values, 1)});
    case Message::BeforeFirstHeader:
      return say(Text::MsgBeforeFirstHeader);
    case Message::NoEquals:
      return say(Text::MsgNoEquals);
    case Message::DuplicateKey:
      return say(Text::MsgDuplicateKey);
    case Message::UnknownSection:
      return say(Text::MsgUnknownSection);
    case Message::DuplicateSection:
      return say(Text::MsgDuplicateSection);
    case Message::UnknownOptionKey:
      return say(Text::MsgUnknownOptionKey);
    case Message::SemicolonDefEnabled:
      return say(Text::MsgSemicolonDefEnabled);
    case Message::SemicolonInValue:
      return say(Text::MsgSemicolonInValue);
    case Message::DefEnabledNotANumber:
      return say(Text::MsgDefEnabledNotANumber);
    case Message::DefEnabledMissing:
      return say(Text::MsgDefEnabledMissing);
    case Message::CannotUseDefault:
      return Say(lang, Text::MsgCannotUseDefault, {FaultClause(lang, finding.fault)});
    case Message::CannotUseDated:
      return Say(lang, Text::MsgCannotUseDated,
                 {finding.values[0].text, FaultClause(lang, finding.fault)});
    case Message::NoSuchDay:
      return say(Text::MsgNoSuchDay);
    case Message::NotADateKey:
      return say(Text::MsgNotADateKey);
    case Message::ZeroByte:
      // {1} the line, {2} the bytes never read.
      return args.Number(1) == 1 ? Say(lang, Text::MsgZeroByteOne, {args.Number(0)})
                                 : say(Text::MsgZeroByteMany);
    case Message::CurlyQuotes:
      return say(Text::MsgCurlyQuotes);
    case Message::TimeoutWithUnit:
      return say(Text::MsgTimeoutWithUnit);
    case Message::TooManyItemsBlanks:
      return say(Text::MsgTooManyItemsBlanks);
    case Message::TooManyItems:
      return say(Text::MsgTooManyItems);
    case Message::RelativePath:
      return say(Text::MsgRelativePath);
    case Message::Wildcard:
      return say(Text::MsgWildcard);
    case Message::TimeoutNotANumber:
      return say(Text::MsgTimeoutNotANumber);
    case Message::TimeoutZero:
      return say(Text::MsgTimeoutZero);
    case Message::TimeoutUnder60:
      return say(Text::MsgTimeoutUnder60);
    case Message::SecureNotANumber:
      return say(Text::MsgSecureNotANumber);
    case Message::ActiveNotANumber:
      return say(Text::MsgActiveNotANumber);
    case Message::SecureLow8:
      return say(Text::MsgSecureLow8);
    case Message::ActiveLow8:
      // {1} the item, {2} its low 8 bits: 0 turns the screen saver off.
      return say(args.Number(1) == 0 ? Text::MsgActiveLow8Off : Text::MsgActiveLow8);
    case Message::SecureAbove1:
      return say(Text::MsgSecureAbove1);
    case Message::Policy:
      // {1} the policy's value, {2} the day's key.
      return PolicySentence(lang, finding.setting, finding.values[0].text, finding.written,
                            finding.values[1].text);
  }
  return {};
}

}  // namespace words
