// One check of a schedule: SaverPlan's own job run against a recording system for the day, the
// diagnosis of the whole file, the policies that override it, and on request the whole year.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/Effect.h"
#include "check/Plan.h"
#include "platform/Failure.h"
#include "platform/System.h"

namespace check {

// A policy value under HKCU "Software\Policies\Microsoft\Windows\Control Panel\Desktop".
struct Policy {
  std::string name;   // "SCRNSAVE.EXE", "ScreenSaveActive", "ScreenSaverIsSecure" or
                      // "ScreenSaveTimeOut"
  std::string value;  // as text (UTF-8)
};

// What Task Scheduler holds of the task "SaverPlan" that keeps SaverPlan current.
struct TaskStatus {
  bool read = false;   // Task Scheduler answered
  std::string reason;  // why it did not, one line (UTF-8)
  bool registered = false;
  std::optional<std::string> program;  // what it starts (UTF-8); none when that cannot be read
};

// The history of that task, each none when Task Scheduler does not tell it.
struct TaskHistory {
  std::optional<platform::LocalTime> lastRun;  // none too when it has not run yet
  std::optional<std::int32_t> lastResult;      // the exit code or HRESULT of the last run
  std::string lastResultText;                  // lastResult in words, one line (UTF-8)
  std::optional<platform::LocalTime> nextRun;
  std::optional<bool> enabled;
};

struct CheckRequest {
  std::string scheduleFile;                  // the schedule to check (ANSI path)
  platform::LocalDate date;                  // the day to check
  bool year = false;                         // plan all 366 days too
  std::optional<platform::LocalDate> today;  // the day it is, when the checked day may be another
  // The names (without folder) of the files beside the schedule whose names begin "Schedule",
  // as a listing of its folder gives them: a schedule that is not found may be one of them.
  std::vector<std::string> besides;
  std::vector<Policy> policies;
  TaskStatus task;
  TaskHistory taskHistory;
  // Read the settings as they stand (through the system, for reading only) and, for today,
  // compare them with what SaverPlan writes. Off for callers that only plan.
  bool readNow = false;
  ActiveSource activeSource = ActiveSource::SystemReport;
  std::optional<platform::LocalTime> clock;  // now; `date` is today when it is clock's day
};

struct Report {
  std::string schedule;          // the file checked (UTF-8)
  DayPlan day;                   // what SaverPlan does on the day
  std::vector<std::string> why;  // the day's decision, told in sentences
  std::vector<Problem> problems;
  std::vector<Problem> warnings;  // values SaverPlan accepts that are likely not meant
  std::string todayKey;           // the date key of today; empty when not known
  std::vector<Policy> policies;
  TaskStatus task;
  std::vector<std::string> notes;  // setup notes that are no problems
  std::vector<DayPlan> year;       // the 366 days of LeapYearKeys(), when asked
  TaskHistory taskHistory;
  std::optional<NowSettings> now;  // the settings as they stand, when read
  Effect effect;                   // them against the day's writes
};

// The check cannot run: no schedule to read. `kind` is a stable name for scripts:
// "no-schedule", "schedule-is-folder" or "schedule-before-1980".
class CannotCheck : public platform::Failure {
 public:
  CannotCheck(std::string kind, std::string message)
      : Failure(std::move(message)), kind_(std::move(kind)) {}
  const std::string& Kind() const { return kind_; }

 private:
  std::string kind_;
};

// Raises CannotCheck when the schedule fails the file test (saying what stands in its place), and
// the open failure of SaverPlan's reader (EFOpenError, with its own text) when it cannot be read.
Report CheckSchedule(platform::System& system, const CheckRequest& request);

}  // namespace check
