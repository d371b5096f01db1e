// One check of a schedule: SaverPlan's own job run against a recording system for the day, the
// diagnosis of the whole file, the policies that override it, and on request the whole year.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Effect.h"
#include "analysis/FirstStart.h"
#include "analysis/Plan.h"
#include "analysis/Settings.h"
#include "analysis/TaskStatus.h"
#include "platform/Failure.h"
#include "platform/IniFile.h"
#include "platform/System.h"
#include "words/Words.h"

namespace analysis {

struct CheckRequest {
  std::string scheduleFile;  // the schedule to check (ANSI path)
  platform::LocalDate date;  // the day to check
  bool year = false;         // plan all 366 days too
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
  // Now, read once for the whole check so that a check across midnight cannot mix two days: today
  // is its day, and `date` is today when it is that day. None where the day it is is not known.
  std::optional<platform::LocalTime> clock;
  // The schedule's bytes already parsed by the caller with the system's rules (an editor that
  // indexes them itself), or none. Used for the diagnosis in place of a second parse when its text
  // is the text the job read; otherwise the check parses what the job read, as it does without one.
  const platform::MemIniFile* parsed = nullptr;
  // Where the checker runs from and whether the programs carry the mark of the web.
  FirstStart firstStart;
  // The language the report's sentences are made in.
  words::Lang lang = words::Lang::En;
};

struct Report {
  std::string schedule;          // the file checked (UTF-8)
  DayPlan day;                   // what SaverPlan does on the day
  std::vector<std::string> why;  // the day's decision, told in sentences
  std::vector<Finding> problems;
  std::vector<Finding> warnings;  // values SaverPlan accepts that are likely not meant
  std::string todayKey;           // the date key of today; empty when not known
  std::vector<Policy> policies;
  TaskStatus task;
  std::vector<std::string> notes;  // setup notes that are no problems
  std::vector<DayPlan> year;       // the 366 days of app::DayKeys(), when asked
  TaskHistory taskHistory;
  std::optional<NowSettings> now;  // the settings as they stand, when read
  Effect effect;                   // them against the day's writes
  FirstStart firstStart;           // as the request gave it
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

}  // namespace analysis
