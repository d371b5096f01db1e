// SaverPlanEdit's model on a year's schedule (an entry for each of the 366 days): one field edit,
// as one keystroke in the minutes box makes it, and the refresh behind it (the document saved, the
// schedule parsed once for the index and the check, the checker's year and findings). The figure
// asked: under 16 ms, one frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Calendar.h"
#include "bench/ScheduleText.h"
#include "edit/EditorModel.h"
#include "fuzz/MemorySystem.h"

namespace {

std::optional<std::string> Ascii(std::string_view utf8) {
  return std::string(utf8);
}

const std::string& YearText() {
  static const std::string text = [] {
    bench::ScheduleFacts facts;
    return bench::YearScheduleText(facts);
  }();
  return text;
}

void EditFieldAndRefresh(benchmark::State& state) {
  fuzzing::MemorySystem system(YearText());
  edit::EditorModel model(system, fuzzing::MemorySystem::kSchedule, Ascii, *app::DayOfKey("0704"));
  if (model.Open(YearText())) {
    state.SkipWithError("the schedule did not open");
    return;
  }
  if (model.Report().year.size() != app::kYearDays) {
    state.SkipWithError("no year planned");
    return;
  }
  std::int32_t minutes = 0;
  for (auto _ : state) {
    minutes = minutes % 60 + 1;  // a new value each time, so that each edit changes the day
    const edit::EditOutcome outcome = model.EditSelection(edit::FieldEdit::Seconds(minutes * 60));
    if (outcome.failure || outcome.changed != 1) state.SkipWithError("the edit changed nothing");
    benchmark::DoNotOptimize(model.Findings().data());
  }
}
BENCHMARK(EditFieldAndRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
