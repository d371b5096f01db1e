// Try and take the message: the one way the tests look at a failure. Shared by the portable tests
// and the Wine tests.
#pragma once

#include <string>

namespace testing_support {

// The message of the failure of type FailureType that `action` raises; "<no failure>" when it
// raises none. A failure of another type passes on, and so fails the test.
template <class FailureType, class Action>
std::string FailureMessage(Action&& action) {
  try {
    action();
  } catch (const FailureType& failure) {
    return failure.Message();
  }
  return "<no failure>";
}

}  // namespace testing_support
