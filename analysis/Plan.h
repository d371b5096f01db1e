// What a check of a schedule found, in the form its reports show: the day's decision, the year's
// decisions and the problems. Every text here is UTF-8 (ANSI text from the schedule is converted
// when the plan is made), so the reports need no code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Choice.h"
#include "platform/System.h"

namespace check {

// Which entry SaverPlan applies on a day: the job's own choice (ChooseEntry).
using app::Choice;

// The stable names of Choice in reports and JSON: "dated", "default", "none".
const char* ChoiceName(Choice kind);

// The four settings SaverPlan writes for a day, exactly as it would write them.
struct Writes {
  std::string scrnsave;      // "SCRNSAVE.EXE": the file name, in its short form where that applies
  std::string secure;        // "ScreenSaverIsSecure": "0" to "255"
  std::int32_t timeout = 0;  // the idle time-out in seconds, as the entry gives it
  std::uint8_t active = 0;   // 0 turns the screen saver off, anything else on

  bool operator==(const Writes&) const = default;
};

// One day of the year.
struct DayPlan {
  std::string key;  // the date key, "0101" to "1231"
  Choice entry = Choice::None;
  std::string fileName;  // the applied entry's file as the schedule names it; empty for None
  Writes writes;         // what is written; meaningful unless entry is None
  std::string
      unusable;  // why the day's own entry is unusable; empty when it has none or it is fine
};

// One mistake in the schedule, or a setting that overrides it.
struct Problem {
  std::size_t line = 0;  // 1-based line number; 0 for a problem of no one line
  std::string kind;      // a short stable identifier, such as "duplicate-key"
  std::string text;      // the line as it stands in the file; empty when line is 0
  std::string message;   // what SaverPlan makes of it
  std::string fix;       // how to put it right
};

// A line of a report's status (in effect, the task), at its level of indentation (UTF-8, plain).
struct StatusLine {
  int level = 0;
  std::string text;
};

}  // namespace check
