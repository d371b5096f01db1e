// What Task Scheduler tells of the task "SaverPlan" that keeps SaverPlan current, as a check
// takes it in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/System.h"

namespace analysis {

// Task Scheduler's result for a task that has not run yet (SCHED_S_TASK_HAS_NOT_RUN): no failure.
inline constexpr std::int32_t kTaskHasNotRun = 0x00041303;

// A code the system gave for a failure (an HRESULT), with the system's text for it: one line
// without its full stop (UTF-8), empty where the system has none.
struct SystemError {
  long code = 0;
  std::string text;
};

// Whether the task is there and what it starts.
struct TaskStatus {
  bool read = false;  // Task Scheduler answered
  SystemError error;  // why it did not
  bool registered = false;
  std::optional<std::string> program;  // what it starts (UTF-8); none when that cannot be read
};

// The history of that task, each none when Task Scheduler does not tell it.
struct TaskHistory {
  std::optional<platform::LocalTime> lastRun;  // none too when it has not run yet
  std::optional<std::int32_t> lastResult;      // the exit code or HRESULT of the last run
  std::string lastResultText;  // the system's text for lastResult, as SystemError's (UTF-8)
  std::optional<platform::LocalTime> nextRun;
  std::optional<bool> enabled;
};

}  // namespace analysis
