// Is the schedule in effect? The four screen-saver settings as they stand (analysis/Settings.h)
// against what SaverPlan writes for the day, in the form Windows keeps them, with the likely
// reasons for each difference.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Plan.h"
#include "analysis/Settings.h"
#include "analysis/TaskStatus.h"
#include "words/Words.h"

namespace analysis {

enum class Comparison {
  NotRead,   // the settings were not read
  Compared,  // the day is today and an entry applies: the settings are compared
  NoEntry,   // today no entry applies, so SaverPlan leaves the settings as they are
  OtherDay,  // the day checked is not today: the settings are only shown
};

struct Effect {
  Comparison comparison = Comparison::NotRead;
  std::vector<Difference> differences;
  std::vector<std::string> reasons;  // why they may differ, most likely first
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
  words::Lang lang = words::Lang::En;                  // the language of the reasons
};

// Compares `now` with what SaverPlan writes on `day` (its writes' file name in UTF-8). The reasons,
// in order: a policy that sets a differing value; SaverPlan has not run since the day began or
// since the schedule was written (by the task's last run when there is one); the task is missing
// or its last run failed; something else changed the setting afterwards.
Effect CompareWithNow(const NowSettings& now, const DayPlan& day, const EffectContext& context);

}  // namespace analysis
