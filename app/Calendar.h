// The calendar of the date keys. A schedule names a day by its month and day alone, never by the
// year, so its days are those of a leap year: 29 February is a day like any other. A day is known
// three ways here: its date (month 1-12, day 1-31), its key ("0704", the text SaverPlan looks up)
// and its place in the year (0 for 1 January to 365 for 31 December), which orders the days as the
// calendar does. Pure functions: the job takes the key of today from here, the checker and the
// editor every other way between the three.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/System.h"

namespace app {

inline constexpr int kMonths = 12;
// The days of each month, January first.
inline constexpr int kMonthDays[kMonths] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr int kLongestMonth = 31;
inline constexpr std::size_t kYearDays = 366;

// The date key: the month and then the day, each written as printf's "%.2d" would write it (at
// least two digits, zero-padded), so 4 July is "0704". A date that is no day of the year still has
// a key, one that no schedule line names as a day ({13, 1} is "1301").
struct DateKeyText {
  std::string month;  // "01" to "12"
  std::string day;    // "01" to "31"
};

// The two halves of the date key of `date`.
DateKeyText DateKeyOf(platform::LocalDate date);

// The whole key, month then day: "0704".
std::string DateKey(platform::LocalDate date);

// The keys of the year's days by their place: "0101", "0102", ... "0229", ... "1231". Made once
// and kept, since the checker and the editor ask for them over and over.
const std::vector<std::string>& DayKeys();

// The number four digits make, month times 100 plus day ("0704" is 704), whether they name a day
// or not ("0230", "0000"); none for anything but four ASCII digits.
std::optional<int> KeyNumber(std::string_view key);

// The date a key names; none for a key that names no day of the year ("0230", "1301", "704").
std::optional<platform::LocalDate> DateOfKey(std::string_view key);

// The place of the day a key names; none where DateOfKey gives none.
std::optional<std::size_t> DayOfKey(std::string_view key);

// The place of a date (today's, say); none for a date that is no day of the year.
std::optional<std::size_t> DayOfDate(platform::LocalDate date);

// The date of the day at `day`, which is below kYearDays.
platform::LocalDate DateOfDay(std::size_t day);

// Whether `year` of the Gregorian calendar has a 29 February.
bool LeapYear(int year);

inline constexpr int kWeekDays = 7;
// The weekday of the day at `day` in `year`, 0 for Sunday to 6 for Saturday. A key names a day of
// every year, but 29 February is a date only in a leap year: none for it in another year, and none
// for a year below 1 (no clock read).
std::optional<int> WeekdayOf(int year, std::size_t day);

}  // namespace app
