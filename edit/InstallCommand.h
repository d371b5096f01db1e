// The command lines the Windows Installer package runs SaverPlanEdit with (release/SaverPlan.wxs).
// Its custom actions start this window program rather than the console checker, so that no
// console window appears, even for a moment. Each is one fixed form with /quiet:
//   /quiet /install-task [/all-users]   the task for the SaverPlan.exe beside the program
//   /quiet /remove-task
//   /quiet /copy-schedule FROM          the administrator's schedule copied in as Schedule.txt
// FROM is the text of the installer's SCHEDULE property, which may hold quotes: whatever
// arguments it splits into, a command line that is not exactly one of these forms is refused
// whole, so the text can add no option to what the package asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace edit {

enum class InstallAction : unsigned char {
  InstallTask,          // the user's own task
  InstallTaskAllUsers,  // the task for every user who logs on (an administrator's right)
  RemoveTask,
  CopySchedule,
};

struct InstallCommand {
  // /quiet stands among the arguments: the package's run, which never opens the window, whether
  // the command line is taken or refused.
  bool quiet = false;
  std::optional<InstallAction> action;  // none: the command line is none of the forms, refused
  std::string from;                     // /copy-schedule's FROM, as given
};

// The arguments after the program's name. Options are read as the checker's are
// (platform::OptionName); FROM is the one argument after /copy-schedule, whatever it holds.
InstallCommand ParseInstallCommand(const std::vector<std::string_view>& args);

}  // namespace edit
