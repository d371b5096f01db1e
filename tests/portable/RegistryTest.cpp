#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// The one owner of a key opened through the System: moved twice, it closes the key once, where it
// was last moved to; a move onto an owner that holds a key closes that one first.
TEST(RegistryKey, MovedClosesOnceWhereItWasMovedTo) {
  FakeSystem system;
  system.policyKey.emplace();
  {
    RegistryKey last(system);
    {
      RegistryKey first(system);
      ASSERT_TRUE(first.Open(kCurrentUser, "Control Panel\\Desktop", kKeyRead));
      RegistryKey second(std::move(first));
      EXPECT_FALSE(first.Valid());
      ASSERT_TRUE(last.Open(kCurrentUser, "Software\\Policies\\Desktop", kKeyRead));
      last = std::move(second);  // closes the policy key it held
      EXPECT_FALSE(second.Valid());
      EXPECT_EQ(system.calls.back(), "RegCloseKey Policies");
    }
    EXPECT_EQ(last.Get(), FakeSystem::kDesktopKey);
    EXPECT_EQ(system.calls.back(), "RegCloseKey Policies") << "the owners moved from close nothing";
    RegistryKey& same = last;
    last = std::move(same);  // onto itself: the key stays open
    EXPECT_TRUE(last.Valid());
  }
  EXPECT_EQ(system.calls, (Calls{"RegOpenKeyExA HKCU Control Panel\\Desktop 0 0x20019",
                                 "RegOpenKeyExA HKCU Software\\Policies\\Desktop 0 0x20019",
                                 "RegCloseKey Policies", "RegCloseKey Desktop"}));
}

// A refused open closes what the owner held before and leaves it holding none.
TEST(RegistryKey, RefusedOpenHoldsNone) {
  FakeSystem system;
  RegistryKey key(system);
  ASSERT_TRUE(key.Open(kCurrentUser, "Control Panel\\Desktop", kKeyRead));
  system.keyMissing = true;
  EXPECT_FALSE(key.Open(kCurrentUser, "Control Panel\\Desktop", kKeyRead));
  EXPECT_FALSE(key.Valid());
  EXPECT_EQ(system.calls,
            (Calls{"RegOpenKeyExA HKCU Control Panel\\Desktop 0 0x20019", "RegCloseKey Desktop",
                   "RegOpenKeyExA HKCU Control Panel\\Desktop 0 0x20019"}));
}

}  // namespace
}  // namespace platform
