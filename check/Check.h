// One check of a schedule: SaverPlan's own job run against a recording system for the day, the
// diagnosis of the whole file, the policies that override it, and on request the whole year.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
};

// The check cannot run: no schedule to read.
class CannotCheck : public platform::Failure {
 public:
  using Failure::Failure;
};

// Raises CannotCheck when the schedule fails the file test (saying what stands in its place), and
// the open failure of SaverPlan's reader (EFOpenError, with its own text) when it cannot be read.
Report CheckSchedule(platform::System& system, const CheckRequest& request);

}  // namespace check
