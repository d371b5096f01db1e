#include "app/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace app {
namespace {

TEST(NumberOrDefault, ReadsWholeTextsOnly) {
  struct Case {
    const char* text;
    std::int32_t expected;  // with the default 3000
  } cases[] = {
      {"600", 600},
      {"0600", 600},
      {"+600", 600},
      {"-600", -600},
      {"   600", 600},
      {"$258", 600},
      {"x258", 600},
      {"X258", 600},
      {"0x258", 600},
      {"0X258", 600},
      {"+$258", 600},
      {"-$258", -600},
      {"-0x258", -600},
      {"$ff", 255},
      {"$Ff", 255},
      {"2147483647", 2147483647},
      {"2147483648", 3000},
      {"-2147483648", INT32_MIN},
      {"-2147483649", 3000},
      // Digits that overflow 64 bits are caught as they come in, not after they wrapped to 1 and 5.
      {"18446744073709551617", 3000},
      {"$10000000000000005", 3000},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$000000010", 16},
      {"$100000000", 3000},
      {"-$10", -16},
      {"-$FFFFFFFF", 1},
      {"-$80000000", INT32_MIN},
      {"00000000000000000000000000007", 7},
      {"99999999999999999999", 3000},
      {"-0", 0},
      {"0", 0},
      {"$0", 0},
      {"", 3000},
      {"-", 3000},
      {"+", 3000},
      {"$", 3000},
      {"0x", 3000},
      {"   ", 3000},
      {"--1", 3000},
      {"+-1", 3000},
      {"-+1", 3000},
      {"$-1", 3000},
      {"00x1", 3000},
      {"1.5", 3000},
      {"1e3", 3000},
      {"12a", 3000},
      {"$fg", 3000},
      {"600 ", 3000},
      {"- 600", 3000},
      {"\t600", 3000},
      {"x 1", 3000},
      {"0x$1", 3000},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberOrDefault(c.text, 3000), c.expected) << c.text;
}

TEST(NumberOrDefault, LowEightBitsGiveTheByteSettings) {
  struct Case {
    const char* text;
    std::uint8_t expected;
  } cases[] = {{"256", 0}, {"300", 44}, {"-1", 255}, {"$1FF", 255}, {"yes", 0}, {"1", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<std::uint8_t>(NumberOrDefault(c.text, 0)), c.expected) << c.text;
}

TEST(FlagFromText, OnForAnyNonZeroNumber) {
  for (const char* on : {"1", "2", "-1", "256", "0x10", "$100"})
    EXPECT_TRUE(FlagFromText(on)) << on;
  for (const char* off : {"0", "0x0", "", "0x", "true", "yes", "on", "1 ;on"})
    EXPECT_FALSE(FlagFromText(off)) << off;
}

}  // namespace
}  // namespace app
