// libFuzzer target: SaverPlanCheck over any schedule, every report included. Input: the first byte
// picks the code page, it and the next the day, the rest is the file (fuzzing::Input). Files whose
// names end in ".scr" exist. The check must not crash, its day must agree with the same day of its
// year, a utf16 problem only where nothing applies, and every report must be made.
// FuzzDecision.cpp runs the same check without the reports, several times faster, for the
// agreement alone.
#include <cstddef>
#include <cstdint>

#include "check/Report.h"
#include "check/YearPage.h"
#include "check/YearText.h"
#include "fuzz/MemorySystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const analysis::Report report = fuzzing::CheckOf(fuzzing::InputOf(data, size));
  fuzzing::ExpectYearAgreesWithTheDay(report);
  fuzzing::ExpectUtf16OnlyWhereNothingApplies(report);
  if (report.problems.empty() || report.problems.front().kind != analysis::ProblemKind::Policy)
    __builtin_trap();
  for (const words::Lang lang : {words::Lang::En, words::Lang::Ja}) {
    (void)check::ReportText(lang, report);
    (void)check::ReportJson(lang, report);
    (void)check::YearTextOf(lang, report);
    (void)check::YearPageOf(lang, report);
  }
  return 0;
}
