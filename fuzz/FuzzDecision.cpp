// libFuzzer target: the checker's year against its day, and against SaverPlan's own job on every
// day whose key the file holds, without the reports that make up most of fuzz_check's cost. So a
// fault on any day with an entry shows, not only on the one day the input picks. Each input is
// tried as it is and with each byte-order mark in front, the known trap of this reader, which
// random changes seldom put at the very start. Input as for fuzz_check (fuzzing::Input).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/MemorySystem.h"

namespace {

void Decide(const fuzzing::Input& input) {
  const analysis::Report report = fuzzing::CheckOf(input);
  fuzzing::ExpectYearAgreesWithTheDay(report);
  fuzzing::ExpectUtf16OnlyWhereNothingApplies(report);
  const std::vector<std::string>& keys = app::DayKeys();
  for (std::size_t day = 0; day < keys.size(); ++day)
    if (input.file.find(keys[day]) != std::string::npos)
      fuzzing::ExpectYearAgreesWithTheJob(report, input, day);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fuzzing::Input input = fuzzing::InputOf(data, size);
  Decide(input);
  for (std::string_view mark : fuzzing::kByteOrderMarks) Decide(fuzzing::WithMark(input, mark));
  return 0;
}
