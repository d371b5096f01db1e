// A first start from the zip: where a program runs from against the temporary folder, the zone
// of its Zone.Identifier stream, and the advice the checker and the editor give.
#include "analysis/FirstStart.h"

#include <gtest/gtest.h>

#include <string>

#include "FakeSystem.h"
#include "analysis/Check.h"
#include "analysis/RealInputs.h"
#include "check/Report.h"
#include "words/Check.h"

namespace analysis {
namespace {

constexpr char kTemp[] = "C:\\Users\\Anna\\AppData\\Local\\Temp\\";

TEST(FirstStart, WhereTheProgramRunsFrom) {
  struct Case {
    const char* folder;
    const char* temp;
    StartPlace place;
  } cases[] = {
      // Explorer's view inside a zip, whatever the number and the zip's name, in any case.
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp1_SaverPlan-1.0.0.zip\\SaverPlan-1.0.0\\", kTemp,
       StartPlace::InsideZip},
      {"c:\\users\\anna\\appdata\\local\\temp\\TEMP12_saverplan.ZIP", kTemp, StartPlace::InsideZip},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp1_SaverPlan.zip",
       "C:\\Users\\Anna\\AppData\\Local\\Temp",
       StartPlace::InsideZip},  // a temporary folder given without its '\'
      // The archivers' temporary copies.
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\7zO8A3C1F2B\\SaverPlan-1.0.0", kTemp,
       StartPlace::ArchiverCopy},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Rar$EXa1234.5678\\SaverPlan-1.0.0", kTemp,
       StartPlace::ArchiverCopy},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Rar$DIa1234.5678", kTemp, StartPlace::ArchiverCopy},
      // Other folders in the temporary folder are no zip's view ("Temp_x.zip" has no number,
      // "Temp1_x" is no zip) and are left alone; so is a folder beside the temporary one, the
      // temporary folder itself, and any folder when the temporary one is not known.
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp_SaverPlan.zip", kTemp, StartPlace::Extracted},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp1_SaverPlan", kTemp, StartPlace::Extracted},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\SaverPlan", kTemp, StartPlace::Extracted},
      {"C:\\Users\\Anna\\SaverPlan", kTemp, StartPlace::Extracted},
      {"C:\\Users\\Anna\\AppData\\Local\\Temporary\\Temp1_SaverPlan.zip", kTemp,
       StartPlace::Extracted},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\", kTemp, StartPlace::Extracted},
      {"C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp1_SaverPlan.zip", "", StartPlace::Extracted},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartPlaceOf(c.folder, c.temp), c.place) << c.folder << " in " << c.temp;
}

// The stream as Windows writes it (with the page the file came from), and what is no mark.
TEST(FirstStart, TheZoneOfTheStreamAndWhetherItIsTheMarkOfTheWeb) {
  struct Case {
    const char* stream;
    std::optional<int> zone;
    bool marked;
  } cases[] = {
      {"[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://example.org/\r\n"
       "HostUrl=https://example.org/SaverPlan-1.0.0.zip\r\n",
       3, true},
      {"[ZoneTransfer]\nZoneId=4\n", 4, true},
      {"[zonetransfer]\r\nzoneid = 3\r\n", 3, true},
      {"[ZoneTransfer]\r\nZoneId=2\r\n", 2, false},  // trusted sites
      {"[ZoneTransfer]\r\nZoneId=1\r\n", 1, false},  // the intranet
      {"[ZoneTransfer]\r\nZoneId=three\r\n", std::nullopt, false},
      {"[ZoneTransfer]\r\nZoneId=\r\n", std::nullopt, false},
      {"ZoneId=3\r\n", std::nullopt, false},  // before any section
      {"[Other]\r\nZoneId=3\r\n", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneIdOf(c.stream), c.zone) << c.stream;
    EXPECT_EQ(IsMarkOfTheWeb(ZoneIdOf(c.stream)), c.marked) << c.stream;
  }
}

TEST(FirstStart, AdviceSaysWhatToDoForWhatWasSeen) {
  FirstStart start;
  start.folder = "C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp1_SaverPlan.zip\\";
  EXPECT_TRUE(words::FirstStartAdvice(words::Lang::En, start).empty());
  EXPECT_EQ(check::FirstStartText(words::Lang::En, start), "");

  start.place = StartPlace::InsideZip;
  start.markOfTheWeb = true;
  const std::vector<std::string> advice = words::FirstStartAdvice(words::Lang::En, start);
  ASSERT_EQ(advice.size(), 2u);
  EXPECT_NE(advice[0].find("Extract All"), std::string::npos) << advice[0];
  EXPECT_NE(advice[0].find(start.folder), std::string::npos) << advice[0];
  EXPECT_NE(advice[1].find("Unblock"), std::string::npos) << advice[1];
  const std::string text = check::FirstStartText(words::Lang::En, start);
  EXPECT_TRUE(text.starts_with("Before you go on:\n  This program is running inside the zip"))
      << text;

  const std::vector<std::string> ja = words::FirstStartAdvice(words::Lang::Ja, start);
  ASSERT_EQ(ja.size(), 2u);
  EXPECT_NE(ja[0].find("[すべて展開]"), std::string::npos) << ja[0];
  EXPECT_NE(ja[1].find("[許可する]"), std::string::npos) << ja[1];
}

// Scripts that collect /json see the place and the mark; a check that cannot run (no schedule
// inside a zip's view, most likely) still tells them.
TEST(FirstStart, JsonOfTheErrorObjectHoldsItWhenSomethingWasSeen) {
  FirstStart start;
  start.place = StartPlace::ArchiverCopy;
  start.folder = "C:\\T\\7zO1\\";
  const std::string json = check::ErrorJson(words::Lang::En, std::nullopt, "no-schedule",
                                            "There is no schedule.", start);
  EXPECT_NE(json.find("\"firstStart\":{\"place\":\"archiver-copy\",\"markOfTheWeb\":false,"
                      "\"advice\":[\"This program is running from an archiver"),
            std::string::npos)
      << json;
  EXPECT_EQ(check::ErrorJson(words::Lang::En, std::nullopt, "no-schedule", "x", FirstStart{})
                .find("firstStart"),
            std::string::npos);
}

// What the checker gathered of its first start reaches the report a check makes of it, before the
// schedule in the text and as "firstStart" in /json, for each place and the mark of the web.
TEST(FirstStart, TheAdviceGatheredReachesTheReportAndTheJson) {
  testing_support::FakeSystem system;
  const char* const schedule = "D:\\Tools\\Schedule.txt";
  system.files[schedule] = "[OPTION]\r\nDefEnabled=0\r\n";
  const struct Case {
    StartPlace place;
    bool marked;
    const char* json;  // the start of "firstStart"; empty when none is told
  } cases[] = {
      {StartPlace::InsideZip, false,
       "\"firstStart\":{\"place\":\"inside-zip\",\"markOfTheWeb\":false,"},
      {StartPlace::ArchiverCopy, true,
       "\"firstStart\":{\"place\":\"archiver-copy\",\"markOfTheWeb\":true,"},
      {StartPlace::Extracted, true,
       "\"firstStart\":{\"place\":\"extracted\",\"markOfTheWeb\":true,"},
      {StartPlace::Extracted, false,
       "\"firstStart\":{\"place\":\"extracted\",\"markOfTheWeb\":false,"
       "\"advice\":[]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    RealInputs inputs;
    inputs.firstStart = {c.place, "C:\\Users\\Anna\\AppData\\Local\\Temp\\Temp1_SaverPlan.zip\\",
                         c.marked};
    const Report report = CheckSchedule(system, RequestFor(inputs, schedule, {}));
    const std::vector<std::string> advice =
        words::FirstStartAdvice(words::Lang::En, inputs.firstStart);
    EXPECT_EQ(advice.empty(), c.place == StartPlace::Extracted && !c.marked);
    const std::string text = check::ReportText(words::Lang::En, report);
    EXPECT_TRUE(
        text.starts_with(check::FirstStartText(words::Lang::En, inputs.firstStart) + "Schedule: "))
        << text;
    for (const std::string& sentence : advice)
      EXPECT_NE(text.find("  " + sentence + "\n"), std::string::npos) << text;
    const std::string json = check::ReportJson(words::Lang::En, report);
    EXPECT_NE(json.find(c.json), std::string::npos) << json;
    for (const std::string& sentence : advice)
      EXPECT_NE(json.find(sentence.substr(0, 20)), std::string::npos) << json;
  }
}

}  // namespace
}  // namespace analysis
