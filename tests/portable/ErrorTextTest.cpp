#include "platform/ErrorText.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WithFullStop, AppendsOneWhenTheLastCharacterIsAboveTheDot) {
  const LeadByteSet none;
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Done.", "Done."},
      {"Word", "Word."},
      {"9", "9."},
      {"Why?", "Why?."},
      {"a:", "a:."},
      {"(x)", "(x)"},
      {"Stop!", "Stop!"},
      {"space ", "space "},
      {"a,", "a,"},
      {"", ""},
      {"\xE3\x82\x93", "\xE3\x82\x93."},  // UTF-8 ん: every byte of it is 128 or more
  };
  for (const Case& c : cases) EXPECT_EQ(WithFullStop(none, c.message), c.shown) << c.message;
  // Code page 932: 0x83 0x21 ends in '!' by its second byte, but its lead byte counts.
  EXPECT_EQ(WithFullStop(CodePage932LeadBytes(), "a\x83!"), "a\x83!.");
  EXPECT_EQ(WithFullStop(none, "a\x83!"), "a\x83!");
}

}  // namespace
}  // namespace platform
