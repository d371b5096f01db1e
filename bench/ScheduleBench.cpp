// What one run does with Schedule.txt's text, timed: index the sections, look up DefEnabled,
// DefScr and the date's entry, split the entries found and convert their numbers. Measured against
// a floor of one memchr pass for line breaks over the same bytes.
//
// Copy of the text: MemIniFile takes ownership of its string, so every iteration needs a fresh
// one. The copy is made before the clock starts and the store is freed after it stops (manual
// time), for every size and for the floor alike. The program itself copies nothing here: it moves
// the string it read into the store. The floor gets its fresh copy the same way, so both read
// bytes that were just written, in the same cache state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/CommaList.h"
#include "app/Numbers.h"
#include "bench/ScheduleText.h"
#include "platform/AnsiText.h"
#include "platform/IniFile.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Size { Year, TenMB, HundredMB };

struct Input {
  std::string text;
  bench::ScheduleFacts facts;
};

Input MakeYear() {
  Input input;
  input.text = bench::YearScheduleText(input.facts);
  return input;
}

Input MakeLarge(std::size_t bytes) {
  Input input;
  input.text = bench::LargeScheduleText(bytes, input.facts);
  return input;
}

// Each input is made on first use and kept: making 100 MB takes longer than reading it, and only
// the sizes a filter selects are made at all.
const Input& InputOf(Size size) {
  if (size == Size::Year) {
    static const Input year = MakeYear();
    return year;
  }
  if (size == Size::TenMB) {
    static const Input ten = MakeLarge(10'000'000);
    return ten;
  }
  static const Input hundred = MakeLarge(100'000'000);
  return hundred;
}

const platform::TextRules& Rules() {
  static const platform::TextRules rules;  // ASCII upper-casing, no lead bytes
  return rules;
}

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

struct Entry {
  bool found = false;
  std::string file;
  std::int32_t timeout = 0;
  std::int32_t active = 0;
  std::int32_t secure = 0;
};

// The program's entry test without its file test, which is a system call and no text work.
void TakeEntry(const std::string& value, app::ItemList& items, Entry& entry) {
  if (value.empty()) return;
  app::SplitCommaList(Rules().leadBytes, value, items);
  if (items.size() < 4) return;
  entry.found = true;
  entry.file = items[0];
  entry.timeout = app::NumberOrDefault(items[1], 3000);
  entry.active = app::NumberOrDefault(items[2], 0);
  entry.secure = app::NumberOrDefault(items[3], 0);
}

struct Outcome {
  bool defaultOn = false;
  Entry fallback;
  Entry dated;
};

void Lookups(const platform::MemIniFile& schedule, const std::string& dateKey, app::ItemList& items,
             Outcome& outcome) {
  outcome.defaultOn = app::FlagFromText(schedule.ReadString("OPTION", "DefEnabled", ""));
  TakeEntry(schedule.ReadString("OPTION", "DefScr", ""), items, outcome.fallback);
  TakeEntry(schedule.ReadString("Schedule", dateKey, ""), items, outcome.dated);
}

bool Same(const Entry& got, const bench::EntryFields& want) {
  return got.found && got.file == want.file && got.timeout == want.timeout &&
         got.active == want.active && got.secure == want.secure;
}

void SetSizeCounters(benchmark::State& state, const Input& input) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.text.size()));
  state.counters["file_bytes"] = static_cast<double>(input.text.size());
}

void ProgramRun(benchmark::State& state, Size size) {
  const Input& input = InputOf(size);
  app::ItemList items;
  double parseSeconds = 0;
  double lookupSeconds = 0;
  for (auto _ : state) {
    std::string text = input.text;  // untimed: see the top of the file
    const Clock::time_point start = Clock::now();
    auto schedule = std::make_unique<platform::MemIniFile>(std::move(text), Rules());
    const Clock::time_point parsed = Clock::now();
    Outcome outcome;
    Lookups(*schedule, input.facts.dateKey, items, outcome);
    const Clock::time_point done = Clock::now();
    state.SetIterationTime(Seconds(done - start));
    parseSeconds += Seconds(parsed - start);
    lookupSeconds += Seconds(done - parsed);
    schedule.reset();

    if (!outcome.defaultOn || !Same(outcome.fallback, input.facts.fallback) ||
        !Same(outcome.dated, input.facts.dated)) {
      state.SkipWithError("the lookups gave other values than the generated file holds");
      break;
    }
  }
  SetSizeCounters(state, input);
  state.counters["parse_ms"] =
      benchmark::Counter(parseSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["lookups_ms"] =
      benchmark::Counter(lookupSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

std::size_t CountLineBreaks(std::string_view text) {
  std::size_t count = 0;
  const char* pos = text.data();
  const char* const end = pos + text.size();
  while (const void* hit = std::memchr(pos, '\n', static_cast<std::size_t>(end - pos))) {
    ++count;
    pos = static_cast<const char*>(hit) + 1;
  }
  return count;
}

// The least any line-by-line reader pays: one pass over the bytes finding each line break.
void LineScanFloor(benchmark::State& state, Size size) {
  const Input& input = InputOf(size);
  for (auto _ : state) {
    std::string text = input.text;  // untimed, as for the program run
    const Clock::time_point start = Clock::now();
    std::size_t count = CountLineBreaks(text);
    benchmark::DoNotOptimize(count);
    const Clock::time_point done = Clock::now();
    state.SetIterationTime(Seconds(done - start));

    if (count != input.facts.lineBreaks) {
      state.SkipWithError("the scan counted other line breaks than the generator wrote");
      break;
    }
  }
  SetSizeCounters(state, input);
}

BENCHMARK_CAPTURE(ProgramRun, year, Size::Year)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LineScanFloor, year, Size::Year)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProgramRun, 10MB, Size::TenMB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineScanFloor, 10MB, Size::TenMB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramRun, 100MB, Size::HundredMB)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineScanFloor, 100MB, Size::HundredMB)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
