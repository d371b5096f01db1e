// The characters of code page 932 that the tests' Japanese schedules hold, converted both ways: a
// stand-in for MultiByteToWideChar(932) in TextRules::toUtf8 where the system's is not at hand,
// and the way to write a schedule's lines in UTF-8 and give them to the check in code page 932.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace testing_support {

struct Cp932Char {
  std::string_view cp932;
  std::string_view utf8;
};

inline constexpr Cp932Char kCp932Chars[] = {
    {"\x82\x4F", "０"}, {"\x82\x50", "１"}, {"\x82\x51", "２"}, {"\x82\x52", "３"},
    {"\x82\x53", "４"}, {"\x82\x54", "５"}, {"\x82\x55", "６"}, {"\x82\x56", "７"},
    {"\x82\x57", "８"}, {"\x82\x58", "９"}, {"\x81\x43", "，"}, {"\x81\x81", "＝"},
    {"\xFA\x57", "＂"}, {"\x81\x47", "；"}, {"\x81\x6D", "［"}, {"\x81\x6E", "］"},
    {"\x81\x40", "　"}, {"\x81\x67", "“"},  {"\x81\x68", "”"},  {"\x95\xAA", "分"},
    {"\x95\x62", "秒"}, {"\x83\x49", "オ"}, {"\x83\x93", "ン"}, {"\x83\x74", "フ"},
    {"\x82\xCD", "は"}, {"\x82\xA2", "い"}, {"\x82\xA6", "え"}, {"\x97\x4C", "有"},
    {"\x8C\xF8", "効"}, {"\x96\xB3", "無"}, {"\x90\xE1", "雪"},
};

// Code page 932 to UTF-8 for the characters above; any other double-byte character gives U+FFFD,
// as the system's conversion gives a character of its own for it. ASCII stays as it is.
inline std::string Cp932ToUtf8(std::string_view ansi) {
  const platform::LeadByteSet leads = platform::CodePage932LeadBytes();
  std::string out;
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    if (!leads.Contains(static_cast<unsigned char>(ansi[i])) || i + 1 == ansi.size()) {
      out += platform::Latin1ToUtf8(ansi.substr(i, 1));
      continue;
    }
    std::string_view utf8 = "\xEF\xBF\xBD";
    for (const Cp932Char& c : kCp932Chars)
      if (ansi.substr(i, 2) == c.cp932) utf8 = c.utf8;
    out += utf8;
    ++i;
  }
  return out;
}

// UTF-8 made of ASCII and the characters above, in code page 932; aborts on any other character,
// so that a test never runs on text it did not mean.
inline std::string Utf8ToCp932(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    bool found = false;
    for (const Cp932Char& c : kCp932Chars) {
      if (utf8.substr(i, c.utf8.size()) != c.utf8) continue;
      out += c.cp932;
      i += c.utf8.size();
      found = true;
      break;
    }
    if (!found) std::abort();
  }
  return out;
}

// The rules of code page 932 with the conversion above.
inline platform::TextRules Cp932Rules() {
  platform::TextRules rules;
  rules.leadBytes = platform::CodePage932LeadBytes();
  rules.toUtf8 = Cp932ToUtf8;
  return rules;
}

}  // namespace testing_support
