#include "analysis/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FakeSystem.h"

namespace analysis {
namespace {

using platform::FileTestResult;

TEST(ScheduleToCheck, BesideTheCheckerOrTheFileOrTheFolderGiven) {
  struct Case {
    bool codePage932;
    const char* given;   // made whole; "" when none was given
    const char* folder;  // the file test finds it to be a folder; nullptr for none
    const char* schedule;
    bool tested;  // the file test was asked about `given`
  } cases[] = {
      // 1: none given: the schedule beside the checker
      {false, "", nullptr, "D:\\Tools\\Schedule.txt", false},
      // 2: a file, there or not: itself (the check tells when it is missing)
      {false, "E:\\Plans\\Winter.txt", nullptr, "E:\\Plans\\Winter.txt", true},
      // 3: a folder: its Schedule.txt
      {false, "E:\\Plans", "E:\\Plans", "E:\\Plans\\Schedule.txt", true},
      // 4: a folder with its trailing '\', which the file test cannot look at
      {false, "E:\\Plans\\", nullptr, "E:\\Plans\\Schedule.txt", false},
      // 5: a drive's root
      {false, "E:\\", nullptr, "E:\\Schedule.txt", false},
      // 6: a folder named 表 (0x95 0x5C) under code page 932: its last byte ends no folder
      {true, "E:\\\x95\x5C", "E:\\\x95\x5C", "E:\\\x95\x5C\\Schedule.txt", true},
      // 7: the same bytes under a code page without lead bytes: a folder and its '\'
      {false, "E:\\\x95\x5C", nullptr, "E:\\\x95\\Schedule.txt", false},
      // 8: a file whose name ends in 表 under 932
      {true, "E:\\x\x95\x5C", nullptr, "E:\\x\x95\x5C", true},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const Case& c = cases[row];
    testing_support::FakeSystem system;
    system.modulePath = "D:\\Tools\\SaverPlanCheck.exe";
    if (c.codePage932) system.rules.leadBytes = platform::CodePage932LeadBytes();
    if (c.folder) system.failing[c.folder] = FileTestResult::Folder;
    EXPECT_EQ(ScheduleToCheck(system, c.given), c.schedule) << "row " << row + 1;
    const bool tested = std::count(system.calls.begin(), system.calls.end(),
                                   std::string("FileTest ") + c.given) > 0;
    EXPECT_EQ(tested, c.tested) << "row " << row + 1;
  }
}

// Upper-cases ASCII and the Latin-1 small letters from 0xE0, as code page 1252's rules do.
void Latin1Upper(char* text, std::size_t size) {
  platform::AsciiUpper(text, size);
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF) text[i] = static_cast<char>(byte - 0x20);
  }
}

TEST(SamePath, EqualOnceUpperCasedByTheRulesGiven) {
  struct Case {
    platform::CaseFn upper;
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      // 1-2: letter case does not count; any other byte does
      {platform::AsciiUpper, "C:\\Plans\\Schedule.txt", "c:\\PLANS\\schedule.TXT", true},
      {platform::AsciiUpper, "C:\\Plans\\Schedule.txt", "C:\\Plans\\Schedule.txs", false},
      // 3: one a prefix of the other
      {platform::AsciiUpper, "C:\\Plans\\Schedule.txt", "C:\\Plans\\Schedule.txt2", false},
      // 4-5: é and É are one letter where the rules say so, and only there
      {Latin1Upper, "C:\\Caf\xE9\\Schedule.txt", "C:\\CAF\xC9\\SCHEDULE.TXT", true},
      {platform::AsciiUpper, "C:\\Caf\xE9\\Schedule.txt", "C:\\CAF\xC9\\SCHEDULE.TXT", false},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const Case& c = cases[row];
    EXPECT_EQ(SamePath(c.upper, c.a, c.b), c.same) << "row " << row + 1;
    EXPECT_EQ(SamePath(c.upper, c.b, c.a), c.same) << "row " << row + 1 << ", turned round";
  }
}

}  // namespace
}  // namespace analysis
