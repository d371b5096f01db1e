// Steps of work, counted so that tests can check that the work on an input grows no faster than the
// input, whatever else keeps the machine busy. Only the builds that ship nothing count (the native
// presets define SAVERPLAN_COUNT_WORK); in every other build CountWork is nothing at all.
#pragma once

#include <cstdint>

namespace platform {

#ifdef SAVERPLAN_COUNT_WORK
inline constexpr bool kWorkCounted = true;
// One count per thread: work done at the same time on another thread never counts.
inline thread_local std::uint64_t workDone = 0;
inline void CountWork(std::uint64_t steps = 1) {
  workDone += steps;
}
inline std::uint64_t WorkDone() {
  return workDone;
}
#else
inline constexpr bool kWorkCounted = false;
inline void CountWork(std::uint64_t = 1) {}
inline std::uint64_t WorkDone() {
  return 0;
}
#endif

}  // namespace platform
