// The year's model behind both year views: which element of the plan is each day of a leap year,
// and the savers the year applies. Pure functions over the plan a check makes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Plan.h"
#include "app/Calendar.h"

namespace analysis {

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

// The year laid out by date, once for both views: which element of the plan is each day (the last
// one when a key comes twice), and the savers.
struct YearModel {
  static constexpr std::size_t kNoDay = static_cast<std::size_t>(-1);
  // By the day's place in the year (app/Calendar.h): kNoDay where no element is that day.
  std::array<std::size_t, app::kYearDays> day;
  YearSavers savers;

  // Month 0-11, day 0-30; kNoDay too where the month has no such day.
  std::size_t At(int month, int d) const {
    const std::optional<std::size_t> place = app::DayOfDate({month + 1, d + 1});
    return place ? day[*place] : kNoDay;
  }
};

YearModel ModelOf(const std::vector<DayPlan>& year);

// The letter of the saver at `index`: 'A' to 'Z', then 'a' to 'z', then '0' to '9'; every saver
// after the 62nd shares '*' (its days are then told apart only by the legend and the page's hover
// text).
char SaverMark(std::size_t index);

}  // namespace analysis
