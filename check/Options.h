// SaverPlanCheck's command line: options begin with '/', '-' or '--', in any letter case
// (platform/OptionWord.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/System.h"
#include "words/Language.h"

namespace check {

// What the program is asked to do: one thing a run.
enum class Mode {
  Check,         // the report of a schedule (the default)
  Help,          // /?: the usage; it wins over every other option
  InstallTask,   // /install-task
  RemoveTask,    // /remove-task
  TaskXml,       // /task-xml [PATH]
  CopySchedule,  // /copy-schedule FROM: an administrator's schedule copied in as Schedule.txt
};

struct Options {
  Mode mode = Mode::Check;
  bool year = false;
  bool json = false;
  std::string taskProgram;  // /task-xml's PATH; empty for the SaverPlan.exe beside it
  bool allUsers = false;    // /all-users: the task for every user who logs on (/install-task,
                            // /task-xml)
  // /quiet: no window, no output and no waiting for a key (an installer runs the task and copy
  // modes so); the exit code alone tells. Not for a check, whose report is its output.
  bool quiet = false;
  std::string copyFrom;                     // /copy-schedule's FROM
  std::optional<platform::LocalDate> date;  // /date MMDD
  std::string html;                         // /html FILE
  std::optional<words::Lang> lang;          // /lang ja|en; none for the user's own
  std::string path;                         // the schedule, or a folder holding Schedule.txt
};

struct ParsedOptions {
  Options options;    // as far as the parse came; `json` also when /json stands after a fault
  std::string error;  // why the command line is refused; empty when it is fine
};

// The arguments after the program's name (ANSI). The error is in `lang`, with the argument it names
// converted by `toUtf8`. Once refused, the options still say whether /json was asked for anywhere,
// so that a script gets its JSON error object.
ParsedOptions ParseOptions(const std::vector<std::string_view>& args,
                           platform::ToUtf8Fn toUtf8 = platform::Latin1ToUtf8,
                           words::Lang lang = words::Lang::En);

// Whether /quiet stands among `args`, even where another option is wrong: a refused command line
// from an installer must not wait for a key either.
bool QuietAsked(const std::vector<std::string_view>& args);

}  // namespace check
