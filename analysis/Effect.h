// Is the schedule in effect? The four screen-saver settings as they stand (analysis/Settings.h)
// against what SaverPlan writes for the day, in the form Windows keeps them, with the likely
// reasons for each difference, as facts each program words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Plan.h"
#include "analysis/Settings.h"
#include "analysis/TaskStatus.h"

namespace analysis {

enum class Comparison {
  NotRead,   // the settings were not read
  Compared,  // the day is today and an entry applies: the settings are compared
  NoEntry,   // today no entry applies, so SaverPlan leaves the settings as they are
  OtherDay,  // the day checked is not today: the settings are only shown
};

// A likely reason why the settings differ from what SaverPlan writes, with what it names.
enum class ReasonKind : unsigned char {
  Policy,           // a policy sets `setting` to `policyValue`, and Windows uses it
  NotRunToday,      // SaverPlan has not run since the day began: the task last ran at `lastRun`
  WrittenAfterRun,  // the schedule was written at `written`, after the task's last run `lastRun`
  MayNotHaveRun,    // SaverPlan may not have run since the day began, or since `written` if known
  NoTask,           // no task starts SaverPlan after midnight, on unlock or on resume
  TaskFailed,       // the task's last run failed with `result` (`resultText`, the system's)
  SomethingElse,    // something else changed the setting after SaverPlan wrote it
};

struct EffectReason {
  ReasonKind kind = ReasonKind::SomethingElse;
  Setting setting = Setting::File;
  std::string policyValue;
  std::optional<platform::LocalTime> lastRun;
  std::optional<platform::LocalTime> written;
  std::int32_t result = 0;
  std::string resultText;
};

struct Effect {
  Comparison comparison = Comparison::NotRead;
  std::vector<Difference> differences;
  std::vector<EffectReason> reasons;  // why they may differ, most likely first
};

// True when compared and nothing differs, false when something does, none when not compared.
std::optional<bool> InEffect(const Effect& effect);

// What the check knows besides the settings, for the reasons.
struct EffectContext {
  bool today = false;  // the day checked is today
  const std::vector<Policy>* policies = nullptr;
  const TaskStatus* task = nullptr;
  const TaskHistory* history = nullptr;
  std::optional<platform::LocalTime> clock;            // now
  std::optional<platform::LocalTime> scheduleWritten;  // when the schedule was last written
  // SaverPlan has just been run on this schedule (SaverPlanEdit's "Save and apply now"): that it
  // may not have run is no reason.
  bool saverPlanJustRan = false;
};

// Compares `now` with what SaverPlan writes on `day` (its writes' file name in UTF-8). The reasons,
// in order: a policy that sets a differing value; SaverPlan has not run since the day began or
// since the schedule was written (by the task's last run when there is one), unless it has just
// run; the task is missing or its last run failed; something else changed the setting afterwards.
Effect CompareWithNow(const NowSettings& now, const DayPlan& day, const EffectContext& context);

}  // namespace analysis
