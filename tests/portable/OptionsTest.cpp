// SaverPlanCheck's command line: each option and its arguments, and what is refused.
#include "check/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace check {
namespace {

TEST(Options, CommandLines) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;  // empty: accepted
  } cases[] = {
      {{}, ""},
      {{"/?"}, ""},
      {{"-h"}, ""},
      {{"--help"}, ""},
      {{"D:\\Tools", "/DATE", "0229", "-year", "/json"}, ""},
      {{"/html", "year.html"}, ""},
      {{"/date", "0230"}, "/date takes a day as MMDD, month then day (0704 is 4 July)."},
      {{"/date"}, "/date takes a day as MMDD, month then day (0704 is 4 July)."},
      {{"/html"}, "/html takes the name of the page to write."},
      {{"/frobnicate"}, "Unknown option /frobnicate."},
      {{"--LANG", "ja", "-Json", "/YEAR"}, ""},
      // Every word with a sign is an option: a schedule whose name begins with '-' is named
      // with its folder.
      {{"-notes.txt"}, "Unknown option -notes.txt."},
      {{".\\-notes.txt"}, ""},
      {{"a.txt", "b.txt"}, "Only one schedule can be checked at a time."},
      {{"/install-task", "/year"},
       "/install-task and /remove-task take no other option than /quiet (and /install-task "
       "/all-users)."},
      {{"/remove-task", "/all-users"},
       "/install-task and /remove-task take no other option than /quiet (and /install-task "
       "/all-users)."},
      {{"/install-task", "/all-users", "/quiet"}, ""},
      {{"/quiet", "/remove-task"}, ""},
      {{"/all-users"}, "/all-users goes with /install-task or /task-xml."},
      {{"/all-users", "/year"}, "/all-users goes with /install-task or /task-xml."},
      {{"/quiet"}, "/quiet goes with /install-task, /remove-task or /copy-schedule."},
      {{"/quiet", "/json"}, "/quiet goes with /install-task, /remove-task or /copy-schedule."},
      {{"/task-xml", "/quiet"}, "/quiet goes with /install-task, /remove-task or /copy-schedule."},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args.size();
  const Options o = ParseOptions({"D:\\Tools", "/DATE", "0229", "-year", "/json"}).options;
  EXPECT_EQ(o.path, "D:\\Tools");
  ASSERT_TRUE(o.date.has_value());
  EXPECT_EQ(o.date->month, 2);
  EXPECT_EQ(o.date->day, 29);
  EXPECT_TRUE(o.year && o.json && o.mode == Mode::Check);
}

// One mode a run, /? over every other; a refused command line still says whether /json was asked
// for, before or after the fault, so that a script gets its JSON error object.
TEST(Options, TheModeAndJsonAfterAFault) {
  struct Case {
    std::vector<std::string_view> args;
    Mode mode;
    bool json;
    bool refused;
  } cases[] = {
      {{}, Mode::Check, false, false},                         // 0
      {{"/install-task", "/?"}, Mode::Help, false, false},     // 1
      {{"-REMOVE-TASK"}, Mode::RemoveTask, false, false},      // 2
      {{"/task-xml", "x.exe"}, Mode::TaskXml, false, false},   // 3
      {{"/frobnicate", "/json"}, Mode::Check, true, true},     // 4: after the fault
      {{"--JSON", "/date", "1332"}, Mode::Check, true, true},  // 5: before it
      {{"/date", "0230", "x.txt"}, Mode::Check, false, true},  // 6
      {{"/html", "/json"}, Mode::Check, false, false},         // 7: a page named /json
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ParsedOptions parsed = ParseOptions(cases[i].args);
    EXPECT_EQ(parsed.options.mode, cases[i].mode) << "row " << i;
    EXPECT_EQ(parsed.options.json, cases[i].json) << "row " << i;
    EXPECT_EQ(!parsed.error.empty(), cases[i].refused) << "row " << i;
  }
}

// An unknown option is told back as the user typed it, converted from the code page.
TEST(Options, TheRefusedArgumentIsToldInUtf8) {
  const ParsedOptions parsed = ParseOptions({"/caf\xE9"}, platform::Latin1ToUtf8);
  EXPECT_EQ(parsed.error, "Unknown option /caf\xC3\xA9.");
}

TEST(Options, TaskXmlTakesAPathAndNothingElse) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
    std::string program;
  } cases[] = {
      {{"/task-xml"}, "", ""},
      {{"/task-xml", "/all-users"}, "", ""},
      {{"/TASK-XML", "\\\\server\\share\\SaverPlan.exe"}, "", "\\\\server\\share\\SaverPlan.exe"},
      {{"/task-xml", "/json"},
       "/task-xml takes no other option than /all-users and the path of SaverPlan.exe.",
       ""},
      {{"/task-xml", "a.exe", "b.txt"},
       "/task-xml takes no other option than /all-users and the path of SaverPlan.exe.",
       "a.exe"},
      {{"/install-task", "/task-xml"},
       "/task-xml takes no other option than /all-users and the path of SaverPlan.exe.",
       ""},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_EQ(parsed.error, c.error) << c.args.size();
    // A refused command line asks for no mode.
    EXPECT_EQ(parsed.options.mode, c.error.empty() ? Mode::TaskXml : Mode::Check);
    EXPECT_EQ(parsed.options.taskProgram, c.program);
  }
}

// An installer runs "/quiet /copy-schedule "[SCHEDULE]"" with the administrator's text in
// SCHEDULE: whatever that text holds (quotes that split it into more arguments, a leading '/'),
// it is taken as the path or the command line is refused; it never adds a mode or an option.
TEST(Options, CopyScheduleTakesOnePathAndNothingElse) {
  const std::string alone = "/copy-schedule takes no other option than /quiet.";
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
    std::string from;
  } cases[] = {
      {{"/quiet", "/copy-schedule", "\\\\server\\share\\Schedule.txt"},
       "",
       "\\\\server\\share\\Schedule.txt"},
      {{"/quiet", "/copy-schedule", "/remove-task"}, "", "/remove-task"},  // a path, oddly named
      {{"/quiet", "/copy-schedule", "a.txt", "/remove-task"}, alone, "a.txt"},
      {{"/quiet", "/copy-schedule", "a.txt", "/install-task", "/all-users"}, alone, "a.txt"},
      {{"/quiet", "/copy-schedule", "a.txt", "b.txt"}, alone, "a.txt"},
      {{"/quiet", "/copy-schedule", "a.txt", "/json"}, alone, "a.txt"},
      {{"/quiet", "/copy-schedule"}, "/copy-schedule takes the schedule to copy.", ""},
      {{"/copy-schedule", ""}, "/copy-schedule takes the schedule to copy.", ""},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_EQ(parsed.error, c.error) << c.args.back();
    EXPECT_EQ(parsed.options.mode, c.error.empty() ? Mode::CopySchedule : Mode::Check);
    EXPECT_EQ(parsed.options.copyFrom, c.from);
  }
}

}  // namespace
}  // namespace check
