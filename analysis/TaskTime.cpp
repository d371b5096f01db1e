#include "analysis/TaskTime.h"

#include <cmath>
#include <cstdint>

namespace analysis {

namespace {

// Year, month and day of a count of days since 1970-01-01 in the proleptic Gregorian calendar
// (Howard Hinnant's civil_from_days: eras of 400 years, each of 146097 days).
platform::LocalTime CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;  // months from March
  platform::LocalTime time;
  time.day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  time.month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
  return time;
}

// 30 December 1899, day 0 of OLE dates, counted from 1970-01-01.
constexpr std::int64_t kOleEpoch = -25569;
// 1 January 10000, the first day past the last that ISO 8601's four digits write.
constexpr double kPastYear9999 = 2958466.0;

void Two(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

std::string Stamp(const platform::LocalTime& time, char between) {
  std::string out;
  Two(out, time.year / 100);
  Two(out, time.year % 100);
  out += '-';
  Two(out, time.month);
  out += '-';
  Two(out, time.day);
  out += between;
  Two(out, time.hour);
  out += ':';
  Two(out, time.minute);
  out += ':';
  Two(out, time.second);
  return out;
}

}  // namespace

std::optional<platform::LocalTime> TimeOfOleDate(double date) {
  if (!(date > 0) || !(date < kPastYear9999)) return std::nullopt;  // NaN too
  std::int64_t seconds = std::llround(date * 86400.0);
  const std::int64_t days = seconds / 86400;
  seconds %= 86400;
  platform::LocalTime time = CivilFromDays(kOleEpoch + days);
  time.hour = static_cast<int>(seconds / 3600);
  time.minute = static_cast<int>(seconds / 60 % 60);
  time.second = static_cast<int>(seconds % 60);
  return time;
}

std::string IsoText(const platform::LocalTime& time) {
  return Stamp(time, 'T');
}

platform::LocalTime StartOfDay(const platform::LocalTime& time) {
  return {time.year, time.month, time.day, 0, 0, 0};
}

}  // namespace analysis
