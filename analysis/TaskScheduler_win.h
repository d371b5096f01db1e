// Registering, removing and reading the task "SaverPlan" (analysis/TaskXml.h) in the root folder of
// Task Scheduler, through its 2.0 COM interface (ITaskService). Each call initialises COM on the
// calling thread for its own duration. Texts are UTF-8.
#pragma once

#include <optional>
#include <string>

#include "analysis/TaskStatus.h"

namespace analysis {

// What a call gave: its HRESULT (0 or more is success) and, for any other code, the system's
// text for it in one line without its full stop, e.g. "Access is denied"; empty for S_OK and for
// a code the system has no text for. Each program words it as one reason.
struct TaskResult {
  long code = 0;
  std::string text;
  bool Ok() const { return code >= 0; }
  SystemError Error() const { return {code, text}; }
};

// The TaskResult of `code`, with the system's text (FormatMessageW; Task Scheduler's own codes
// are looked up in taskschd.dll).
TaskResult ResultOf(long code);

// The current user as Task Scheduler names accounts, "DOMAIN\user" (GetUserNameExW,
// NameSamCompatible); on failure, an empty name and the reason.
struct UserIdResult {
  TaskResult result;
  std::string name;
};
UserIdResult CurrentUserId();

// Registers the task for the current user with TaskXml(user, program), or replaces the one
// there (TASK_CREATE_OR_UPDATE, TASK_LOGON_INTERACTIVE_TOKEN, no password). `program` is the
// full path of SaverPlan.exe. With `allUsers`, the task for every user who logs on
// (TaskXmlForAllUsers, TASK_LOGON_GROUP, no account given): an administrator's right.
TaskResult InstallTask(const std::string& program, bool allUsers = false);

// The task for the SaverPlan.exe beside the running program, as InstallTask registers it: the
// checker's /install-task, the editor's button and its command for the package. `program` is that
// path (UTF-8); when no such file is there (`found` false), nothing is registered.
struct BesideTask {
  std::string program;
  bool found = false;
  TaskResult result;
};
BesideTask InstallTaskBeside(bool allUsers = false);

// Deletes the task. When there is none (0x80070002), that is success as well, with the code
// S_FALSE (1) and the reason of 0x80070002, so the caller can say so: after the call there is no
// task either way, and removing twice, as a script may, is no failure.
TaskResult RemoveTask();

// Whether the task is registered, the XML Task Scheduler gives back for it, and the program its
// first Exec action starts (TaskProgram; nullopt when the XML names none). A task that is not
// there is no failure: `result` is S_OK and `registered` false.
// Its history as IRegisteredTask tells it, each none when the call fails (Wine leaves some
// unimplemented): the last and next run times as OLE automation dates in local time (TaskTime.h),
// the last result with the system's text for it (one line, empty where it has none), and
// whether it is enabled.
struct TaskQuery {
  TaskResult result;
  bool registered = false;
  std::string xml;
  std::optional<std::string> program;
  std::optional<double> lastRun;
  std::optional<long> lastResult;
  std::string lastResultText;
  std::optional<double> nextRun;
  std::optional<bool> enabled;
};
TaskQuery QueryTask();

// What a check takes in of a query: whether the task is there and what it starts, and its history
// (a last run time is none while the task has not run).
TaskStatus TaskStatusOf(const TaskQuery& query);
TaskHistory TaskHistoryOf(const TaskQuery& query);

}  // namespace analysis
