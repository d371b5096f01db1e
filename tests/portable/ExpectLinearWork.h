// The growth tests' one measure: the steps of work the code counts (platform/WorkCount.h) on inputs
// of growing size. Each size may take at most a little more than the last one's steps times the
// growth of the input, so a quadratic mistake fails at the small sizes, before the large input the
// test is there for, whatever else keeps the machine busy. Speed itself is the benchmarks' part.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/WorkCount.h"

namespace testing_support {

// Room for the work's constant part and nothing like a square: ten times the input may take 12.5
// times the steps, where a quadratic scan takes a hundred times.
inline constexpr double kGrowthMargin = 1.25;

// Runs `work` on the input of each size in `sizes` (ascending), which checks its own results, and
// holds the steps counted to linear growth from size to size. A build that counts nothing (the
// Windows builds) checks the results alone.
inline void ExpectLinearWork(const char* what, const std::vector<std::size_t>& sizes,
                             const std::function<void(std::size_t)>& work) {
  SCOPED_TRACE(what);
  std::size_t lastSize = 0;
  std::uint64_t lastSteps = 0;
  for (const std::size_t size : sizes) {
    ASSERT_GT(size, lastSize) << "sizes must grow";
    SCOPED_TRACE("size " + std::to_string(size));
    const bool failedBefore = ::testing::Test::HasFatalFailure();
    const std::uint64_t before = platform::WorkDone();
    work(size);
    const std::uint64_t steps = platform::WorkDone() - before;
    if (!failedBefore && ::testing::Test::HasFatalFailure()) return;  // the work's own check
    if (!platform::kWorkCounted) continue;
    ASSERT_GT(steps, 0u) << "no step counted: the work measured is not the work done";
    if (lastSize != 0) {
      const double allowed = kGrowthMargin * static_cast<double>(lastSteps) *
                             static_cast<double>(size) / static_cast<double>(lastSize);
      ASSERT_LE(static_cast<double>(steps), allowed)
          << steps << " steps for size " << size << " after " << lastSteps << " for size "
          << lastSize << ": the work grows faster than its input";
    }
    lastSize = size;
    lastSteps = steps;
  }
}

}  // namespace testing_support
