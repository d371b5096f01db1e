#include "platform/AppTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ApplicationTitle, FileNameCutAtItsFirstDotWithTheRestLowerCased) {
  TextRules rules;
  struct Case {
    const char* path;
    const char* title;
  } cases[] = {
      {"C:\\Tools\\My.Saver.exe", "My"},
      {"C:\\Tools\\SAVERPLAN.EXE", "Saverplan"},
      {"C:\\Tools\\SaverPlan.Night.exe", "Saverplan"},
      {"C:\\Tools\\NODOT", "Nodot"},
      {"C:\\my.tools\\aBC", "abc"},  // the folder's dot does not count; the first stays
      {"C:\\Tools\\.exe", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplicationTitle(rules, c.path), c.title) << c.path;
}

TEST(ApplicationTitle, DoubleByteCharactersStayWhole) {
  TextRules rules;
  rules.leadBytes = CodePage932LeadBytes();
  // 0x83 0x41 first: the lower-casing begins after both of its bytes. 表 (0x95 0x5C) is no '\'.
  EXPECT_EQ(ApplicationTitle(rules,
                             "Z:\\x\\\x83\x41"
                             "AB.exe"),
            "\x83\x41"
            "ab");
  EXPECT_EQ(ApplicationTitle(rules,
                             "Z:\\x\\\x95\x5C"
                             "AB.exe"),
            "\x95\x5C"
            "ab");
  // 0x83 0x2E: the '.' is a second byte, so the name is not cut there.
  EXPECT_EQ(ApplicationTitle(rules, "Z:\\x\\A\x83.B.exe"), "A\x83.b");
}

}  // namespace
}  // namespace platform
