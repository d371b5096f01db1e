// What a check of a schedule found, as facts each program words: the day's decision, the year's
// decisions and the problems. Every text here is UTF-8 (ANSI text from the schedule is converted
// when the plan is made), so the programs need no code page to word it.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/ProblemKinds.h"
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

// Why the entry test refuses an entry: its value is empty, it has fewer than four items, or its
// file is not named, not found, a folder, or last written before 1980.
enum class Fault : unsigned char {
  None,
  EmptyValue,
  TooFewItems,
  NoFileName,
  FileNotFound,
  FileIsFolder,
  FileTooOld,
};

struct EntryFault {
  Fault fault = Fault::None;
  std::size_t items = 0;  // TooFewItems: how many there are
  std::string file;       // the file's faults: the file as the entry names it (UTF-8)

  explicit operator bool() const { return fault != Fault::None; }
  bool operator==(const EntryFault&) const = default;
};

// One day of the year.
struct DayPlan {
  std::string key;  // the date key, "0101" to "1231"
  Choice entry = Choice::None;
  std::string fileName;  // the applied entry's file as the schedule names it; empty for None
  Writes writes;         // what is written; meaningful unless entry is None
  EntryFault unusable;   // why the day's own entry is unusable; none when it has none or it is fine
};

// One value of a finding: a number, or text (UTF-8).
struct Value {
  Value(std::string utf8) : text(std::move(utf8)), isText(true) {}
  Value(std::string_view utf8) : Value(std::string(utf8)) {}
  Value(const char* utf8) : Value(std::string(utf8)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T n)
      : number(static_cast<std::int64_t>(n)) {}

  std::int64_t number = 0;
  std::string text;
  bool isText = false;
  bool operator==(const Value&) const = default;
};

// What SaverPlan makes of a finding, where a kind can be told more than one way; the values it
// carries, in order, follow each.
enum class Message : unsigned char {
  Utf16,                 // none
  Utf8,                  // the lines beyond ASCII, the first of them
  ByteOrderMark,         // none
  ByteOrderMarkHeader,   // the header it spoils ("[OPTION]"), the lines it hides, the first, last
  NotAHeaderFirst,       // none: the line stands before the first header
  NotAHeaderIn,          // the name of the section it now belongs to
  NotAHeaderHides,       // the lines it hides, the first, the last
  FullWidth,             // each full-width character and its half-width form, in turn
  FullWidthHeader,       // the same, in a header
  BeforeFirstHeader,     // none
  NoEquals,              // none
  DuplicateKey,          // the key, the line that sets it again
  UnknownSection,        // the header, "[Schedul]"
  DuplicateSection,      // the header, the line of the one that is read
  UnknownOptionKey,      // none
  SemicolonDefEnabled,   // none: the comment is why DefEnabled is no number
  SemicolonInValue,      // none
  DefEnabledNotANumber,  // its value
  DefEnabledMissing,     // the line of DefScr
  CannotUseDefault,      // none; why in `fault`
  CannotUseDated,        // the date key; why in `fault`
  NoSuchDay,             // the key as written
  NotADateKey,           // the key as written
  ZeroByte,              // the line of the zero byte, the bytes never read
  CurlyQuotes,           // none
  TimeoutWithUnit,       // the time-out with its unit, "10 min"
  TooManyItemsBlanks,    // the items: an unquoted path with blanks
  TooManyItems,          // the items
  RelativePath,          // the file as written
  Wildcard,              // the file as written
  TimeoutNotANumber,     // the time-out as written
  TimeoutZero,           // the time-out, 0 or below
  TimeoutUnder60,        // the time-out, 1 to 59
  SecureNotANumber,      // the item as written
  ActiveNotANumber,      // the item as written
  SecureLow8,            // the item, its low 8 bits
  ActiveLow8,            // the item, its low 8 bits
  SecureAbove1,          // the item, 2 to 255
  Policy,                // the policy's value, the day's key; the setting and what is written
};

// How to put a finding right where it tells more than the usual fix of its kind; its values, in
// order, follow each.
enum class Fix : unsigned char {
  Usual,               // none
  HeaderAlone,         // the section's name
  MonthFirst,          // the key meant, the key as written
  WriteInPlace,        // the key meant, the key as written
  WithoutComment,      // the line without its comment
  StraightQuotes,      // the line with straight quotes
  SecondsWithoutUnit,  // the time-out in seconds
  QuoteThePath,        // the entry with its path quoted
  FullPath,            // the file as written
  HalfWidth,           // the line with half-width characters
  TimeoutInSeconds,    // none
  IdleSeconds,         // none
  MinutesMeant,        // the time-out times 60, the time-out
  SecureWord,          // 1 or 0, the word written
  Secure,              // none
  ActiveWord,          // 1 or 0, the word written
  Active,              // none
};

// One mistake in the schedule, or a setting that overrides it, as facts: what kind, where, what
// SaverPlan makes of it and how to put it right, with their values.
struct Finding {
  std::size_t line = 0;                   // 1-based line number; 0 for one of no one line
  ProblemKind kind = ProblemKind::Utf16;  // its name for scripts is InfoOf(kind).name
  std::string text;                       // the line as it stands; empty when line is 0
  std::string key;                        // the date key of the day the line sets, if any
  Message message = Message::Utf16;
  std::vector<Value> values;
  Fix fix = Fix::Usual;
  std::vector<Value> fixValues;
  EntryFault fault;  // why the entry cannot be used (CannotUseDefault, CannotUseDated)
  // A policy: the setting it sets, and what SaverPlan writes for it on the day (none when no entry
  // applies).
  Setting setting = Setting::File;
  std::optional<SettingValue> written;
};

}  // namespace analysis
