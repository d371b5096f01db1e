#include "words/Words.h"

namespace words {

const char* LanguageCode(Lang lang) {
  return lang == Lang::Ja ? "ja" : "en";
}

void AppendNumber(std::string& out, std::uint64_t number) {
  char reversed[20];  // 18446744073709551615 has twenty digits
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (count > 0) out += reversed[--count];
}

void AppendNumber(std::string& out, std::int64_t number) {
  if (number < 0) out += '-';
  AppendNumber(out, number < 0 ? ~static_cast<std::uint64_t>(number) + 1
                               : static_cast<std::uint64_t>(number));
}

void AppendArg(std::string& out, const Arg& arg) {
  switch (arg.kind()) {
    case Arg::Kind::Utf8:
    case Arg::Kind::Markup:
      out += arg.text();
      return;
    case Arg::Kind::Ansi:
      out += arg.toUtf8()(arg.text());
      return;
    case Arg::Kind::Signed:
      AppendNumber(out, arg.signedNumber());
      return;
    case Arg::Kind::Unsigned:
      AppendNumber(out, arg.unsignedNumber());
      return;
  }
}

std::string Fill(std::string_view pattern, std::span<const Arg> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  ForEachPart(
      pattern, args, [&out](std::string_view words) { out += words; },
      [&out](const Arg& arg) { AppendArg(out, arg); });
  return out;
}

}  // namespace words
