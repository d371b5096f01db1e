#include "words/Dates.h"

#include <optional>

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

}  // namespace words
