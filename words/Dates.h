// Days and months in words, for both programs.
#pragma once

#include <string>
#include <string_view>

#include "platform/System.h"
#include "words/Words.h"

namespace words {

// "4 July" (7月4日) for the date key "0704"; the key as it is when it names no day.
std::string DayInWords(Lang lang, std::string_view key);
// "Jan" (1月) for month 0.
std::string MonthName(Lang lang, int month);
// "Jan 1" (1月1日).
std::string DayName(Lang lang, platform::LocalDate date);
// A time for people: "2024-07-04 00:00:30", and in Japanese as Windows writes it,
// "2024/07/04 0:00:30".
std::string TimeText(Lang lang, const platform::LocalTime& time);

}  // namespace words
