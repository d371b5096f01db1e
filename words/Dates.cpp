#include "words/Dates.h"

#include <optional>

#include "analysis/TaskTime.h"
#include "app/Calendar.h"
#include "words/Texts.h"

namespace words {

std::string DayInWords(Lang lang, std::string_view key) {
  const std::optional<platform::LocalDate> date = app::DateOfKey(key);
  if (!date) return std::string(key);
  return Say(lang, Text::DateLong,
             {date->day,
              Say(lang, static_cast<Text>(static_cast<int>(Text::MonthLong1) + date->month - 1))});
}

std::string MonthName(Lang lang, int month) {
  return Say(lang, static_cast<Text>(static_cast<int>(Text::MonthShort1) + month));
}

std::string DayName(Lang lang, platform::LocalDate date) {
  return Say(lang, Text::DateShort, {date.day, MonthName(lang, date.month - 1)});
}

std::string TimeText(Lang lang, const platform::LocalTime& time) {
  std::string out = analysis::IsoText(time);  // 2024-07-04T00:00:30
  out[10] = ' ';
  if (lang != Lang::Ja) return out;
  // As Japanese Windows and its Task Scheduler show a time: 2026/12/16 0:00:30.
  out[4] = '/';
  out[7] = '/';
  if (out[11] == '0') out.erase(11, 1);
  return out;
}

}  // namespace words
