// The words the year's two views, the calendar and the page, both say of a day.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/YearModel.h"
#include "words/Words.h"

namespace check {

// What applies on a flagged day in place of its own entry; `saver` is its index in `savers`.
std::string InsteadText(words::Lang lang, const analysis::DayPlan& plan,
                        const analysis::YearSavers& savers, std::size_t saver);

}  // namespace check
