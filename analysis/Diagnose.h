// Reading a schedule as SaverPlan reads it, and saying what it silently passes over: every
// problem with its line, and where the values a run looks up stand.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Plan.h"
#include "analysis/ProblemKinds.h"
#include "app/Calendar.h"
#include "app/CommaList.h"
#include "platform/IniFile.h"
#include "platform/System.h"

namespace analysis {

// What the entry test makes of one value, with the reason SaverPlan never says.
struct EntryVerdict {
  bool usable = false;
  ProblemKind kind = ProblemKind::EmptyValue;  // when unusable: EmptyValue, TooFewItems,
                                               // FileNotFound, FileIsFolder or FileTooOld
  EntryFault fault;                            // why it is unusable; none when usable
  app::ItemList items;
};

// The entry test of LoadSchedule on `value`, told: empty, too few items, or item 0 failing the
// file test (not found, a folder, last written before 1980).
EntryVerdict ExamineEntry(platform::System& system, std::string_view value);

// Where a value that a run may look up stands.
using Located = platform::MemIniFile::Found;

// The values a run reads, as the reader's own lookup finds them. `days` follows app::DayKeys().
struct ScheduleIndex {
  std::size_t optionLine = 0;    // the header of the [OPTION] section read; 0 when none
  std::size_t scheduleLine = 0;  // the header of the [Schedule] section read; 0 when none
  std::optional<Located> defEnabled;
  std::optional<Located> defScr;
  std::array<std::optional<Located>, app::kYearDays> days;
};

// Looks up every value a run of any day reads, with MemIniFile's Find: one pass over each section.
ScheduleIndex IndexSchedule(const platform::MemIniFile& store);

// What a diagnosis finds, each list in line order (findings of no line first).
struct Diagnosis {
  std::vector<Finding> problems;
  std::vector<Finding> warnings;  // values SaverPlan accepts that are likely not meant
};

// Every problem of the schedule that `store` holds: lines that are never read, values that are
// dead or unusable, and numbers that are not what they seem; each mistake once, with the lines it
// spoils, and with the date key of the day its line sets. `index` is IndexSchedule(store). Tests
// each named file once through `system`.
Diagnosis Diagnose(platform::System& system, const platform::MemIniFile& store,
                   const ScheduleIndex& index);

}  // namespace analysis
