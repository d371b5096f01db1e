// Times as Task Scheduler gives them (OLE automation dates, in local time) and as machines read
// them (words/Dates writes them for people). Pure arithmetic: the Windows layer only hands the
// numbers over.
#pragma once

#include <optional>
#include <string>

#include "platform/System.h"

namespace analysis {

// An OLE automation date: days since 30 December 1899 00:00, the time of day as the fraction.
// Rounded to the nearest second. None for 0 and below, which Task Scheduler gives for "never",
// and for dates past the year 9999.
std::optional<platform::LocalTime> TimeOfOleDate(double date);

// "2024-07-04T00:00:30": ISO 8601 with no zone, which reads as local time.
std::string IsoText(const platform::LocalTime& time);

// Midnight at the start of the time's day.
platform::LocalTime StartOfDay(const platform::LocalTime& time);

}  // namespace analysis
