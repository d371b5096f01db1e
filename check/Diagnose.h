// Reading a schedule as SaverPlan reads it, and saying what it silently passes over: every
// problem with its line, and where the values a run looks up stand.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommaList.h"
#include "check/Plan.h"
#include "platform/IniFile.h"
#include "platform/System.h"

namespace check {

// What the entry test makes of one value, with the reason SaverPlan never says.
struct EntryVerdict {
  bool usable = false;
  const char* kind = "";  // the problem's kind when unusable: "empty-value", "too-few-items",
                          // "file-not-found", "file-is-folder" or "file-too-old"
  std::string reason;     // why it is unusable (UTF-8); empty when usable
  app::ItemList items;
};

// The entry test of LoadSchedule on `value`, told: empty, too few items, or item 0 failing the
// file test (not found, a folder, last written before 1980).
EntryVerdict ExamineEntry(platform::System& system, std::string_view value);

// Where a value that a run may look up stands.
struct Located {
  std::size_t line = 0;   // 1-based
  std::string_view text;  // the whole line
  std::string_view value;
};

// The values a run reads, each the last of its name in the last section of its name, as the
// reader's lookup finds them. `days` follows LeapYearKeys().
struct ScheduleIndex {
  std::size_t optionLine = 0;    // the header of the [OPTION] section read; 0 when none
  std::size_t scheduleLine = 0;  // the header of the [Schedule] section read; 0 when none
  std::optional<Located> defEnabled;
  std::optional<Located> defScr;
  std::array<std::optional<Located>, 366> days;
};

struct Diagnosis {
  ScheduleIndex index;
  std::vector<Problem> problems;  // in line order; problems of no line first
};

// Every problem of the schedule that `store` holds:
// lines that are never read, values that are dead or unusable, and numbers that are not what
// they seem. Tests each named file once through `system`.
Diagnosis Diagnose(platform::System& system, const platform::MemIniFile& store);

}  // namespace check
