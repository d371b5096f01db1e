// libFuzzer target: the checker's year against its day, and against SaverPlan's own job on every
// day whose key the file holds, without the reports that make up most of fuzz_check's cost. So a
// fault on any day with an entry shows, not only on the one day the first byte picks. Input as
// for fuzz_check: the first byte picks the code page and the day, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/MemorySystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const check::Report report = fuzzing::CheckOf(data, size);
  fuzzing::ExpectYearAgreesWithTheDay(report);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string>& keys = check::LeapYearKeys();
  for (std::size_t day = 0; day < keys.size(); ++day)
    if (text.find(keys[day]) != std::string_view::npos)
      fuzzing::ExpectYearAgreesWithTheJob(report, data, size, day);
  return 0;
}
