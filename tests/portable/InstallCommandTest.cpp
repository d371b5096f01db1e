// The installer package's command lines for SaverPlanEdit (edit/InstallCommand.h): the package's
// fixed forms are taken, anything else with /quiet is refused, and no text in the installer's
// SCHEDULE, however its quotes split it, adds an option to /copy-schedule.
#include "edit/InstallCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using edit::InstallAction;
using edit::ParseInstallCommand;

TEST(InstallCommand, TakesThePackagesFormsAndRefusesTheRest) {
  struct Case {
    std::vector<std::string_view> args;
    bool quiet;
    std::optional<InstallAction> action;
  } cases[] = {
      {{"/quiet", "/install-task"}, true, InstallAction::InstallTask},                        // 0
      {{"/quiet", "/install-task", "/all-users"}, true, InstallAction::InstallTaskAllUsers},  // 1
      {{"-QUIET", "/Remove-Task"}, true, InstallAction::RemoveTask},                          // 2
      {{"/quiet", "/copy-schedule", "a.txt"}, true, InstallAction::CopySchedule},             // 3
      {{"/install-task", "/quiet"}, true, InstallAction::InstallTask},                        // 4
      {{"/quiet"}, true, std::nullopt},                                                       // 5
      {{"/quiet", "/install-task", "/remove-task"}, true, std::nullopt},                      // 6
      {{"/quiet", "/remove-task", "/all-users"}, true, std::nullopt},                         // 7
      {{"/quiet", "/install-task", "/install-task"}, true, std::nullopt},                     // 8
      {{"/quiet", "/quiet", "/install-task"}, true, std::nullopt},                            // 9
      {{"/quiet", "/install-task", "Schedule.txt"}, true, std::nullopt},                      // 10
      {{"/quiet", "/install-task", "/lang", "ja"}, true, std::nullopt},                       // 11
      {{"/quiet", "/copy-schedule"}, true, std::nullopt},                                     // 12
      {{"/quiet", "/copy-schedule", ""}, true, std::nullopt},                                 // 13
      {{"/quiet", "/task-xml"}, true, std::nullopt},                                          // 14
      // A person's start: the window, whatever else the command line holds.
      {{}, false, std::nullopt},                                            // 15
      {{"/install-task"}, false, std::nullopt},                             // 16
      {{"/lang", "ja", "D:\\Schedule.txt"}, false, std::nullopt},           // 17
      {{"/copy-schedule", "a.txt", "/install-task"}, false, std::nullopt},  // 18
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const edit::InstallCommand command = ParseInstallCommand(cases[row].args);
    EXPECT_EQ(command.quiet, cases[row].quiet) << "row " << row;
    EXPECT_EQ(command.action, cases[row].action) << "row " << row;
  }
}

// The package runs /quiet /copy-schedule "[SCHEDULE]". Whatever arguments SCHEDULE's text
// becomes, including the ones that name another of the package's actions, the command line is
// the copy of exactly the one argument after /copy-schedule, or it is refused.
TEST(InstallCommand, ScheduleTextAddsNoOption) {
  const std::vector<std::string_view> pieces = {"\\\\server\\share\\Schedule.txt",
                                                "/remove-task",
                                                "/install-task",
                                                "/all-users",
                                                "/quiet",
                                                "-copy-schedule",
                                                "",
                                                "x"};
  std::size_t copies = 0;
  for (const std::string_view first : pieces) {
    // SCHEDULE as one argument, then as two: each piece after the first.
    for (std::size_t second = 0; second <= pieces.size(); ++second) {
      std::vector<std::string_view> args = {"/quiet", "/copy-schedule", first};
      if (second < pieces.size()) args.push_back(pieces[second]);
      const edit::InstallCommand command = ParseInstallCommand(args);
      ASSERT_TRUE(command.quiet);
      if (!command.action) continue;
      EXPECT_EQ(*command.action, InstallAction::CopySchedule) << first;
      EXPECT_EQ(args.size(), 3u) << first;
      EXPECT_EQ(command.from, first);
      ++copies;
    }
  }
  // Each piece but the empty one, alone, is a path to copy, however oddly named.
  EXPECT_EQ(copies, pieces.size() - 1);
}

}  // namespace
