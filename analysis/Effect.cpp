#include "analysis/Effect.h"

#include "analysis/TaskTime.h"

namespace analysis {

namespace {

const Policy* PolicyOf(const std::vector<Policy>* policies, Setting setting) {
  if (policies)
    for (const Policy& policy : *policies)
      if (policy.setting == setting) return &policy;
  return nullptr;
}

EffectReason ReasonOf(ReasonKind kind) {
  EffectReason reason;
  reason.kind = kind;
  return reason;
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
  effect.differences = DifferencesOf(now, day.writes);
  if (effect.differences.empty()) return effect;

  for (const Difference& difference : effect.differences)
    if (const Policy* policy = PolicyOf(context.policies, difference.setting)) {
      EffectReason reason = ReasonOf(ReasonKind::Policy);
      reason.setting = policy->setting;
      reason.policyValue = policy->value;
      effect.reasons.push_back(std::move(reason));
    }

  const TaskStatus* task = context.task;
  const TaskHistory* history = context.history;
  const bool ran = history && history->lastRun && history->lastResult != kTaskHasNotRun;
  if (context.saverPlanJustRan) {
    // SaverPlan has run on this schedule just now: whether it ran is no question.
  } else if (ran) {
    EffectReason reason;
    reason.lastRun = history->lastRun;
    reason.written = context.scheduleWritten;
    if (context.clock && *history->lastRun < StartOfDay(*context.clock)) {
      reason.kind = ReasonKind::NotRunToday;
      effect.reasons.push_back(std::move(reason));
    } else if (context.scheduleWritten && *history->lastRun < *context.scheduleWritten) {
      reason.kind = ReasonKind::WrittenAfterRun;
      effect.reasons.push_back(std::move(reason));
    }
  } else {
    EffectReason reason = ReasonOf(ReasonKind::MayNotHaveRun);
    reason.written = context.scheduleWritten;
    effect.reasons.push_back(std::move(reason));
  }

  if (task && task->read && !task->registered) {
    effect.reasons.push_back(ReasonOf(ReasonKind::NoTask));
  } else if (ran && history->lastResult && *history->lastResult != 0) {
    EffectReason reason = ReasonOf(ReasonKind::TaskFailed);
    reason.result = *history->lastResult;
    reason.resultText = history->lastResultText;
    effect.reasons.push_back(std::move(reason));
  }

  effect.reasons.push_back(ReasonOf(ReasonKind::SomethingElse));
  return effect;
}

}  // namespace analysis
