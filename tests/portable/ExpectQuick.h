// The linear-time tests' one measure: work on inputs of millions of bytes or lines that a
// quadratic mistake would take minutes over must be done within seconds, under the sanitizers too.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace testing_support {

inline void ExpectQuick(const char* what, const std::function<void()>& work) {
  SCOPED_TRACE(what);
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 3.0);
}

}  // namespace testing_support
