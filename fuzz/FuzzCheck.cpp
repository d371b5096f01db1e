// libFuzzer target: SaverPlanCheck over any schedule, every report included. The first byte picks
// the code page (odd: 932) and the day; the rest is the file. Files whose names end in ".scr"
// exist. The check must not crash, its day must agree with the same day of its year, and every
// report must be made. FuzzDecision.cpp runs the same check without the reports, several times
// faster, for the agreement alone.
#include <cstddef>
#include <cstdint>

#include "check/Report.h"
#include "check/YearPage.h"
#include "check/YearText.h"
#include "fuzz/MemorySystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const check::Report report = fuzzing::CheckOf(data, size);
  fuzzing::ExpectYearAgreesWithTheDay(report);
  if (report.problems.empty() || report.problems.front().kind != "policy") __builtin_trap();
  (void)check::ReportText(report);
  (void)check::ReportJson(report);
  (void)check::YearTextOf(report);
  (void)check::YearPageOf(report);
  return 0;
}
