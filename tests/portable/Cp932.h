// The characters of code page 932 that the tests' Japanese schedules and terms hold, converted
// both ways: a stand-in for MultiByteToWideChar(932) in TextRules::toUtf8 where the system's is
// not at hand, and the way to write a schedule's lines (or a term to look for in the Japanese
// sample) in UTF-8 and give them in code page 932.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace testing_support {

struct Cp932Char {
  std::string_view cp932;
  std::string_view utf8;
};

inline constexpr Cp932Char kCp932Chars[] = {
    {"\x82\x4F", "０"},
    {"\x82\x50", "１"},
    {"\x82\x51", "２"},
    {"\x82\x52", "３"},
    {"\x82\x53", "４"},
    {"\x82\x54", "５"},
    {"\x82\x55", "６"},
    {"\x82\x56", "７"},
    {"\x82\x57", "８"},
    {"\x82\x58", "９"},
    {"\x81\x43", "，"},
    {"\x81\x81", "＝"},
    {"\xFA\x57", "＂"},
    {"\x81\x47", "；"},
    {"\x81\x6D", "［"},
    {"\x81\x6E", "］"},
    {"\x81\x40", "　"},
    {"\x81\x67", "“"},
    {"\x81\x68", "”"},
    {"\x95\xAA", "分"},
    {"\x95\x62", "秒"},
    {"\x83\x49", "オ"},
    {"\x83\x93", "ン"},
    {"\x83\x74", "フ"},
    {"\x82\xCD", "は"},
    {"\x82\xA2", "い"},
    {"\x82\xA6", "え"},
    {"\x97\x4C", "有"},
    {"\x8C\xF8", "効"},
    {"\x96\xB3", "無"},
    {"\x90\xE1", "雪"},
    // The characters of the terms that the Japanese texts must and must not use.
    {"\x8D\xC4", "再"},
    {"\x8A\x4A", "開"},
    {"\x8E\x9E", "時"},
    {"\x83\x58", "ス"},
    {"\x83\x8A", "リ"},
    {"\x81\x5B", "ー"},
    {"\x83\x76", "プ"},
    {"\x82\xA9", "か"},
    {"\x82\xE7", "ら"},
    {"\x82\xCC", "の"},
    {"\x82\xC9", "に"},
    {"\x83\x8D", "ロ"},
    {"\x83\x4F", "グ"},
    {"\x89\xE6", "画"},
    {"\x96\xCA", "面"},
    {"\x96\xDF", "戻"},
    {"\x82\xE9", "る"},
    {"\x8C\xA9", "見"},
    {"\x96\x7B", "本"},
    {"\x92\xBC", "直"},
    {"\x82\xB5", "し"},
    {"\x95\xFB", "方"},
    {"\x8A\xD4", "間"},
    {"\x88\xE1", "違"},
    {"\x96\xBC", "名"},
    {"\x91\x4F", "前"},
    {"\x95\xCA", "別"},
    {"\x93\xAF", "同"},
    {"\x82\xB6", "じ"},
    {"\x8D\x73", "行"},
    {"\x92\x6C", "値"},
    {"\x93\xFA", "日"},
    {"\x82\xC2", "つ"},
    {"\x89\xF1", "回"},
    {"\x8E\xC0", "実"},
    {"\x8E\x9F", "次"},
    {"\x8C\x8F", "件"},
    {"\x8C\x85", "桁"},
    {"\x94\x4E", "年"},
    {"\x83\x6F", "バ"},
    {"\x83\x43", "イ"},
    {"\x83\x67", "ト"},
    {"\x95\xB6", "文"},
    {"\x8E\x9A", "字"},
    {"\x90\x69", "進"},
    {"\x90\x94", "数"},
    {"\x82\xF0", "を"},
    {"\x95\x74", "付"},
    {"\x82\xAF", "け"},
    {"\x82\xC4", "て"},
    {"\x95\xDB", "保"},
    {"\x91\xB6", "存"},
    {"\x91\xE5", "大"},
    {"\x82\xAB", "き"},
    {"\x82\xB3", "さ"},
    {"\x83\x40", "ァ"},
    {"\x83\x94", "ヴ"},
    {"\x83\x8B", "ル"},
    {"\x8A\x67", "拡"},
    {"\x92\xA3", "張"},
    {"\x8E\x71", "子"},
    {"\x8E\x77", "指"},
    {"\x92\xE8", "定"},
    {"\x83\x56", "シ"},
    {"\x83\x87", "ョ"},
    {"\x83\x4A", "カ"},
    {"\x83\x62", "ッ"},
    {"\x8D\xEC", "作"},
    {"\x90\xAC", "成"},
    {"\x83\x5E", "タ"},
    {"\x83\x7E", "ミ"},
    {"\x83\x69", "ナ"},
    {"\x82\xC5", "で"},
    {"\x82\xAD", "く"},
    {"\x83\x47", "エ"},
    {"\x83\x52", "コ"},
    {"\x83\x68", "ド"},
    {"\x83\x4E", "ク"},
    {"\x83\x50", "ケ"},
    {"\x83\x57", "ジ"},
    {"\x83\x85", "ュ"},
    {"\x83\x89", "ラ"},
    {"\x83\x75", "ブ"},
    {"\x94\xBD", "反"},
    {"\x89\x66", "映"},
    {"\x8D\xCF", "済"},
    {"\x82\xDD", "み"},
    {"\x96\xA2", "未"},
    // Three whose second byte is 0x5C, the backslash, and a kana whose UTF-8 passes for 932.
    {"\x95\x5C", "表"},
    {"\x83\x5C", "ソ"},
    {"\x94\x5C", "能"},
    {"\x82\x9F", "ぁ"},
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

// UTF-8 made of ASCII and the characters above, in code page 932; none for any other character,
// as the system's conversion refuses a character the code page lacks.
inline std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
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
    if (!found) return std::nullopt;
  }
  return out;
}

// The same, aborting on any other character, so that a test never runs on text it did not mean.
inline std::string Utf8ToCp932(std::string_view utf8) {
  std::optional<std::string> ansi = Cp932FromUtf8(utf8);
  if (!ansi) std::abort();
  return *ansi;
}

// The rules of code page 932 with the conversion above.
inline platform::TextRules Cp932Rules() {
  platform::TextRules rules;
  rules.leadBytes = platform::CodePage932LeadBytes();
  rules.toUtf8 = Cp932ToUtf8;
  return rules;
}

}  // namespace testing_support
