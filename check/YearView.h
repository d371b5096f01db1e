// The year at a glance: which screen saver applies on each day of a leap year, as a console
// calendar and as one self-contained HTML page. Pure functions over the plan a check makes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/Plan.h"

namespace check {

// One screen saver of the year: a distinct setting that some day applies (the file as the schedule
// names it and the four values written). Two entries with the same file and values are one saver.
struct YearSaver {
  char mark = '*';  // its letter in the calendar: see SaverMark
  std::string fileName;
  Writes writes;
  bool byDefault = false;  // the default entry applies it on some day
};

// The savers of a year, lettered in calendar order of their first day.
struct YearSavers {
  std::vector<YearSaver> savers;
  // For each element of the year given: the index of its saver, or kNoSaver when nothing applies
  // or its date key is no day of a leap year.
  std::vector<std::size_t> saverOfDay;
  static constexpr std::size_t kNoSaver = static_cast<std::size_t>(-1);
};

// The letter of the saver at `index`: 'A' to 'Z', then 'a' to 'z', then '0' to '9'; every saver
// after the 62nd shares '*' (its days are then told apart only by the legend and the page's hover
// text).
char SaverMark(std::size_t index);

YearSavers GroupSavers(const std::vector<DayPlan>& year);

// A 12-month calendar for an 80-column console: one row per month, one character per day (the
// saver's letter on a dated day, '-' on the default entry's days, '.' where nothing applies, '!'
// where the day's own entry is unusable), today marked under its month, the legend and the flagged
// days with their reasons. ASCII apart from file names and reasons; lines end in "\n".
std::string YearCalendarText(const std::vector<DayPlan>& year, std::string_view todayKey);

// The same year as one HTML5 page in UTF-8 that loads nothing from elsewhere: the month rows
// coloured by saver, a legend, today outlined, each flagged day's reason on hover and listed, and
// the problems below.
std::string YearHtml(const std::vector<DayPlan>& year, const std::vector<Problem>& problems,
                     std::string_view todayKey, std::string_view schedulePath);

}  // namespace check
