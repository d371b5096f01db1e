// The four settings' reads through the System seam: the policies that override them, read as the
// settings now are, and opened for reading only.
#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "analysis/Settings.h"

namespace analysis {
namespace {

using testing_support::FakeSystem;

TEST(ReadPolicies, EachSetValueInTheOrderOfTheSettingsReadWholeAndTextOnly) {
  FakeSystem system;
  system.policyKey.emplace();
  auto& values = *system.policyKey;
  values["SCRNSAVE.EXE"] = {platform::kRegSz, std::string("C:\\Policy\\Locked.scr\0", 21)};
  // It grew between the query for its size and the read: asked again, and read whole.
  values["ScreenSaveTimeOut"] = {platform::kRegSz, std::string("600000\0", 7), 3};
  values["ScreenSaveActive"] = {platform::kRegDword, std::string("\x01\x00\x00\x00", 4)};
  // REG_BINARY: no text, so no policy SaverPlanCheck could name.
  values["ScreenSaverIsSecure"] = {3, std::string("\x01\x00", 2)};

  const std::vector<Policy> policies = ReadPolicies(system);
  ASSERT_EQ(policies.size(), 3u);
  EXPECT_EQ(policies[0].setting, Setting::File);
  EXPECT_EQ(policies[0].value, "C:\\Policy\\Locked.scr");
  EXPECT_EQ(policies[1].setting, Setting::Timeout);
  EXPECT_EQ(policies[1].value, "600000");
  EXPECT_EQ(policies[2].setting, Setting::Active);
  EXPECT_EQ(policies[2].value, "1");
  EXPECT_EQ(system.CallsStartingWith("RegOpenKeyExA"),
            std::vector<std::string>{"RegOpenKeyExA HKCU Software\\Policies\\Microsoft\\Windows\\"
                                     "Control Panel\\Desktop 0 0x20019"});
  EXPECT_EQ(system.CallsStartingWith("RegCloseKey"),
            std::vector<std::string>{"RegCloseKey Policies"});
}

TEST(ReadPolicies, NoKeyNoPolicyAndNothingToClose) {
  FakeSystem system;
  EXPECT_TRUE(ReadPolicies(system).empty());
  EXPECT_TRUE(system.CallsStartingWith("RegQueryValueExA").empty());
  EXPECT_TRUE(system.CallsStartingWith("RegCloseKey").empty());
}

}  // namespace
}  // namespace analysis
