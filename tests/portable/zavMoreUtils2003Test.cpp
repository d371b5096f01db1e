#include "utils/zavMoreUtils2003.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailureMessage.h"
#include "FakeSystem.h"
#include "platform/Failure.h"

namespace utils {
namespace {

using testing_support::FakeSystem;
using Calls = std::vector<std::string>;

TEST(ShortScreenSaverPath, LongBaseNamesTakeTheShortForm) {
  struct Case {
    std::string fileName;
    bool shortForm;  // with an empty lead-byte set
  } cases[] = {
      {"D:\\WINDOWS\\system32\\logon.scr", false},
      {"D:\\Program Files\\My Savers\\Aquarium.scr", false},  // 8 bytes: unchanged
      {"D:\\Savers\\Aquariums.scr", true},                    // 9 bytes
      {"D:\\Savers\\sea.view.scr", false},                    // only the last '.' counts
      {"D:\\Savers\\Very.Long.Name.scr",
       true},                              // the base name ends at the last '.', not the first
      {"D:\\my.savers\\starfield", true},  // dots in folders never count
      {"D:\\my.savers\\stars", false},
      {"D:\\Savers\\.scr", false},                             // empty base name
      {"D:NIGHTSKYS.SCR", true},                               // ':' is a delimiter
      {"D:/savers/x.scr", true},                               // '/' is not: "/savers/x"
      {"\x88\x9F\x88\xA0\x88\xA1\x88\xA2\x88\xA3.scr", true},  // five double-byte characters
      {"aquarium", false},
      {"", false},
  };
  for (const Case& c : cases) {
    FakeSystem system;
    system.shortNames[c.fileName] = "SHORT~1.SCR";
    EXPECT_EQ(ShortScreenSaverPath(system, c.fileName), c.shortForm ? "SHORT~1.SCR" : c.fileName)
        << c.fileName;
    EXPECT_EQ(system.calls.size(), c.shortForm ? 1u : 0u) << c.fileName;
  }
}

TEST(ShortScreenSaverPath, SecondByteBackslashIsNoDelimiter) {
  // ABC, then three characters of code page 932 whose first holds 0x5C as its second byte.
  const std::string name = "D:\\ABC\x83\x5C\x83\x74\x83\x67.scr";
  FakeSystem system;
  system.shortNames[name] = "D:\\ABC~1.SCR";
  EXPECT_EQ(ShortScreenSaverPath(system, name), name);  // cut after 0x5C: base name of 4 bytes
  system.rules.leadBytes = platform::CodePage932LeadBytes();
  EXPECT_EQ(ShortScreenSaverPath(system, name), "D:\\ABC~1.SCR");  // 9 bytes
}

TEST(ShortScreenSaverPath, AsksWithABufferOfLengthPlusOne) {
  const std::string name = "D:\\Savers\\Aquariums.scr";  // 23 bytes
  FakeSystem system;
  system.shortNames[name] = name;  // no short names on the volume: as long as the name itself
  EXPECT_EQ(ShortScreenSaverPath(system, name), name);
  EXPECT_EQ(system.calls, Calls{"GetShortPathNameA D:\\Savers\\Aquariums.scr 24"});
}

TEST(ShortScreenSaverPath, NoShortFormGivesTheNameUnchanged) {
  const std::string name = "D:\\Savers\\Aquariums.scr";
  FakeSystem gone;  // GetShortPathNameA fails: the file is gone
  EXPECT_EQ(ShortScreenSaverPath(gone, name), name);
  FakeSystem tooLong;  // the short form would not fit the buffer
  tooLong.shortNames[name] = name + "X";
  EXPECT_EQ(ShortScreenSaverPath(tooLong, name), name);
}

TEST(SetScreenSaver, WritesBothValuesThenSetsBothParameters) {
  FakeSystem system;
  SetScreenSaver(system, "D:\\WINDOWS\\system32\\logon.scr", 255, -1, 255);
  EXPECT_EQ(system.calls,
            (Calls{
                "RegOpenKeyExA HKCU Control Panel\\Desktop 0 0xF003F",
                "RegSetValueExA Desktop SCRNSAVE.EXE 1 \"D:\\WINDOWS\\system32\\logon.scr\\0\" 30",
                "RegSetValueExA Desktop ScreenSaverIsSecure 1 \"255\\0\" 4",
                "RegCloseKey Desktop",
                "SystemParametersInfoA 15 4294967295 NULL 1",
                "SystemParametersInfoA 17 255 NULL 3",
            }));
}

TEST(SetScreenSaver, ShortFormIsAskedForAfterTheKeyIsOpen) {
  FakeSystem system;
  system.shortNames["D:\\Savers\\Aquariums.scr"] = "D:\\Savers\\AQUARI~1.SCR";
  SetScreenSaver(system, "D:\\Savers\\Aquariums.scr", 0, 600, 0);
  EXPECT_EQ(system.calls,
            (Calls{
                "RegOpenKeyExA HKCU Control Panel\\Desktop 0 0xF003F",
                "GetShortPathNameA D:\\Savers\\Aquariums.scr 24",
                "RegSetValueExA Desktop SCRNSAVE.EXE 1 \"D:\\Savers\\AQUARI~1.SCR\\0\" 23",
                "RegSetValueExA Desktop ScreenSaverIsSecure 1 \"0\\0\" 2",
                "RegCloseKey Desktop",
                "SystemParametersInfoA 15 600 NULL 1",
                "SystemParametersInfoA 17 0 NULL 3",
            }));
}

// The message of the failure SetScreenSaver raises on `system`.
std::string FailureOf(FakeSystem& system) {
  return testing_support::FailureMessage<platform::ERegistryException>(
      [&] { SetScreenSaver(system, "a.scr", 1, 600, 1); });
}

TEST(SetScreenSaver, RefusedFirstWriteStopsEverything) {
  FakeSystem system;
  system.refusedValues = {"SCRNSAVE.EXE"};
  EXPECT_EQ(FailureOf(system), "'SCRNSAVE.EXE' の設定に失敗しました");
  EXPECT_EQ(system.calls, (Calls{
                              "RegOpenKeyExA HKCU Control Panel\\Desktop 0 0xF003F",
                              "RegSetValueExA Desktop SCRNSAVE.EXE 1 \"a.scr\\0\" 6",
                              "RegCloseKey Desktop",
                          }));
  EXPECT_TRUE(system.registry.empty());
}

TEST(SetScreenSaver, RefusedSecondWriteKeepsTheFirst) {
  FakeSystem system;
  system.refusedValues = {"ScreenSaverIsSecure"};
  EXPECT_EQ(FailureOf(system), "'ScreenSaverIsSecure' の設定に失敗しました");
  EXPECT_EQ(system.CallsStartingWith("RegCloseKey"), Calls{"RegCloseKey Desktop"});
  EXPECT_TRUE(system.CallsStartingWith("SystemParametersInfoA").empty());
  EXPECT_EQ(system.registry, (std::map<std::string, std::string>{{"SCRNSAVE.EXE", "a.scr"}}));
}

TEST(SetScreenSaver, RefusedOpenFailsOnTheFirstWriteWithANullKey) {
  FakeSystem system;
  system.keyMissing = true;
  EXPECT_EQ(FailureOf(system), "'SCRNSAVE.EXE' の設定に失敗しました");
  EXPECT_EQ(system.calls, (Calls{
                              "RegOpenKeyExA HKCU Control Panel\\Desktop 0 0xF003F",
                              "RegSetValueExA null SCRNSAVE.EXE 1 \"a.scr\\0\" 6",
                          }));  // nothing to close, nothing created
  EXPECT_TRUE(system.registry.empty());
}

}  // namespace
}  // namespace utils
