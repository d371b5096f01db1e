// Deterministic schedule files for the benchmarks: a leap year's schedule, and the same kind of
// content scaled up to any size. The text goes to a sink in pieces, so a large file can be written
// to disk without ever being held in memory whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bench {

// One entry as a run must read it: the saver file and the three numbers behind it.
struct EntryFields {
  std::string file;
  std::int32_t timeout = 0;
  std::int32_t active = 0;
  std::int32_t secure = 0;
};

// What a generated file holds, so a run over it can be checked.
struct ScheduleFacts {
  std::size_t bytes = 0;
  std::size_t lineBreaks = 0;  // counted as the lines are written, not by scanning the text
  std::string dateKey;         // the [Schedule] key a run looks up
  EntryFields dated;           // the value of its last entry
  EntryFields fallback;        // the value of [OPTION] DefScr
};

using Sink = std::function<void(std::string_view)>;

// [OPTION] with DefEnabled and DefScr, then [Schedule] with the 366 dates 0101..1231, CRLF line
// breaks, month comments and blank lines. The key looked up is the year's last, 1231.
ScheduleFacts WriteYearSchedule(const Sink& sink);

// About `targetBytes` (within one year's block) of the same content: [OPTION] first, archived
// years in sections of their own making up about half, then one [Schedule] section, the last and
// biggest, with year after year of dates and, at its very end, the entry that counts for 1231.
ScheduleFacts WriteLargeSchedule(std::size_t targetBytes, const Sink& sink);

// The whole text in one string, for the in-memory benchmarks.
std::string YearScheduleText(ScheduleFacts& facts);
std::string LargeScheduleText(std::size_t targetBytes, ScheduleFacts& facts);

}  // namespace bench
