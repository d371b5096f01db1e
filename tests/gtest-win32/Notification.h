// Forced into GoogleTest when it is built with GCC's win32 thread model (the one the shipped i686
// programs are built with), which has no std::mutex or std::condition_variable: GoogleTest's own
// Notification needs both. It serves only GoogleTest's thread helpers, which our tests never use.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  void Notify() { notified_ = true; }
  void WaitForNotification() {
    while (!notified_) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
