// Whether the schedule is in effect today and what Task Scheduler tells of the task, as lines of
// plain text both programs say: the checker ends its report with them and heads its page with
// them; SaverPlanEdit shows them after "Save and apply now" and asking about the task.
#pragma once

#include <string>
#include <vector>

#include "analysis/Check.h"
#include "analysis/Effect.h"
#include "analysis/TaskStatus.h"
#include "words/Words.h"

namespace words {

// A line of a status, at its level of indentation (UTF-8, plain).
struct StatusLine {
  int level = 0;
  std::string text;
};

// Whether the schedule is in effect, with each difference and the likely reasons, then the
// settings as they stand; none when they were not read.
std::vector<StatusLine> EffectLines(Lang lang, const analysis::Report& report);

// A likely reason, one sentence.
std::string ReasonSentence(Lang lang, const analysis::EffectReason& reason);

// The task's first line, "Task "SaverPlan": ...": not read (and why), not registered, or what it
// starts.
std::string TaskStatusLine(Lang lang, const analysis::TaskStatus& task);

}  // namespace words
