#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSystem.h"

namespace platform {
namespace {

using testing_support::FakeSystem;
using Calls = std::vector<std::string>;

TEST(TRegistry, OpenKeySaysWhetherItOpenedAndAnOpenKeyIsClosedOnce) {
  struct Case {
    bool keyMissing;
    bool opened;
    Calls calls;
  } cases[] = {
      {false, true, {"RegOpenKeyExA HKCU Control Panel\\Desktop 0 0xF003F", "RegCloseKey Desktop"}},
      {true, false, {"RegOpenKeyExA HKCU Control Panel\\Desktop 0 0xF003F"}},  // nothing to close
  };
  for (const Case& c : cases) {
    FakeSystem system;
    system.keyMissing = c.keyMissing;
    {
      TRegistry registry(system, kCurrentUser);
      EXPECT_EQ(registry.OpenKey("Control Panel\\Desktop"), c.opened) << c.keyMissing;
    }
    EXPECT_EQ(system.calls, c.calls) << c.keyMissing;
  }
}

}  // namespace
}  // namespace platform
