// The year as one HTML page, over the year's model (YearModel.h), in the palette's colours
// (Palette.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Palette.h"
#include "analysis/YearModel.h"
#include "words/Status.h"
#include "words/Words.h"

namespace check {

// A palette colour as CSS writes it: "#rgb" where each byte's two digits are alike, else
// "#rrggbb", in lower case.
std::string CssColour(std::uint32_t rgb);

// The year as one HTML5 page in UTF-8 that loads nothing from elsewhere: the month rows coloured by
// saver, a legend, today outlined, each flagged day's reason on hover and listed, and the problems
// below. `checkedKey` is the day the check is of; `todayKey` the day it is, when known and another
// day: the checked day is then outlined as such and today gets a dashed outline. `status` is shown
// under the schedule's path: whether the schedule is in effect today, and the task.
std::string YearHtml(words::Lang lang, const std::vector<analysis::DayPlan>& year,
                     const std::vector<analysis::Finding>& problems, std::string_view checkedKey,
                     std::string_view schedulePath, std::string_view todayKey = {},
                     const std::vector<words::StatusLine>& status = {});

}  // namespace check
