// The calendar's days by their place and their keys; the key of a date, all that SaverPlan.exe
// needs, is in CalendarKey.cpp, so that the job's program carries none of this (its linker keeps
// every function of an object file it uses).
#include "app/Calendar.h"

namespace app {

const std::vector<std::string>& DayKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    made.reserve(kYearDays);
    for (std::size_t day = 0; day < kYearDays; ++day) made.push_back(DateKey(DateOfDay(day)));
    return made;
  }();
  return keys;
}

std::optional<int> KeyNumber(std::string_view key) {
  if (key.size() != 4 || key.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return ((key[0] - '0') * 10 + (key[1] - '0')) * 100 + (key[2] - '0') * 10 + (key[3] - '0');
}

std::optional<platform::LocalDate> DateOfKey(std::string_view key) {
  const std::optional<int> number = KeyNumber(key);
  if (!number) return std::nullopt;
  const platform::LocalDate date{*number / 100, *number % 100};
  if (!DayOfDate(date)) return std::nullopt;
  return date;
}

std::optional<std::size_t> DayOfKey(std::string_view key) {
  const std::optional<platform::LocalDate> date = DateOfKey(key);
  if (!date) return std::nullopt;
  return DayOfDate(*date);
}

std::optional<std::size_t> DayOfDate(platform::LocalDate date) {
  if (date.month < 1 || date.month > kMonths || date.day < 1 ||
      date.day > kMonthDays[date.month - 1])
    return std::nullopt;
  std::size_t day = static_cast<std::size_t>(date.day - 1);
  for (int m = 1; m < date.month; ++m) day += static_cast<std::size_t>(kMonthDays[m - 1]);
  return day;
}

platform::LocalDate DateOfDay(std::size_t day) {
  int month = 0;
  while (month < kMonths - 1 && day >= static_cast<std::size_t>(kMonthDays[month]))
    day -= static_cast<std::size_t>(kMonthDays[month++]);
  return {month + 1, static_cast<int>(day) + 1};
}

bool LeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::optional<int> WeekdayOf(int year, std::size_t day) {
  if (year < 1 || day >= kYearDays) return std::nullopt;
  const platform::LocalDate date = DateOfDay(day);
  if (date.month == 2 && date.day == 29 && !LeapYear(year)) return std::nullopt;
  // Sakamoto's rule: the month's offset from a March-based year, January and February counted
  // with the year before so that its leap day falls at that year's end.
  constexpr int kMonthOffset[kMonths] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = date.month < 3 ? year - 1 : year;
  return (y + y / 4 - y / 100 + y / 400 + kMonthOffset[date.month - 1] + date.day) % kWeekDays;
}

}  // namespace app
