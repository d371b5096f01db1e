#include "platform/DecimalText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

TEST(DecimalText, WritesEveryDigitZeroPaddedToTheWidthAsked) {
  struct Case {
    std::uint32_t value;
    std::size_t minDigits;
    const char* expected;
  } cases[] = {
      {0, 1, "0"},                     // 0
      {9, 1, "9"},                     // 1
      {10, 1, "10"},                   // 2
      {255, 1, "255"},                 // 3: the largest ScreenSaverIsSecure value
      {4294967295u, 1, "4294967295"},  // 4: ten digits
      {0, 0, "0"},                     // 5: one digit at least
      {0, 2, "00"},                    // 6: the date key's "%.2d"
      {4, 2, "04"},                    // 7
      {9, 2, "09"},                    // 8
      {10, 2, "10"},                   // 9
      {31, 2, "31"},                   // 10
      {255, 2, "255"},                 // 11: never cut to the width
      {7, 5, "00007"},                 // 12
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecimalText(c.value, c.minDigits), c.expected) << c.value << " " << c.minDigits;
}

}  // namespace
}  // namespace platform
