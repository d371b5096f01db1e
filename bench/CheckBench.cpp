// SaverPlanCheck's cost against one reading of the same schedule. One reading is what a run of
// SaverPlan pays for the text: taking the bytes (a copy, as ReadWholeFile hands them over) and
// indexing them in the reader. A check with /year runs the job (one reading), reads the text again
// for the diagnosis, indexes the year's keys in that same pass and tests each day once, so it
// should stay within a small multiple of one reading at any size.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/Check.h"
#include "bench/ScheduleText.h"
#include "platform/IniFile.h"
#include "tests/portable/FakeSystem.h"

namespace {

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

const std::string& Text(std::size_t bytes) {
  static std::string year;
  static std::string large;
  bench::ScheduleFacts facts;
  if (bytes == 0) {
    if (year.empty()) year = bench::YearScheduleText(facts);
    return year;
  }
  if (large.size() < bytes / 2) large = bench::LargeScheduleText(bytes, facts);
  return large;
}

void OneReading(benchmark::State& state) {
  const std::string& text = Text(static_cast<std::size_t>(state.range(0)));
  const platform::TextRules rules;
  for (auto _ : state) {
    const platform::MemIniFile store(text, rules);
    benchmark::DoNotOptimize(store.Sections().size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void Check(benchmark::State& state, bool year) {
  testing_support::FakeSystem system;
  system.files[kSchedule] = Text(static_cast<std::size_t>(state.range(0)));
  // The savers of the default and of 1231 exist; the others are tested and found missing.
  system.files["D:\\Savers\\Default Saver.scr"] = "";
  system.files["D:\\Savers\\Final Saver.scr"] = "";
  const std::size_t size = system.files[kSchedule].size();
  for (auto _ : state) {
    system.calls.clear();
    analysis::CheckRequest request;
    request.scheduleFile = kSchedule;
    request.date = {12, 31};
    request.year = year;
    const analysis::Report report = analysis::CheckSchedule(system, request);
    state.counters["problems"] = static_cast<double>(report.problems.size());
    if (report.year.size() != (year ? 366u : 0u) || report.day.entry == analysis::Choice::None) {
      state.SkipWithError("the check found no entry for 1231");
      break;
    }
    benchmark::DoNotOptimize(report.problems.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

BENCHMARK(OneReading)->Arg(0)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Check, day, false)->Arg(0)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Check, year, true)->Arg(0)->Arg(100'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
