// Whether the schedule is in effect today and what Task Scheduler tells of the task, as lines: the
// checker's report ends with them and heads its page with them; SaverPlanEdit shows them after
// "Save and apply now" and asking about the task.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/Check.h"
#include "words/Words.h"

namespace analysis {

// Both parts, the text report's last part and the page's status.
std::vector<StatusLine> StatusOf(words::Lang lang, const Report& report);
// Its two parts: whether the schedule is in effect and the settings now (none when they were not
// read), and the task.
std::vector<StatusLine> EffectLinesOf(words::Lang lang, const Report& report);
std::vector<StatusLine> TaskLinesOf(words::Lang lang, const Report& report);

// "4 July" for "0704".
std::string DayInWords(words::Lang lang, std::string_view key);

}  // namespace analysis
