// SaverPlanEdit's document on a year's schedule: saving it after all 366 days are set, opening it,
// and the whole of open, set every day, save; on an empty file, where every day is a new line;
// and on about 1 MB and 10 MB of the same content, where the cost per byte should stay the same.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/Calendar.h"
#include "bench/ScheduleText.h"
#include "edit/ScheduleDocument.h"

namespace {

const platform::TextRules kRules;

std::optional<std::string> Ascii(std::string_view utf8) {
  return std::string(utf8);
}

edit::ScheduleDocument Open(const std::string& text, benchmark::State& state) {
  edit::OpenResult opened = edit::ScheduleDocument::Open(text, kRules, Ascii);
  if (!opened.document) {
    state.SkipWithError("the schedule did not open");
    std::exit(1);  // no document to time
  }
  return std::move(*opened.document);
}

void SetAllDays(edit::ScheduleDocument& doc, benchmark::State& state) {
  const app::ScreenSaverEntry entry{"D:\\Savers\\New Year.scr", 900, 1, 1};
  for (const std::string& key : app::DayKeys())
    if (doc.SetDay(key, entry)) state.SkipWithError("a day was refused");
}

const std::string& YearText() {
  static const std::string text = [] {
    bench::ScheduleFacts facts;
    return bench::YearScheduleText(facts);
  }();
  return text;
}

const std::string& LargeText(std::size_t bytes) {
  static std::map<std::size_t, std::string> made;
  auto& text = made[bytes];
  if (text.empty()) {
    bench::ScheduleFacts facts;
    text = bench::LargeScheduleText(bytes, facts);
  }
  return text;
}

// The figure asked of the editor: saving a year's schedule with every day set, under 50 ms.
void SaveYear(benchmark::State& state) {
  edit::ScheduleDocument doc = Open(YearText(), state);
  SetAllDays(doc, state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string saved = doc.Save();
    bytes += saved.size();
    benchmark::DoNotOptimize(saved.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(SaveYear)->Unit(benchmark::kMicrosecond);

void OpenYear(benchmark::State& state) {
  for (auto _ : state) {
    edit::ScheduleDocument doc = Open(YearText(), state);
    benchmark::DoNotOptimize(&doc);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(YearText().size()));
}
BENCHMARK(OpenYear)->Unit(benchmark::kMicrosecond);

// Open, set all 366 days one by one (each replaces a line in place), save.
void OpenSetAllDaysSave(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    edit::ScheduleDocument doc = Open(text, state);
    SetAllDays(doc, state);
    const std::string saved = doc.Save();
    benchmark::DoNotOptimize(saved.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(OpenSetAllDaysSave, year, YearText())->Unit(benchmark::kMicrosecond);
// Every day a new line, placed in date order.
BENCHMARK_CAPTURE(OpenSetAllDaysSave, empty, std::string())->Unit(benchmark::kMicrosecond);

void OpenSetAllDaysSaveLarge(benchmark::State& state) {
  OpenSetAllDaysSave(state, LargeText(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(OpenSetAllDaysSaveLarge)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
