#include "platform/AnsiText.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

const LeadByteSet kNone;
const LeadByteSet k932 = CodePage932LeadBytes();

TEST(LeadByteSet, CodePage932HoldsItsTwoRanges) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    EXPECT_EQ(k932.Contains(static_cast<unsigned char>(byte)), lead) << byte;
  }
  EXPECT_FALSE(k932.Empty());
  EXPECT_TRUE(kNone.Empty());
}

TEST(IsSecondByte, CountsTheRunOfLeadBytesInFront) {
  struct Case {
    const char* text;
    std::size_t pos;
    bool second932;
  } cases[] = {
      {"\x95\x5C", 1, true},            // 0: 表, its second byte is '\'
      {"\x95\x5C", 0, false},           // 1: the first byte never is one
      {"\x81\x81\x5C", 2, false},       // 2: two lead bytes form one character
      {"\x81\x81\x81\x5C", 3, true},    // 3: odd run
      {"a\x83\x5C\x83\x74", 2, true},   // 4
      {"a\x83\x5C\x83\x74", 3, false},  // 5: a lead byte after a second byte starts a character
      {"\x83\x41\x83\x5C", 3, true},    // 6: run counted back to the non-lead 0x41
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const std::string text = cases[row].text;
    EXPECT_EQ(IsSecondByte(k932, text, cases[row].pos), cases[row].second932) << "row " << row;
    EXPECT_FALSE(IsSecondByte(kNone, text, cases[row].pos)) << "row " << row;
  }
}

TEST(LastDelimiter, PassesOverSecondBytes) {
  struct Case {
    std::string text;
    std::size_t with932;
    std::size_t withNone;
  } cases[] = {
      {"D:\\Tools\\SaverPlan.exe", 8, 8},                // 0
      {"Z:\\tmp\\\x95\x5C\\SaverPlan.exe", 9, 9},        // 1: folder ends in 表
      {"Z:\\tmp\\\x95\x5C", 6, 8},                       // 2: 表 last: its 0x5C is no '\'
      {"\x95\x5C", std::string::npos, 1},                // 3
      {"", std::string::npos, std::string::npos},        // 4
      {"D:NIGHTSKYS.SCR", 1, 1},                         // 5: ':' counts too
      {"D:/savers/x.scr", 1, 1},                         // 6: '/' does not
      {std::string(1000, '\x81') + "\x5C", 1000, 1000},  // 7: even run: a real '\'
      {std::string(999, '\x81') + "\x5C", std::string::npos, 999},  // 8: odd run: second byte
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    EXPECT_EQ(LastDelimiter(k932, cases[row].text, "\\:"), cases[row].with932) << "row " << row;
    EXPECT_EQ(LastDelimiter(kNone, cases[row].text, "\\:"), cases[row].withNone) << "row " << row;
  }
}

TEST(LastDelimiter, AgreesWithIsSecondByteEverywhere) {
  // Lead bytes, '\' and plain letters mixed in every way up to length 7.
  const char alphabet[] = {'\x81', '\\', 'a'};
  for (int length = 0; length <= 7; ++length) {
    int combinations = 1;
    for (int i = 0; i < length; ++i) combinations *= 3;
    for (int n = 0; n < combinations; ++n) {
      std::string text;
      for (int i = 0, rest = n; i < length; ++i, rest /= 3) text += alphabet[rest % 3];
      std::size_t expected = std::string::npos;
      for (std::size_t pos = 0; pos < text.size(); ++pos)
        if (text[pos] == '\\' && !IsSecondByte(k932, text, pos)) expected = pos;
      EXPECT_EQ(LastDelimiter(k932, text, "\\"), expected) << text;
    }
  }
}

TEST(Trim, DropsBytesOneToThirtyTwoAtBothEnds) {
  EXPECT_EQ(Trim(" \t\r\x01 a b \x1F\x20"), "a b");
  EXPECT_EQ(Trim("\x7F"
                 "a\xA0"),
            "\x7F"
            "a\xA0");  // 127 and up are never blanks
  EXPECT_EQ(Trim(std::string_view("\0a\0", 3)), std::string_view("\0a\0", 3));  // nor is 0
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
}

}  // namespace
}  // namespace platform
