#include "analysis/Effect.h"

#include "analysis/TaskTime.h"
#include "words/Texts.h"

namespace analysis {

namespace {

using words::Text;

const Policy* PolicyOf(const std::vector<Policy>* policies, Setting setting) {
  if (policies)
    for (const Policy& policy : *policies)
      if (policy.setting == setting) return &policy;
  return nullptr;
}

}  // namespace

std::optional<bool> InEffect(const Effect& effect) {
  if (effect.comparison != Comparison::Compared) return std::nullopt;
  return effect.differences.empty();
}

Effect CompareWithNow(const NowSettings& now, const DayPlan& day, const EffectContext& context) {
  Effect effect;
  if (!context.today) {
    effect.comparison = Comparison::OtherDay;
    return effect;
  }
  if (day.entry == Choice::None) {
    effect.comparison = Comparison::NoEntry;
    return effect;
  }
  effect.comparison = Comparison::Compared;
  const words::Lang lang = context.lang;
  effect.differences = DifferencesOf(lang, now, day.writes);
  if (effect.differences.empty()) return effect;

  for (const Difference& difference : effect.differences)
    if (const Policy* policy = PolicyOf(context.policies, difference.setting))
      effect.reasons.push_back(
          Say(lang, Text::ReasonPolicy, {NamesOf(policy->setting).policy, policy->value}));

  const TaskStatus* task = context.task;
  const TaskHistory* history = context.history;
  const bool ran = history && history->lastRun && history->lastResult != kTaskHasNotRun;
  const std::string written =
      context.scheduleWritten ? TimeText(*context.scheduleWritten) : std::string();
  if (ran) {
    const std::string last = TimeText(*history->lastRun);
    if (context.clock && *history->lastRun < StartOfDay(*context.clock))
      effect.reasons.push_back(Say(lang, Text::ReasonNotRunToday, {last}));
    else if (context.scheduleWritten && *history->lastRun < *context.scheduleWritten)
      effect.reasons.push_back(Say(lang, Text::ReasonWrittenAfterRun, {written, last}));
  } else if (context.scheduleWritten) {
    effect.reasons.push_back(Say(lang, Text::ReasonMayNotHaveRunWritten, {written}));
  } else {
    effect.reasons.push_back(Say(lang, Text::ReasonMayNotHaveRun));
  }

  if (task && task->read && !task->registered)
    effect.reasons.push_back(Say(lang, Text::ReasonNoTask));
  else if (ran && history->lastResult && *history->lastResult != 0)
    effect.reasons.push_back(
        Say(lang, Text::ReasonTaskFailed,
            {words::CodeReason(lang, *history->lastResult, history->lastResultText)}));

  effect.reasons.push_back(Say(lang, Text::ReasonSomethingElse));
  return effect;
}

}  // namespace analysis
