// What a check of a schedule found, in the form its reports show: the day's decision, the year's
// decisions and the problems. Every text here is UTF-8 (ANSI text from the schedule is converted
// when the plan is made), so the reports need no code page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Choice.h"
#include "platform/System.h"
#include "utils/ScreenSaverSettings.h"

namespace analysis {

// Which entry SaverPlan applies on a day: the job's own choice (ChooseEntry).
using app::Choice;

// The stable names of Choice in reports and JSON: "dated", "default", "none".
const char* ChoiceName(Choice kind);

// The four settings, named as the job names them (utils/ScreenSaverSettings.h).
using utils::Setting;

// One setting's value: the text of a registry value (the file, password on resume), or the number
// of a system parameter (the time-out, on/off). What SaverPlan writes (signed, as the entry gives
// the time-out) and what stands now (as the system reports it) both fit.
struct SettingValue {
  std::string text;
  std::int64_t number = 0;

  bool operator==(const SettingValue&) const = default;
};

// The four settings SaverPlan writes for a day, exactly as it would write them, indexed by the
// setting: "SCRNSAVE.EXE" (the file name, in its short form where that applies) and
// "ScreenSaverIsSecure" ("0" to "255") as the text of their values, the time-out in seconds as the
// entry gives it and on/off (0 off, anything else on) as numbers. RecordWritten keeps each as the
// job passes it.
struct Writes {
  std::array<SettingValue, 4> values;

  SettingValue& operator[](Setting setting) { return values[static_cast<std::size_t>(setting)]; }
  const SettingValue& operator[](Setting setting) const {
    return values[static_cast<std::size_t>(setting)];
  }
  // The two numbers in the types the entry gives them.
  std::int32_t Timeout() const {
    return static_cast<std::int32_t>((*this)[Setting::Timeout].number);
  }
  std::uint8_t Active() const { return static_cast<std::uint8_t>((*this)[Setting::Active].number); }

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
struct Finding {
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

}  // namespace analysis
