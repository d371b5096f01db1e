// The sample schedules shipped in the release read the way their comments say: users copy them, so
// a sample that taught wrong would spread. release/Schedule.example.txt is ASCII for every Windows;
// release/Schedule.example-ja.txt holds the same entries with Japanese comments, in code page 932
// bytes as Japanese Windows reads them, so it is read here under 932's lead bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FakeSystem.h"
#include "analysis/Check.h"
#include "app/CommaList.h"
#include "app/Numbers.h"
#include "platform/IniFile.h"
#include "platform/IniText.h"
#include "words/Findings.h"

namespace app {
namespace {

std::string Read(const char* name) {
  std::ifstream file(std::string(SAVERPLAN_SOURCE_DIR "/release/") + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

platform::TextRules CodePage932Rules() {
  platform::TextRules rules;
  rules.leadBytes = platform::CodePage932LeadBytes();
  return rules;
}

// Each sample with the rules of the Windows it is meant for, and the marks of its two commented
// wrong examples.
struct Sample {
  const char* name;
  platform::TextRules rules;
  const char* wrongMark;     // behind the unquoted path with a blank
  const char* twoItemsMark;  // behind the entry with only two items
};

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = {
      {"Schedule.example.txt", {}, "<- wrong", "<- only two items"},
      // "<- 誤り" and "<- 項目が 2 つしかありません" in code page 932.
      {"Schedule.example-ja.txt", CodePage932Rules(), "<- \x8C\xEB\x82\xE8",
       "<- \x8D\x80\x96\xDA\x82\xAA 2 \x82\xC2\x82\xB5\x82\xA9\x82\xA0\x82\xE8\x82\xDC\x82\xB9"
       "\x82\xF1"},
  };
  return samples;
}

std::string Items(const platform::LeadByteSet& leads, std::string_view value) {
  ItemList items;
  SplitCommaList(leads, value, items);
  std::string shown;
  for (const std::string& item : items) shown += "[" + item + "]";
  return shown;
}

TEST(SampleSchedule, EntriesReadAsTheirCommentsSay) {
  for (const Sample& sample : Samples()) {
    const std::string text = Read(sample.name);
    ASSERT_FALSE(text.empty()) << sample.name;
    const platform::MemIniFile schedule(text, sample.rules);
    EXPECT_TRUE(FlagFromText(schedule.ReadString("OPTION", "DefEnabled", ""))) << sample.name;
    struct Case {
      const char* section;
      const char* key;
      const char* items;  // "" when the name is not there
    } cases[] = {
        {"OPTION", "DefScr", "[C:\\Windows\\System32\\Mystify.scr][600][1][0]"},
        {"Schedule", "0101", "[C:\\Savers\\New Year.scr][300][1][1]"},
        {"Schedule", "1225", "[C:\\Windows\\System32\\Bubbles.scr][900][1][0]"},
        {"Schedule", "1224", "[C:\\Savers\\Christmas Eve.scr][600][1][0]"},
        {"Schedule", "0214", ""},  // shown in a comment only
    };
    for (const Case& c : cases)
      EXPECT_EQ(Items(sample.rules.leadBytes, schedule.ReadString(c.section, c.key, "")), c.items)
          << sample.name << " " << c.key;
  }
}

// The commented-out lines marked "<- wrong" and "<- only two items" fail the way they say.
TEST(SampleSchedule, ItsWrongExamplesAreWrongAsStated) {
  for (const Sample& sample : Samples()) {
    const std::string text = Read(sample.name);
    const auto example = [&](std::string_view mark) {
      const std::size_t at = text.find(mark);
      if (at == std::string::npos) return "no mark " + std::string(mark);
      const std::size_t start = text.rfind(';', at) + 1;
      std::string line = text.substr(start, at - start);
      return line.substr(line.find('=') + 1);
    };
    EXPECT_EQ(Items(sample.rules.leadBytes, example(sample.wrongMark)),
              "[C:\\Savers\\Christmas][Eve.scr][600][1][0]")
        << sample.name;
    EXPECT_EQ(Items(sample.rules.leadBytes, example(sample.twoItemsMark)),
              "[C:\\Savers\\Hearts.scr][600]")
        << sample.name;
  }
}

// The lines SaverPlan reads (headers and entries), in file order; every other line must be a
// comment or empty, so a translated comment that lost its ';' shows here.
std::vector<std::string> ReadLines(const std::string& text) {
  std::vector<std::string> lines;
  platform::ForEachLine(text, [&lines](const platform::IniLine& line) {
    if (line.kind == platform::LineKind::Header || line.kind == platform::LineKind::Entry ||
        line.kind == platform::LineKind::Bare)
      lines.emplace_back(line.trimmed);
  });
  return lines;
}

TEST(SampleSchedule, JapaneseSampleHoldsTheEnglishOnesEntriesAndOnlyCommentsBesides) {
  const std::string english = Read("Schedule.example.txt");
  const std::string japanese = Read("Schedule.example-ja.txt");
  ASSERT_FALSE(japanese.empty());
  EXPECT_EQ(ReadLines(japanese), ReadLines(english));
  std::size_t comments = 0;
  platform::ForEachLine(japanese, [&comments](const platform::IniLine& line) {
    if (line.kind == platform::LineKind::Comment) ++comments;
  });
  EXPECT_GT(comments, 30u);  // the comments are there, not left out
}

// Japanese Windows reads the sample in code page 932: every byte beyond ASCII is a lead byte with
// a trail byte of 932 behind it, the text is no UTF-8 (which would read as garbage there), and it
// speaks of スクリーン セーバー as Windows does.
TEST(SampleSchedule, JapaneseSampleIsCodePage932) {
  const std::string text = Read("Schedule.example-ja.txt");
  const platform::LeadByteSet leads = platform::CodePage932LeadBytes();
  std::size_t pairs = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) continue;
    ASSERT_TRUE(leads.Contains(byte)) << "byte " << int{byte} << " at " << pos;
    ASSERT_LT(pos + 1, text.size());
    const auto trail = static_cast<unsigned char>(text[++pos]);
    EXPECT_TRUE((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC))
        << "trail byte " << int{trail} << " at " << pos;
    ++pairs;
  }
  EXPECT_GT(pairs, 500u);
  // "スクリーン セーバー" in code page 932; in UTF-8 it would begin E3 82 B9.
  EXPECT_NE(text.find("\x83\x58\x83\x4E\x83\x8A\x81\x5B\x83\x93 \x83\x5A\x81\x5B\x83\x6F\x81\x5B"),
            std::string::npos);
  EXPECT_EQ(text.find("\xE3\x82\xB9"), std::string::npos);
}

// SaverPlanCheck finds nothing wrong in either sample, under the code page each is meant for, and
// plans the same year for both: the Japanese comments change nothing SaverPlan reads.
TEST(SampleSchedule, TheCheckerFindsNoProblemAndTheSameYearInBoth) {
  std::vector<std::vector<analysis::DayPlan>> years;
  for (const Sample& sample : Samples()) {
    testing_support::FakeSystem system;
    system.rules = sample.rules;
    const std::string schedule = "D:\\Tools\\Schedule.txt";
    system.files[schedule] = Read(sample.name);
    system.files["D:\\Tools\\SaverPlan.exe"] = "";
    for (const char* saver :
         {"C:\\Windows\\System32\\Mystify.scr", "C:\\Savers\\New Year.scr",
          "C:\\Windows\\System32\\Bubbles.scr", "C:\\Savers\\Christmas Eve.scr"})
      system.files[saver] = "";
    system.shortNames["C:\\Savers\\Christmas Eve.scr"] = "C:\\Savers\\CHRIST~1.SCR";
    analysis::CheckRequest request;
    request.scheduleFile = schedule;
    request.date = {12, 24};
    request.year = true;
    const analysis::Report report = analysis::CheckSchedule(system, request);
    for (const analysis::Finding& p : report.problems)
      ADD_FAILURE() << sample.name << " line " << p.line << ": " << analysis::InfoOf(p.kind).name
                    << ": " << words::FindingMessage(words::Lang::En, p);
    for (const analysis::Finding& w : report.warnings)
      ADD_FAILURE() << sample.name << " line " << w.line << ": " << analysis::InfoOf(w.kind).name
                    << ": " << words::FindingMessage(words::Lang::En, w);
    EXPECT_EQ(report.day.entry, analysis::Choice::Dated) << sample.name;
    EXPECT_EQ(report.day.writes[analysis::Setting::File].text, "C:\\Savers\\CHRIST~1.SCR")
        << sample.name;
    ASSERT_EQ(report.year.size(), 366u) << sample.name;
    years.push_back(report.year);
  }
  ASSERT_EQ(years.size(), 2u);
  for (std::size_t day = 0; day < years[0].size(); ++day) {
    const analysis::DayPlan& en = years[0][day];
    const analysis::DayPlan& ja = years[1][day];
    EXPECT_EQ(ja.key, en.key);
    EXPECT_EQ(ja.entry, en.entry) << en.key;
    EXPECT_EQ(ja.fileName, en.fileName) << en.key;
    EXPECT_EQ(ja.writes, en.writes) << en.key;
    EXPECT_EQ(ja.unusable, en.unusable) << en.key;
  }
}

}  // namespace
}  // namespace app
