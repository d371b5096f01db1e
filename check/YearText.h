// The year as a console calendar, over the year's model (YearModel.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/YearModel.h"
#include "words/Words.h"

namespace check {

// A 12-month calendar for an 80-column console: one row per month, one character per day (the
// saver's letter on a dated day, '-' on the default entry's days, '.' where nothing applies, '!'
// where the day's own entry is unusable), today marked under its month, the legend and the flagged
// days with their reasons. ASCII apart from file names and reasons; lines end in "\n".
// `checkedKey` is the day the check is of; `todayKey` the day it is, when known and another day:
// both are then marked, each with its own label.
std::string YearCalendarText(words::Lang lang, const std::vector<analysis::DayPlan>& year,
                             std::string_view checkedKey, std::string_view todayKey = {});

}  // namespace check
