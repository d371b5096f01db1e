// Is the schedule in effect: the settings as they stand, read through the seam and nothing
// written; compared with what SaverPlan's job writes, in the form Windows keeps; the likely
// reasons in order; the task's history as the reports show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cp932.h"
#include "FakeSystem.h"
#include "analysis/Check.h"
#include "analysis/Effect.h"
#include "analysis/RealInputs.h"
#include "analysis/RecordingSystem.h"
#include "analysis/TaskTime.h"
#include "app/Unit1.h"
#include "check/Report.h"
#include "platform/TextEncoding.h"
#include "words/Settings.h"
#include "words/Status.h"
#include "words/Words.h"

namespace analysis {
namespace {

using platform::LocalTime;
using testing_support::FakeSystem;

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";
// 25 December: Snow.scr, 900 seconds, on, not secure. Any other day: Plain.scr by default.
constexpr char kSchedule1225[] =
    "[OPTION]\r\nDefEnabled=1\r\nDefScr=D:\\Savers\\Plain.scr,600,1,0\r\n"
    "[Schedule]\r\n1225=D:\\Savers\\Snow.scr,900,5,0\r\n";
constexpr LocalTime kChristmasNoon{2024, 12, 25, 12, 0, 0};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The settings as the fake system keeps them after SaverPlan's job ran on `date`.
void RunTheJob(FakeSystem& system, platform::LocalDate date) {
  system.today = date;
  app::TForm1 form(system);
  form.FormActivate(&form);
  system.calls.clear();
}

struct Fixture {
  explicit Fixture(const std::string& text = kSchedule1225) {
    system.files[kSchedule] = text;
    system.files["D:\\Tools\\SaverPlan.exe"] = "";
    system.files["D:\\Savers\\Plain.scr"] = "";
    system.files["D:\\Savers\\Snow.scr"] = "";
  }
  // The day asked, else the clock's: 25 December.
  Report Check(std::optional<platform::LocalDate> date = std::nullopt, bool justRan = false) {
    CheckRequest request = RequestFor(inputs, kSchedule, date);
    request.saverPlanJustRan = justRan;
    return CheckSchedule(system, request);
  }
  FakeSystem system;
  RealInputs inputs{kChristmasNoon,
                    {},
                    {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
                    {},
                    ActiveSource::StoredValue,
                    {},
                    {}};
};

// What was gathered makes the request: the day asked, else the clock's; the settings now read only
// where they were gathered, and compared only on the clock's day.
TEST(RequestFor, TheDayAskedElseTheClocksAndTheSettingsNowWhereGathered) {
  const struct Case {
    const char* name;
    std::optional<LocalTime> clock;
    std::optional<platform::LocalDate> asked;
    std::optional<ActiveSource> settingsNow;
    const char* day;
    const char* today;
    bool read;
    Comparison comparison;
  } cases[] = {
      {"today by the clock",
       kChristmasNoon,
       {},
       ActiveSource::StoredValue,
       "1225",
       "1225",
       true,
       Comparison::Compared},
      {"another day asked", kChristmasNoon, platform::LocalDate{7, 4}, ActiveSource::SystemReport,
       "0704", "1225", true, Comparison::OtherDay},
      {"the settings now not gathered",
       kChristmasNoon,
       {},
       {},
       "1225",
       "1225",
       false,
       Comparison::NotRead},
      {"no clock", {}, platform::LocalDate{2, 29}, {}, "0229", "", false, Comparison::NotRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fixture;
    RunTheJob(fixture.system, {12, 25});
    fixture.inputs.clock = c.clock;
    fixture.inputs.settingsNow = c.settingsNow;
    const Report report = fixture.Check(c.asked);
    EXPECT_EQ(report.day.key, c.day);
    EXPECT_EQ(report.todayKey, c.today);
    EXPECT_EQ(report.now.has_value(), c.read);
    EXPECT_EQ(report.effect.comparison, c.comparison);
  }
}

TEST(NowSettings, ReadForReadingOnlyFromEachSource) {
  struct Case {
    const char* name;
    ActiveSource source;
    std::map<std::string, std::string> registry;
    std::map<std::string, std::uint32_t> dwords;
    std::optional<std::uint32_t> timeoutKept;
    std::optional<std::uint32_t> activeKept;
    std::string json;  // the "now" object
  } cases[] = {
      {"nothing set",
       ActiveSource::StoredValue,
       {},
       {},
       {},
       {},
       "{\"scrnsave\":null,\"secure\":null,\"timeout\":null,\"active\":null}"},
      {"the stored on/off value",
       ActiveSource::StoredValue,
       {{"SCRNSAVE.EXE", "C:\\x.scr"}, {"ScreenSaverIsSecure", "1"}, {"ScreenSaveActive", "1"}},
       {},
       300,
       0,
       "{\"scrnsave\":\"C:\\\\x.scr\",\"secure\":\"1\",\"timeout\":300,\"active\":1}"},
      {"what the system reports, not the stored value",
       ActiveSource::SystemReport,
       {{"ScreenSaveActive", "1"}},
       {},
       60,
       0,
       "{\"scrnsave\":null,\"secure\":null,\"timeout\":60,\"active\":0}"},
      {"a DWORD secure value and a stored value that is no number",
       ActiveSource::StoredValue,
       {{"ScreenSaveActive", "yes"}},
       {{"ScreenSaverIsSecure", 1}},
       4294967295u,
       {},
       "{\"scrnsave\":null,\"secure\":\"1\",\"timeout\":4294967295,\"active\":null}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fixture;
    fixture.system.registry = c.registry;
    fixture.system.dwords = c.dwords;
    fixture.system.timeoutKept = c.timeoutKept;
    fixture.system.activeKept = c.activeKept;
    fixture.inputs.settingsNow = c.source;
    const Report report = fixture.Check();
    EXPECT_TRUE(Has(check::ReportJson(words::Lang::En, report), "\"now\":" + c.json + ","))
        << check::ReportJson(words::Lang::En, report);
    // Read only: the key opened for reading, nothing set, no parameter changed.
    EXPECT_EQ(fixture.system.CallsStartingWith("RegOpenKeyExA"),
              std::vector<std::string>{"RegOpenKeyExA HKCU Control Panel\\Desktop 0 0x20019"});
    EXPECT_TRUE(fixture.system.CallsStartingWith("RegSetValueExA").empty());
    for (const std::string& call : fixture.system.CallsStartingWith("SystemParametersInfoA "))
      EXPECT_TRUE(call.rfind("SystemParametersInfoA 14 ", 0) == 0 ||
                  call.rfind("SystemParametersInfoA 16 ", 0) == 0)
          << call;
    EXPECT_EQ(fixture.system.CallsStartingWith("RegCloseKey"),
              std::vector<std::string>{"RegCloseKey Desktop"});
  }
}

// The recording system lets reads reach the system and keeps every write from it.
TEST(RecordingSystem, ReadsReachTheSystemAndWritesAreOnlyRecorded) {
  FakeSystem real;
  real.registry["SCRNSAVE.EXE"] = "C:\\x.scr";
  real.timeoutKept = 300;
  RecordingSystem recording(real, "D:\\Tools\\SaverPlan.exe", {7, 4}, kSchedule, kSchedule);

  platform::KeyHandle written = 0;
  recording.RegOpenKeyExA(platform::kCurrentUser, "Control Panel\\Desktop", 0,
                          platform::kKeyAllAccess, &written);
  const unsigned char data[] = "y.scr";
  recording.RegSetValueExA(written, "SCRNSAVE.EXE", platform::kRegSz, data, sizeof data);
  std::uint32_t size = 0;
  EXPECT_EQ(recording.RegQueryValueExA(written, "SCRNSAVE.EXE", nullptr, nullptr, &size),
            platform::kErrorFileNotFound)
      << "a key opened for writing is never opened, so it holds nothing";
  recording.RegCloseKey(written);
  recording.SystemParametersInfoA(platform::kSpiSetScreenSaveTimeout, 60, nullptr, 1);
  recording.SystemParametersInfoA(platform::kSpiSetScreenSaveActive, 0, nullptr, 3);
  EXPECT_TRUE(real.calls.empty()) << real.calls.front();
  EXPECT_EQ(real.registry["SCRNSAVE.EXE"], "C:\\x.scr");
  EXPECT_EQ(real.timeoutKept, 300u);

  platform::KeyHandle read = 0;
  ASSERT_EQ(recording.RegOpenKeyExA(platform::kCurrentUser, "Control Panel\\Desktop", 0,
                                    platform::kKeyRead, &read),
            platform::kErrorSuccess);
  char text[16] = {};
  size = sizeof text;
  EXPECT_EQ(recording.RegQueryValueExA(read, "SCRNSAVE.EXE", nullptr,
                                       reinterpret_cast<unsigned char*>(text), &size),
            platform::kErrorSuccess);
  EXPECT_STREQ(text, "C:\\x.scr");
  recording.RegCloseKey(read);
  std::uint32_t timeout = 0;
  EXPECT_TRUE(recording.SystemParametersInfoA(platform::kSpiGetScreenSaveTimeout, 0, &timeout, 0));
  EXPECT_EQ(timeout, 300u);
  EXPECT_EQ(real.calls,
            (std::vector<std::string>{"RegOpenKeyExA HKCU Control Panel\\Desktop 0 0x20019",
                                      "RegQueryValueExA Desktop SCRNSAVE.EXE",
                                      "RegCloseKey Desktop", "SystemParametersInfoA 14 0 ptr 0"}));
}

TEST(InEffect, AfterTheJobRanTheSettingsAreInEffect) {
  const char* schedules[] = {
      kSchedule1225,
      // A time-out of -1 reaches Windows as an unsigned number, which keeps and reports
      // 4294967295: the same value, compared as Windows keeps it.
      "[Schedule]\r\n1225=D:\\Savers\\Snow.scr,-1,5,0\r\n",
  };
  for (const char* schedule : schedules)
    for (const ActiveSource source : {ActiveSource::StoredValue, ActiveSource::SystemReport}) {
      SCOPED_TRACE(schedule);
      Fixture fixture(schedule);
      fixture.inputs.settingsNow = source;
      RunTheJob(fixture.system, {12, 25});
      const Report report = fixture.Check();
      EXPECT_EQ(InEffect(report.effect), true);
      EXPECT_TRUE(Has(check::ReportText(words::Lang::En, report),
                      "\nIn effect: the settings now are what SaverPlan writes for today.\n"))
          << check::ReportText(words::Lang::En, report);
      EXPECT_TRUE(Has(check::ReportJson(words::Lang::En, report),
                      "\"inEffect\":true,\"differences\":[],\"reasons\":[]"));
      // SaverPlan passes 5; Windows keeps 1.
      EXPECT_TRUE(
          Has(check::ReportText(words::Lang::En, report),
              "    ScreenSaveActive     1 (the screen saver is on; SaverPlan passes 5, which "
              "Windows keeps as 1)\n"));
    }
}

// One value changed after the job ran: that value is named, now and as SaverPlan writes it.
TEST(InEffect, EachChangedValueIsNamedWithBothForms) {
  struct Case {
    const char* name;
    void (*change)(FakeSystem&);
    std::string difference;  // its name
    std::string text;
  } cases[] = {
      {"the file", [](FakeSystem& s) { s.registry["SCRNSAVE.EXE"] = "C:\\Other.scr"; },
       "SCRNSAVE.EXE",
       "SCRNSAVE.EXE is \"C:\\Other.scr\" now; SaverPlan writes \"D:\\Savers\\Snow.scr\"."},
      {"the file removed", [](FakeSystem& s) { s.registry.erase("SCRNSAVE.EXE"); }, "SCRNSAVE.EXE",
       "SCRNSAVE.EXE is not set now; SaverPlan writes \"D:\\Savers\\Snow.scr\"."},
      {"secure", [](FakeSystem& s) { s.registry["ScreenSaverIsSecure"] = "1"; },
       "ScreenSaverIsSecure", "The password on resume is on (1) now; SaverPlan writes off (0)."},
      {"the time-out", [](FakeSystem& s) { s.timeoutKept = 60; }, "ScreenSaveTimeOut",
       "The time-out is 60 seconds (1 min) now; SaverPlan writes 900 seconds (15 min)."},
      {"off", [](FakeSystem& s) { s.activeKept = 0; }, "ScreenSaveActive",
       "The screen saver is OFF (0) now; SaverPlan writes on (5, kept as 1)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fixture;
    RunTheJob(fixture.system, {12, 25});
    c.change(fixture.system);
    const Report report = fixture.Check();
    EXPECT_EQ(InEffect(report.effect), false);
    ASSERT_EQ(report.effect.differences.size(), 1u);
    EXPECT_EQ(NamesOf(report.effect.differences[0].setting).value, c.difference);
    const std::string text = check::ReportText(words::Lang::En, report);
    EXPECT_TRUE(Has(text,
                    "Not in effect: one setting now differs from what SaverPlan writes for "
                    "today.\n  " +
                        c.text + "\n"))
        << text;
    EXPECT_TRUE(Has(check::ReportJson(words::Lang::En, report),
                    "\"inEffect\":false,\"differences\":[\"" + c.difference + "\"]"));
  }
}

// The time-out now in words, in the difference and in the row of what is set now: the singular
// for 1 second alone, minutes only where whole.
TEST(InEffect, TheTimeoutNowIsWordedByItsNumber) {
  const struct Case {
    std::uint32_t now;
    const char* words;  // in the difference
    const char* row;    // in the row "Set now"
  } cases[] = {
      {0, "0 seconds", "0 (the time-out: 0 seconds)"},
      {1, "1 second", "1 (the time-out: 1 second)"},
      {2, "2 seconds", "2 (the time-out: 2 seconds)"},
      {59, "59 seconds", "59 (the time-out: 59 seconds)"},
      {60, "60 seconds (1 min)", "60 (the time-out: 60 seconds, 1 min)"},
      {61, "61 seconds", "61 (the time-out: 61 seconds)"},
      {120, "120 seconds (2 min)", "120 (the time-out: 120 seconds, 2 min)"},
      {4294967295u, "4294967295 seconds", "4294967295 (the time-out: 4294967295 seconds)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Fixture fixture;
    RunTheJob(fixture.system, {12, 25});
    fixture.system.timeoutKept = c.now;
    const Report report = fixture.Check();
    ASSERT_EQ(report.effect.differences.size(), 1u);
    const Difference& difference = report.effect.differences[0];
    EXPECT_EQ(
        words::DifferenceSentence(words::Lang::En, difference.setting, difference.now,
                                  difference.written),
        "The time-out is " + std::string(c.words) + " now; SaverPlan writes 900 seconds (15 min).");
    const std::string text = check::ReportText(words::Lang::En, report);
    EXPECT_TRUE(Has(text, "    ScreenSaveTimeOut    " + std::string(c.row) + "\n")) << text;
    // The singular stands for one second alone.
    EXPECT_EQ(Has(text, "1 second)") || Has(text, "1 second "), c.now == 1) << text;
  }
}

// A saver's path beyond ASCII, as the code page writes it, reaches every report in UTF-8: what
// SaverPlan writes for the day and for each day of the year, and what is set now.
TEST(InEffect, ASaverPathInTheCodePageIsToldInUtf8) {
  const std::string snow = "D:\\Savers\\\xE9\x9B\xAA.scr";  // 雪 in UTF-8
  const std::string snowAnsi = testing_support::Utf8ToCp932(snow);
  Fixture fixture(testing_support::Utf8ToCp932(
      "[OPTION]\r\nDefEnabled=1\r\nDefScr=D:\\Savers\\Plain.scr,600,1,0\r\n[Schedule]\r\n1225=" +
      snow + ",900,1,0\r\n"));
  fixture.system.rules = testing_support::Cp932Rules();
  fixture.system.files[snowAnsi] = "";
  RunTheJob(fixture.system, {12, 25});
  ASSERT_EQ(fixture.system.registry["SCRNSAVE.EXE"], snowAnsi);
  fixture.system.timeoutKept = 60;  // a difference, so the report shows what is set now
  fixture.inputs.settingsNow = ActiveSource::StoredValue;
  const Report report = CheckSchedule(
      fixture.system, RequestFor(fixture.inputs, kSchedule, Asked{std::nullopt, true}));
  EXPECT_EQ(report.day.fileName, snow);
  const auto validUtf8 = [](const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t length = platform::Utf8Length(text, i);
      if (!length) return false;
      i += length;
    }
    return true;
  };
  const auto times = [](const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++count;
    return count;
  };
  const std::string text = check::ReportText(words::Lang::En, report);
  EXPECT_TRUE(validUtf8(text)) << text;
  // What SaverPlan writes, and what is set now.
  EXPECT_EQ(times(text, "    SCRNSAVE.EXE         " + snow + "\n"), 2u) << text;
  const std::string json = check::ReportJson(words::Lang::En, report);
  EXPECT_TRUE(validUtf8(json)) << json;
  // The day, now, and 25 December of the year.
  EXPECT_EQ(times(json, "\"scrnsave\":\"D:\\\\Savers\\\\\xE9\x9B\xAA.scr\""), 3u) << json;
  const std::string year =
      check::YearTextOf(words::Lang::En, report) + check::YearPageOf(words::Lang::En, report);
  EXPECT_TRUE(validUtf8(year));
}

// The likely reasons, most likely first, as the check knows the policies, the task and the
// schedule's time.
TEST(InEffect, TheLikelyReasonsInOrder) {
  const std::string other =
      "Something else changed the setting after SaverPlan wrote it, such as the Screen Saver "
      "Settings dialog or another program.";
  const std::string noTask =
      "There is no task \"SaverPlan\", so nothing starts SaverPlan after midnight, on unlock or "
      "on resume.";
  struct Case {
    const char* name;
    std::vector<Policy> policies;
    TaskStatus task;
    TaskHistory history;
    std::optional<LocalTime> written;  // the schedule's last write
    std::vector<std::string> reasons;
    bool justRan = false;  // SaverPlan has just been run, as "Save and apply now" does
  } cases[] = {
      {"a policy, and no history",
       {{Setting::Active, "0"}, {Setting::Timeout, "60"}},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {},
       LocalTime{2024, 12, 20, 8, 0, 0},
       {"A policy sets ScreenSaveTimeOut to \"60\", and Windows uses it instead of what SaverPlan "
        "writes.",
        "SaverPlan may not have run since the day began or since Schedule.txt was written at "
        "2024-12-20 08:00:00.",
        other}},
      {"the task last ran yesterday",
       {},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {LocalTime{2024, 12, 24, 23, 0, 0}, 0, "done", {}, true},
       LocalTime{2024, 12, 20, 8, 0, 0},
       {"SaverPlan has not run since the day began: the task last ran at 2024-12-24 23:00:00.",
        other}},
      {"the task last ran at the very start of the day: that is today",
       {},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {LocalTime{2024, 12, 25, 0, 0, 0}, 0, "done", {}, true},
       LocalTime{2024, 12, 20, 8, 0, 0},
       {other}},
      {"the schedule was written after the task's last run",
       {},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {LocalTime{2024, 12, 25, 0, 0, 30}, 0, "done", {}, true},
       LocalTime{2024, 12, 25, 9, 15, 0},
       {"Schedule.txt was written at 2024-12-25 09:15:00, after the task last ran SaverPlan at "
        "2024-12-25 00:00:30.",
        other}},
      {"the last run failed",
       {},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {LocalTime{2024, 12, 25, 0, 0, 30}, -2147024891, "Access is denied", {}, true},
       LocalTime{2024, 12, 20, 8, 0, 0},
       {"The task's last run failed: 0x80070005: Access is denied.", other}},
      {"it has not run yet: no run to compare with",
       {},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {LocalTime{1999, 11, 30, 0, 0, 0}, kTaskHasNotRun, "not yet", {}, true},
       {},
       {"SaverPlan may not have run since the day began.", other}},
      {"no task",
       {},
       {true, {}, false, std::nullopt},
       {},
       {},
       {"SaverPlan may not have run since the day began.", noTask, other}},
      // Just run: whether SaverPlan has run is no reason, with or without a history or a time the
      // schedule was written; the policy and the task still are.
      {"just run, with a policy and the schedule's time",
       {{Setting::Timeout, "60"}},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {},
       LocalTime{2024, 12, 25, 9, 15, 0},
       {"A policy sets ScreenSaveTimeOut to \"60\", and Windows uses it instead of what SaverPlan "
        "writes.",
        other},
       true},
      {"just run, the task last ran yesterday",
       {},
       {true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       {LocalTime{2024, 12, 24, 23, 0, 0}, 0, "done", {}, true},
       {},
       {other},
       true},
      {"just run, no task", {}, {true, {}, false, std::nullopt}, {}, {}, {noTask, other}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fixture;
    RunTheJob(fixture.system, {12, 25});
    fixture.system.timeoutKept = 60;
    fixture.inputs.policies = c.policies;
    fixture.inputs.task = c.task;
    fixture.inputs.taskHistory = c.history;
    if (c.written) fixture.system.written[kSchedule] = *c.written;
    const Report report = fixture.Check(std::nullopt, c.justRan);
    std::vector<std::string> reasons;
    for (const EffectReason& reason : report.effect.reasons)
      reasons.push_back(words::ReasonSentence(words::Lang::En, reason));
    EXPECT_EQ(reasons, c.reasons);
    const std::string text = check::ReportText(words::Lang::En, report);
    EXPECT_TRUE(Has(text, "  Likely reasons, the most likely first:\n    1. " + c.reasons[0]))
        << text;
  }
}

TEST(InEffect, NoComparisonWithoutAnEntryOrForAnotherDay) {
  struct Case {
    const char* name;
    std::string schedule;
    platform::LocalDate date;
    Comparison comparison;
    std::string heading;
  } cases[] = {
      {"no entry applies today",
       "[Schedule]\r\n1224=D:\\Savers\\Snow.scr,900,1,0\r\n",
       {12, 25},
       Comparison::NoEntry,
       "No entry applies today, so SaverPlan leaves the settings as they are. Set now:\n"},
      {"another day",
       kSchedule1225,
       {12, 24},
       Comparison::OtherDay,
       "The day checked is not today, so nothing is compared. Set now:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fixture(c.schedule);
    fixture.system.registry["SCRNSAVE.EXE"] = "C:\\Mine.scr";
    fixture.system.timeoutKept = 120;
    const Report report = fixture.Check(c.date);
    EXPECT_EQ(report.effect.comparison, c.comparison);
    EXPECT_EQ(InEffect(report.effect), std::nullopt);
    const std::string text = check::ReportText(words::Lang::En, report);
    EXPECT_TRUE(Has(text, c.heading +
                              "    SCRNSAVE.EXE         C:\\Mine.scr\n"
                              "    ScreenSaverIsSecure  not set\n"
                              "    ScreenSaveTimeOut    120 (the time-out: 120 seconds, 2 min)\n"
                              "    ScreenSaveActive     not set\n"))
        << text;
    EXPECT_TRUE(
        Has(check::ReportJson(words::Lang::En, report), "\"inEffect\":null,\"differences\":[]"));
  }
}

TEST(InEffect, NotReadUnlessAsked) {
  FakeSystem system;
  system.files[kSchedule] = kSchedule1225;
  CheckRequest request;
  request.scheduleFile = kSchedule;
  request.date = {12, 25};
  const Report report = CheckSchedule(system, request);
  EXPECT_FALSE(report.now.has_value());
  EXPECT_TRUE(system.CallsStartingWith("RegQueryValueExA").empty());
  EXPECT_TRUE(Has(check::ReportJson(words::Lang::En, report), "\"now\":null,\"inEffect\":null"));
  EXPECT_FALSE(Has(check::ReportText(words::Lang::En, report), "Set now"));
}

TEST(TaskHistory, ToldInTheReportThePageAndTheJson) {
  Fixture fixture;
  fixture.inputs.taskHistory = {LocalTime{2024, 12, 25, 0, 0, 30}, 0,
                                "The operation completed successfully",
                                LocalTime{2024, 12, 26, 0, 0, 30}, true};
  fixture.inputs.task.program = "D:\\<Tools>\\SaverPlan.exe";
  const Report report = fixture.Check();
  EXPECT_TRUE(Has(check::ReportText(words::Lang::En, report),
                  "  Last run: 2024-12-25 00:00:30.\n"
                  "  Last result: 0x00000000: The operation completed successfully.\n"
                  "  Next run: 2024-12-26 00:00:30.\n"
                  "  Enabled: yes.\n"))
      << check::ReportText(words::Lang::En, report);
  EXPECT_TRUE(Has(check::ReportJson(words::Lang::En, report),
                  "\"lastRun\":\"2024-12-25T00:00:30\",\"lastResult\":{\"code\":0,\"text\":"
                  "\"0x00000000: The operation completed successfully\"},\"nextRun\":"
                  "\"2024-12-26T00:00:30\",\"enabled\":true}"))
      << check::ReportJson(words::Lang::En, report);
  const std::string page = check::YearPageOf(words::Lang::En, report);
  EXPECT_TRUE(Has(page, "<h2>Now</h2>")) << page;
  EXPECT_TRUE(Has(page,
                  "Task &quot;SaverPlan&quot;: registered; it starts "
                  "D:\\&lt;Tools&gt;\\SaverPlan.exe."));
  EXPECT_TRUE(Has(page, ">Last run: 2024-12-25 00:00:30.</div>"));

  fixture.inputs.taskHistory = {std::nullopt, kTaskHasNotRun, "not yet", std::nullopt, false};
  const Report never = fixture.Check();
  EXPECT_TRUE(Has(check::ReportText(words::Lang::En, never), "  Last run: none yet.\n"))
      << check::ReportText(words::Lang::En, never);
  EXPECT_TRUE(Has(check::ReportText(words::Lang::En, never), "  Enabled: no.\n"));
  EXPECT_TRUE(Has(check::ReportJson(words::Lang::En, never),
                  "\"lastRun\":null,\"lastResult\":{\"code\":267011,"));
}

TEST(TaskHistory, TheInEffectLineIsOnThePage) {
  Fixture fixture;
  RunTheJob(fixture.system, {12, 25});
  const Report report = fixture.Check();
  EXPECT_TRUE(Has(check::YearPageOf(words::Lang::En, report),
                  ">In effect: the settings now are what SaverPlan writes for today.</div>"));
}

}  // namespace
}  // namespace analysis
