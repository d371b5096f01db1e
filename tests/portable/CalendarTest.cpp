#include "app/Calendar.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace app {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// What a key names: its number, its date and its place in the year, or none of them.
TEST(Calendar, EachKeyNamesItsDateAndPlaceOrNoDay) {
  struct Case {
    const char* key;
    std::optional<int> number;  // KeyNumber
    int month, day;             // DateOfKey; 0 for no day
    std::size_t place;          // DayOfKey; kNone for no day
  } cases[] = {
      {"0101", 101, 1, 1, 0},                // the first day
      {"0131", 131, 1, 31, 30},              //
      {"0201", 201, 2, 1, 31},               //
      {"0229", 229, 2, 29, 59},              // the leap day, a day like any other
      {"0301", 301, 3, 1, 60},               //
      {"0704", 704, 7, 4, 185},              //
      {"1231", 1231, 12, 31, 365},           // the last day
      {"0230", 230, 0, 0, kNone},            // no such day in February
      {"0431", 431, 0, 0, kNone},            // nor in April
      {"1301", 1301, 0, 0, kNone},           // no such month
      {"0000", 0, 0, 0, kNone},              //
      {"0100", 100, 0, 0, kNone},            // day 0
      {"0001", 1, 0, 0, kNone},              // month 0
      {"9999", 9999, 0, 0, kNone},           //
      {"704", std::nullopt, 0, 0, kNone},    // three digits
      {"07041", std::nullopt, 0, 0, kNone},  // five
      {"", std::nullopt, 0, 0, kNone},       //
      {"07x4", std::nullopt, 0, 0, kNone},   // a letter
      {" 704", std::nullopt, 0, 0, kNone},   // a blank
      {"+704", std::nullopt, 0, 0, kNone},   // a sign
      {"07/4", std::nullopt, 0, 0, kNone},   //
      {"\xEF\xBC\x90\x37\x30\x34", std::nullopt, 0, 0, kNone},  // a full-width 0 (UTF-8)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(KeyNumber(c.key), c.number);
    const std::optional<platform::LocalDate> date = DateOfKey(c.key);
    EXPECT_EQ(date ? date->month * 100 + date->day : 0, c.month * 100 + c.day);
    EXPECT_EQ(DayOfKey(c.key).value_or(kNone), c.place);
  }
}

// Every day of the year: its key, date and place lead to one another, the keys in calendar order.
TEST(Calendar, EveryDayRoundTripsThroughItsKeyAndDate) {
  const std::vector<std::string>& keys = DayKeys();
  ASSERT_EQ(keys.size(), kYearDays);
  EXPECT_EQ(kYearDays, 366u);
  EXPECT_EQ(&keys, &DayKeys());  // made once
  for (std::size_t day = 0; day < keys.size(); ++day) {
    SCOPED_TRACE(keys[day]);
    const platform::LocalDate date = DateOfDay(day);
    EXPECT_EQ(DateKey(date), keys[day]);
    EXPECT_EQ(DayOfKey(keys[day]), day);
    EXPECT_EQ(DayOfDate(date), day);
    const std::optional<platform::LocalDate> named = DateOfKey(keys[day]);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->month, date.month);
    EXPECT_EQ(named->day, date.day);
    EXPECT_LT(day > 0 ? keys[day - 1] : std::string(), keys[day]);
  }
}

// The months: each one's length and first day's place, and the day after its last is none.
TEST(Calendar, EachMonthHasItsDaysOfALeapYear) {
  struct Month {
    int days;
    std::size_t first;
  } months[] = {{31, 0},   {29, 31},  {31, 60},  {30, 91},  {31, 121}, {30, 152},
                {31, 182}, {31, 213}, {30, 244}, {31, 274}, {30, 305}, {31, 335}};
  ASSERT_EQ(std::size(months), static_cast<std::size_t>(kMonths));
  for (int m = 1; m <= kMonths; ++m) {
    SCOPED_TRACE(m);
    const Month& month = months[m - 1];
    EXPECT_EQ(kMonthDays[m - 1], month.days);
    EXPECT_LE(month.days, kLongestMonth);
    EXPECT_EQ(DayOfDate({m, 1}), month.first);
    EXPECT_EQ(DayOfDate({m, month.days}), month.first + static_cast<std::size_t>(month.days) - 1);
    EXPECT_EQ(DayOfDate({m, month.days + 1}), std::nullopt);
    EXPECT_EQ(DayOfDate({m, 0}), std::nullopt);
    const platform::LocalDate first = DateOfDay(month.first);
    EXPECT_EQ(first.month * 100 + first.day, m * 100 + 1);
  }
  for (const platform::LocalDate date : {platform::LocalDate{0, 1}, platform::LocalDate{13, 1},
                                         platform::LocalDate{-1, 1}, platform::LocalDate{1, -1}})
    EXPECT_EQ(DayOfDate(date), std::nullopt) << date.month << "/" << date.day;
}

// The job's key of a date, "%.2d" twice: any date has one, a day of the year or not.
TEST(Calendar, DateKeyWritesMonthAndDayAsTwoDigitsEach) {
  struct Case {
    platform::LocalDate date;
    const char* month;
    const char* day;
  } cases[] = {
      {{1, 1}, "01", "01"},  {{7, 4}, "07", "04"},   {{10, 9}, "10", "09"},
      {{2, 29}, "02", "29"}, {{12, 31}, "12", "31"}, {{2, 30}, "02", "30"},    // no day, a key
      {{0, 0}, "00", "00"},  {{13, 1}, "13", "01"},  {{100, 5}, "100", "05"},  // never cut
  };
  for (const Case& c : cases) {
    const DateKeyText key = DateKeyOf(c.date);
    EXPECT_EQ(key.month, c.month) << c.month << c.day;
    EXPECT_EQ(key.day, c.day) << c.month << c.day;
    EXPECT_EQ(DateKey(c.date), std::string(c.month) + c.day);
  }
}

// A key's weekday in a year (0 Sunday to 6 Saturday), the leap day only where it is a date.
TEST(Calendar, WeekdayOfAKeyInAYear) {
  struct Case {
    int year;
    const char* key;
    std::optional<int> weekday;
  } cases[] = {
      {2026, "0101", 4},             // a Thursday
      {2026, "0228", 6},             // a Saturday
      {2026, "0229", std::nullopt},  // no 29 February in 2026: the key names no day of it
      {2026, "0301", 0},             // the Sunday after the Saturday
      {2026, "0704", 6},             //
      {2026, "1231", 4},             //
      {2024, "0229", 4},             // a leap year's 29 February, a Thursday
      {2024, "0301", 5},             //
      {2000, "0229", 2},             // divisible by 400: a leap year
      {1900, "0229", std::nullopt},  // by 100 and not 400: none
      {2100, "0229", std::nullopt},  //
      {2100, "0301", 1},             //
      {1, "0101", 1},                // the calendar's first year, a Monday
      {0, "0101", std::nullopt},     // no year read
      {-5, "0704", std::nullopt},    //
  };
  for (const Case& c : cases)
    EXPECT_EQ(WeekdayOf(c.year, *DayOfKey(c.key)), c.weekday) << c.year << " " << c.key;
  EXPECT_EQ(WeekdayOf(2026, kYearDays), std::nullopt);
}

// Over four centuries, each day's weekday is the one after the day before it, across each month's
// end, the leap day where there is one and each year's end.
TEST(Calendar, WeekdaysFollowOneAnotherAcrossMonthsLeapDaysAndYears) {
  std::optional<int> before;
  int days = 0;
  for (int year = 1999; year <= 2401; ++year) {
    for (std::size_t day = 0; day < kYearDays; ++day) {
      const std::optional<int> weekday = WeekdayOf(year, day);
      if (!weekday) {
        EXPECT_EQ(day, 59u) << year;
        EXPECT_FALSE(LeapYear(year)) << year;
        continue;
      }
      if (before) {
        EXPECT_EQ(*weekday, (*before + 1) % 7) << year << " " << DayKeys()[day];
      }
      before = weekday;
      ++days;
    }
  }
  // 97 leap years in the 400 from 2000 to 2399, and the days of 1999, 2400 and 2401.
  EXPECT_EQ(days, 400 * 365 + 97 + 365 + 366 + 365);
}

}  // namespace
}  // namespace app
