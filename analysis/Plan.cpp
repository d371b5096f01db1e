#include "analysis/Plan.h"

#include "app/DateKey.h"

namespace check {

const char* ChoiceName(Choice kind) {
  switch (kind) {
    case Choice::Dated:
      return "dated";
    case Choice::Default:
      return "default";
    case Choice::None:
      break;
  }
  return "none";
}

const std::vector<std::string>& LeapYearKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    made.reserve(366);
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= kLeapYearMonthDays[month - 1]; ++day)
        made.push_back(app::DateKey({month, day}));
    return made;
  }();
  return keys;
}

std::optional<platform::LocalDate> DateOfKey(std::string_view key) {
  if (key.size() != 4 || key.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const int month = (key[0] - '0') * 10 + (key[1] - '0');
  const int day = (key[2] - '0') * 10 + (key[3] - '0');
  if (month < 1 || month > 12 || day < 1 || day > kLeapYearMonthDays[month - 1])
    return std::nullopt;
  return platform::LocalDate{month, day};
}

std::optional<std::size_t> DayIndex(std::string_view key) {
  const std::optional<platform::LocalDate> date = DateOfKey(key);
  if (!date) return std::nullopt;
  return DayIndex(date->month - 1, date->day - 1);
}

std::size_t DayIndex(int month, int day) {
  std::size_t index = 0;
  for (int m = 0; m < month; ++m) index += static_cast<std::size_t>(kLeapYearMonthDays[m]);
  return index + static_cast<std::size_t>(day);
}

}  // namespace check
