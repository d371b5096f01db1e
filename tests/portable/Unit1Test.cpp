#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailureMessage.h"
#include "FakeSystem.h"
#include "platform/Failure.h"

namespace app {

// Reads the private fields of the form.
struct TForm1Probe {
  static const std::string& Month(const TForm1& f) { return f.MonthText; }
  static const std::string& Day(const TForm1& f) { return f.DayText; }
  static const ScreenSaverEntry& Dated(const TForm1& f) { return f.DatedEntry; }
  static const ScreenSaverEntry& Default(const TForm1& f) { return f.DefaultEntry; }
  static int DatedValid(const TForm1& f) { return f.DatedValid; }
  static int DefaultUsable(const TForm1& f) { return f.DefaultUsable; }
  static void SetFlags(TForm1& f, int dated, int usable) {
    f.DatedValid = static_cast<std::uint8_t>(dated);
    f.DefaultUsable = static_cast<std::uint8_t>(usable);
  }
  static void Load(TForm1& f, const char* month, const char* day) {
    f.MonthText = month;
    f.DayText = day;
    f.LoadSchedule();
  }
};

namespace {

using testing_support::FakeSystem;
using Calls = std::vector<std::string>;
using P = TForm1Probe;

constexpr char kSchedulePath[] = "D:\\Tools\\Schedule.txt";

class ClosingHost : public platform::FormHost {
 public:
  void CloseForm(platform::Form&) override { ++closes; }
  int closes = 0;
};

// The form on a fake system whose executable lies in D:\Tools, with three savers on disk.
class Form1Test : public ::testing::Test {
 protected:
  Form1Test() {
    system.files["D:\\Savers\\Plain.scr"] = "";
    system.files["D:\\Savers\\Snow.scr"] = "";
    system.files["D:\\Savers\\New Year.scr"] = "";
    form.SetHost(&host);
  }
  void Schedule(const std::string& text) { system.files[kSchedulePath] = text; }
  Calls Written() const {
    Calls written = system.CallsStartingWith("RegSetValueExA");
    for (const std::string& call : system.CallsStartingWith("SystemParametersInfoA"))
      written.push_back(call);
    return written;
  }

  FakeSystem system;
  ClosingHost host;
  TForm1 form{system};
};

const char kExample[] =
    "; screen savers by the calendar\r\n"
    "[OPTION]\r\n"
    "DefEnabled=1\r\n"
    "DefScr=D:\\Savers\\Plain.scr,600,1,0\r\n"
    "\r\n"
    "[Schedule]\r\n"
    "0101=\"D:\\Savers\\New Year.scr\",300,2,1\r\n"  // on/off and secure differ
    "1225 = D:\\Savers\\Snow.scr, 900, 1, 0\r\n";

TEST_F(Form1Test, StartsWithTheStoredDesignAndCreateMakesItBorderlessAndEmpty) {
  EXPECT_EQ(Form1, &form);
  EXPECT_EQ(form.Width, 870);
  EXPECT_EQ(form.Height, 640);
  EXPECT_EQ(P::DatedValid(form), 0);
  EXPECT_EQ(P::DefaultUsable(form), 0);
  form.DoCreate();
  EXPECT_EQ(form.BorderStyle, platform::TBorderStyle::None);
  EXPECT_EQ(form.Width, 0);
  EXPECT_EQ(form.Height, 0);
  EXPECT_TRUE(system.calls.empty());
}

TEST_F(Form1Test, TodaysEntryWinsOverTheDefault) {
  Schedule(kExample);
  system.today = {1, 1};
  form.DoActivate();
  EXPECT_EQ(Written(),
            (Calls{
                "RegSetValueExA Desktop SCRNSAVE.EXE 1 \"D:\\Savers\\New Year.scr\\0\" 23",
                "RegSetValueExA Desktop ScreenSaverIsSecure 1 \"1\\0\" 2",
                "SystemParametersInfoA 15 300 NULL 1",
                "SystemParametersInfoA 17 2 NULL 3",
            }));
  EXPECT_EQ(host.closes, 1);
}

TEST_F(Form1Test, DefaultAppliesWhenTodayHasNoEntry) {
  Schedule(kExample);
  system.today = {7, 4};
  form.DoActivate();
  EXPECT_EQ(Written(), (Calls{
                           "RegSetValueExA Desktop SCRNSAVE.EXE 1 \"D:\\Savers\\Plain.scr\\0\" 20",
                           "RegSetValueExA Desktop ScreenSaverIsSecure 1 \"0\\0\" 2",
                           "SystemParametersInfoA 15 600 NULL 1",
                           "SystemParametersInfoA 17 1 NULL 3",
                       }));
  EXPECT_EQ(P::Month(form), "07");
  EXPECT_EQ(P::Day(form), "04");
  EXPECT_EQ(system.CallsStartingWith("GetLocalTime").size(), 1u);
  EXPECT_EQ(host.closes, 1);
}

TEST_F(Form1Test, NothingUsableWritesNothingAndStillCloses) {
  struct Case {
    const char* name;
    const char* schedule;  // nullptr: no Schedule.txt
  } cases[] = {
      {"no file", nullptr},
      {"empty file", ""},
      {"default disabled", "[OPTION]\nDefEnabled=0\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n"},
      {"default missing file", "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Gone.scr,600,1,0\n"},
      {"keys before any header", "DefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n"},
      {"comment after the flag",
       "[OPTION]\nDefEnabled=1 ;on\nDefScr=D:\\Savers\\Plain.scr,1,1,0\n"},
  };
  for (const Case& c : cases) {
    FakeSystem fresh;
    fresh.files["D:\\Savers\\Plain.scr"] = "";
    if (c.schedule) fresh.files[kSchedulePath] = c.schedule;
    ClosingHost closing;
    TForm1 f(fresh);
    f.SetHost(&closing);
    f.DoActivate();
    EXPECT_TRUE(fresh.CallsStartingWith("Reg").empty()) << c.name;
    EXPECT_TRUE(fresh.CallsStartingWith("SystemParametersInfoA").empty()) << c.name;
    EXPECT_EQ(closing.closes, 1) << c.name;
  }
}

TEST_F(Form1Test, DateKeysHaveTwoDigitsEach) {
  struct Case {
    int month, day;
    const char* key;
  } cases[] = {{1, 1, "0101"}, {7, 4, "0704"}, {12, 31, "1231"}, {2, 29, "0229"}, {10, 9, "1009"}};
  for (const Case& c : cases) {
    Schedule(std::string("[Schedule]\n704=D:\\Savers\\Plain.scr,1,1,1\n") + c.key +
             "=D:\\Savers\\Snow.scr,2,2,2\n");
    system.today = {c.month, c.day};
    system.calls.clear();
    TForm1 f(system);
    f.SetHost(&host);
    f.DoActivate();
    EXPECT_EQ(P::DatedValid(f), 1) << c.key;
    EXPECT_EQ(P::Dated(f).FileName, "D:\\Savers\\Snow.scr") << c.key;
    EXPECT_EQ(P::Month(f) + P::Day(f), c.key);
  }
}

TEST_F(Form1Test, LoadScheduleFillsOnlyEntriesThatPass) {
  Schedule(
      "[OPTION]\nDefScr=D:\\Savers\\Plain.scr,$10,257,-1,extra\n"
      "[Schedule]\n0704=D:\\Savers\\Snow.scr,600,1\n");
  P::SetFlags(form, 1, 1);
  P::Load(form, "07", "04");
  // The default entry passes and is filled although DefEnabled is missing.
  EXPECT_EQ(P::DefaultUsable(form), 0);
  EXPECT_EQ(P::Default(form).FileName, "D:\\Savers\\Plain.scr");
  EXPECT_EQ(P::Default(form).Timeout, 16);
  EXPECT_EQ(P::Default(form).Active, 1);
  EXPECT_EQ(P::Default(form).Secure, 255);
  // Today's entry has three items: unusable, and its settings stay as they were.
  EXPECT_EQ(P::DatedValid(form), 0);
  EXPECT_EQ(P::Dated(form).FileName, "");
}

TEST_F(Form1Test, FailedEntryKeepsEarlierSettingsAndDatedValidIsNeverSet) {
  Schedule("[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,1,2,3\n");
  P::SetFlags(form, 1, 1);
  P::Load(form, "07", "04");
  EXPECT_EQ(P::DefaultUsable(form), 1);
  EXPECT_EQ(P::DatedValid(form), 0);

  Schedule(
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Gone.scr,9,9,9\n[Schedule]\n0704=D:"
      "\\Savers\\Snow.scr,,x,\n");
  P::SetFlags(form, 0, 1);
  P::Load(form, "07", "04");
  EXPECT_EQ(P::DefaultUsable(form), 0);  // cleared by the failed default entry
  EXPECT_EQ(P::Default(form).FileName, "D:\\Savers\\Plain.scr");
  EXPECT_EQ(P::Default(form).Timeout, 1);
  EXPECT_EQ(P::DatedValid(form), 0);  // today's entry passes, but the flag is not set again
  EXPECT_EQ(P::Dated(form).FileName, "D:\\Savers\\Snow.scr");
  EXPECT_EQ(P::Dated(form).Timeout, 3000);
  EXPECT_EQ(P::Dated(form).Active, 0);
  EXPECT_EQ(P::Dated(form).Secure, 0);
}

TEST_F(Form1Test, UnusableTextsAreRejectedInOrder) {
  struct Case {
    const char* value;
    Calls fileTests;  // the file tests after the schedule's own
  } cases[] = {
      {"", {}},
      {"D:\\Savers\\Plain.scr,600,1", {}},
      {"\"D:\\Savers\\Plain.scr,600,1,0\"", {}},  // quoted as a whole: one item
      {"D:\\Savers\\Gone.scr,600,1,0", {"FileTest D:\\Savers\\Gone.scr"}},
      {",600,1,0", {"FileTest "}},
  };
  for (const Case& c : cases) {
    Schedule(std::string("[OPTION]\nDefEnabled=1\nDefScr=") + c.value + "\n");
    system.calls.clear();
    P::SetFlags(form, 1, 1);
    P::Load(form, "07", "04");
    EXPECT_EQ(P::DefaultUsable(form), 0) << c.value;
    Calls expected = {"FileTest D:\\Tools\\Schedule.txt", "ReadWholeFile D:\\Tools\\Schedule.txt"};
    expected.insert(expected.end(), c.fileTests.begin(), c.fileTests.end());
    EXPECT_EQ(system.calls, expected) << c.value;
  }
}

TEST_F(Form1Test, OpenFailureChangesNothing) {
  system.locked.insert(kSchedulePath);
  P::SetFlags(form, 1, 1);
  EXPECT_EQ(
      testing_support::FailureMessage<platform::EFOpenError>([&] { P::Load(form, "07", "04"); }),
      "ファイル D:\\Tools\\Schedule.txt は開けません");
  EXPECT_EQ(P::DatedValid(form), 1);
  EXPECT_EQ(P::DefaultUsable(form), 1);
  EXPECT_EQ(system.calls,
            (Calls{"FileTest D:\\Tools\\Schedule.txt", "ReadWholeFile D:\\Tools\\Schedule.txt"}));
}

TEST_F(Form1Test, FailureInActivateLeavesTheFormOpen) {
  Schedule(kExample);
  system.refusedValues = {"ScreenSaverIsSecure"};
  EXPECT_THROW(form.DoActivate(), platform::ERegistryException);
  EXPECT_EQ(host.closes, 0);
}

TEST_F(Form1Test, ScheduleLiesBesideTheExecutable) {
  struct Case {
    const char* module;
    const char* schedule;
    bool codePage932;
  } cases[] = {
      {"D:\\Tools\\SaverPlan.exe", "D:\\Tools\\Schedule.txt", false},
      {"Z:\\tmp\\\x95\x5C\\SaverPlan.exe", "Z:\\tmp\\\x95\x5C\\Schedule.txt", true},
      {"C:SaverPlan.exe", "C:Schedule.txt", false},
      {"SaverPlan.exe", "Schedule.txt", false},
  };
  for (const Case& c : cases) {
    system.modulePath = c.module;
    system.rules.leadBytes =
        c.codePage932 ? platform::CodePage932LeadBytes() : platform::LeadByteSet{};
    system.calls.clear();
    P::Load(form, "07", "04");
    EXPECT_EQ(system.calls.front(), std::string("FileTest ") + c.schedule) << c.module;
  }
}

}  // namespace
}  // namespace app
