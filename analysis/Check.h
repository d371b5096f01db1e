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
  // SaverPlan has just been run on this schedule (SaverPlanEdit's "Save and apply now").
  bool saverPlanJustRan = false;
};

// One step of the day's decision, with the line and the values it names.
enum class WhyKind : unsigned char {
  NoScheduleSection,  // no [Schedule] section, so no day has an entry of its own
  NoKey,              // [Schedule] (`line`) has no key `key`
  KeyUsable,          // key `key` on `line` is usable, so the day's own entry applies
  KeyUnusable,        // key `key` on `line` cannot be used: `fault`
  NoDefEnabled,       // [OPTION] has no DefEnabled, so the default entry is off
  DefEnabledOn,       // DefEnabled=`value` (`line`) turns the default entry on
  DefEnabledOff,      // DefEnabled=`value` (`line`) turns it off
  NoDefScr,           // no DefScr, so there is no default entry
  DefScrUsable,       // DefScr (`line`) is usable, so the default entry applies
  DefScrUnusable,     // DefScr (`line`) cannot be used: `fault`
  ChangesNothing,     // so SaverPlan changes nothing on this day
};

struct Why {
  WhyKind kind = WhyKind::ChangesNothing;
  std::size_t line = 0;
  std::string key;    // a date key
  std::string value;  // DefEnabled's value (UTF-8)
  EntryFault fault;
};

// A set-up note that is no problem: no SaverPlan.exe beside the schedule (`path` the schedule's
// folder), or a task that starts another one (`path` the program it starts). UTF-8.
enum class NoteKind : unsigned char { NoSaverPlanBeside, TaskStartsAnother };
struct Note {
  NoteKind kind = NoteKind::NoSaverPlanBeside;
  std::string path;
};

struct Report {
  std::string schedule;  // the file checked (UTF-8)
  DayPlan day;           // what SaverPlan does on the day
  std::vector<Why> why;  // the day's decision, step by step
  std::vector<Finding> problems;
  std::vector<Finding> warnings;  // values SaverPlan accepts that are likely not meant
  std::string todayKey;           // the date key of today; empty when not known
  std::vector<Policy> policies;
  TaskStatus task;
  std::vector<Note> notes;    // setup notes that are no problems
  std::vector<DayPlan> year;  // the 366 days of app::DayKeys(), when asked
  TaskHistory taskHistory;
  std::optional<NowSettings> now;  // the settings as they stand, when read
  Effect effect;                   // them against the day's writes
  FirstStart firstStart;           // as the request gave it
};

// Why a check cannot run: no schedule, a folder in its place, or a file last written before 1980.
enum class NoScheduleKind : unsigned char { NoSchedule, ScheduleIsFolder, ScheduleBefore1980 };

// What stands in place of a schedule that is not found, by the files beside it (UTF-8 names): the
// name doubled by a hidden extension, the download's samples, or another file whose name begins
// "Schedule"; none of them where nothing stands there.
struct InPlace {
  std::string folder;  // the schedule's folder, with its '\'
  std::optional<std::string> doubled;
  std::optional<std::string> sample;    // Schedule.example.txt
  std::optional<std::string> sampleJa;  // Schedule.example-ja.txt
  std::optional<std::string> other;
};

// The check cannot run: no schedule to read. Kind() is a stable name for scripts:
// "no-schedule", "schedule-is-folder" or "schedule-before-1980"; the failure's message is it too,
// and each program words the facts.
class CannotCheck : public platform::Failure {
 public:
  CannotCheck(NoScheduleKind why, std::string schedule, InPlace inPlace = {});
  NoScheduleKind Why() const { return why_; }
  const char* Kind() const;
  const std::string& Schedule() const { return schedule_; }  // UTF-8
  const InPlace& Beside() const { return inPlace_; }

 private:
  NoScheduleKind why_;
  std::string schedule_;
  InPlace inPlace_;
};

// Raises CannotCheck when the schedule fails the file test (saying what stands in its place), and
// the open failure of SaverPlan's reader (EFOpenError, with its own text) when it cannot be read.
Report CheckSchedule(platform::System& system, const CheckRequest& request);

}  // namespace analysis
