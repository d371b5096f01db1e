// The year as console text (YearText): the calendar read by its day ruler, the marks of each
// day, today's caret, the legend and the flagged days.
#include "check/YearText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "YearFixture.h"

namespace check {
namespace {

using testing_support::Day;
using testing_support::FixtureYear;
using testing_support::kMonthDays;
using testing_support::kMonthNames;

// The console calendar read as a person reads it: by the day ruler above the month rows.
class YearCalendarTextTest : public ::testing::Test {
 protected:
  void Render(const std::vector<analysis::DayPlan>& year, std::string_view today) {
    text = YearCalendarText(words::Lang::En, year, today);
    lines.clear();
    std::fill(std::begin(rowOf), std::end(rowOf), std::size_t{0});
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text ends in a line break";
    for (std::size_t i = 0; i < lines.size() && rowOf[0] == 0; ++i)
      if (lines[i].rfind("Jan ", 0) == 0) rowOf[0] = i;
    ASSERT_GE(rowOf[0], 2u) << text;
    units = lines[rowOf[0] - 1];
    tens = lines[rowOf[0] - 2];
    for (int m = 1; m < 12; ++m) {
      for (std::size_t i = rowOf[m - 1] + 1; i < lines.size() && rowOf[m] == 0; ++i)
        if (lines[i].rfind(std::string(kMonthNames[m]) + " ", 0) == 0) rowOf[m] = i;
      ASSERT_NE(rowOf[m], 0u) << kMonthNames[m] << " has no row\n" << text;
    }
  }
  // The column of day `day` (1-31): the day-th digit of the ruler's lower line.
  std::size_t Column(int day) const {
    int seen = 0;
    for (std::size_t c = 0; c < units.size(); ++c)
      if (units[c] >= '0' && units[c] <= '9' && ++seen == day) return c;
    ADD_FAILURE() << "no ruler column for day " << day;
    return 0;
  }
  char At(int month, int day) const {
    const std::string& row = lines[rowOf[month - 1]];
    const std::size_t c = Column(day);
    return c < row.size() ? row[c] : ' ';
  }
  std::string LineStartingWith(const std::string& start) const {
    for (const std::string& line : lines)
      if (line.rfind(start, 0) == 0) return line;
    ADD_FAILURE() << "no line starts with \"" << start << "\"\n" << text;
    return {};
  }

  std::string text;
  std::vector<std::string> lines;
  std::size_t rowOf[12] = {};
  std::string units, tens;
};

TEST_F(YearCalendarTextTest, RulerNamesEveryDayAndEachMonthEndsAtItsLastDay) {
  Render(FixtureYear(), "");
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    const std::size_t c = Column(day);
    EXPECT_EQ(units[c], '0' + day % 10);
    // The tens digit stands above the first day of its group.
    const std::size_t t = tens.find_last_not_of(' ', std::min(c, tens.size() - 1));
    if (day < 10)
      EXPECT_EQ(t, std::string::npos);
    else
      EXPECT_EQ(tens[t], '0' + day / 10);
  }
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(kMonthNames[m - 1]);
    EXPECT_EQ(lines[rowOf[m - 1]].size(), Column(kMonthDays[m - 1]) + 1);
  }
  for (std::size_t i = 0; i <= rowOf[11]; ++i) EXPECT_LE(lines[i].size(), 80u) << lines[i];
}

TEST_F(YearCalendarTextTest, MarksEachDayByWhatApplies) {
  Render(FixtureYear(), "");
  const struct {
    int month, day;
    char mark;
  } cases[] = {
      {1, 1, 'A'},    // dated: New Year
      {1, 2, '-'},    // the default entry
      {7, 4, 'B'},    // dated, with the default's setting: the default's letter
      {12, 25, 'C'},  // dated: the odd name
      {4, 1, '.'},    // nothing applies
      {4, 2, '!'},    // unusable own entry, nothing instead
      {2, 29, '!'},   // unusable own entry, the default instead
      {2, 28, '-'},  {3, 1, '-'}, {12, 31, '-'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(At(c.month, c.day), c.mark) << c.month << "/" << c.day << "\n" << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '!'), 2 + 1) << "two days and the legend";
}

TEST_F(YearCalendarTextTest, TodayCaretStandsUnderItsDay) {
  const struct {
    const char* key;
    int month, day;
  } cases[] = {{"0704", 7, 4}, {"0229", 2, 29}, {"0101", 1, 1}, {"1231", 12, 31}, {"1019", 10, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Render(FixtureYear(), c.key);
    const std::string& below = lines[rowOf[c.month - 1] + 1];
    EXPECT_EQ(below.find('^'), Column(c.day)) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '^'), 2) << "the caret and the heading";
    EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
  }
  // A key that is no day of the year marks nothing.
  for (const char* key : {"", "0230", "1301", "0000", "07x4", "07041"}) {
    SCOPED_TRACE(key);
    Render(FixtureYear(), key);
    EXPECT_EQ(text.find('^'), std::string::npos) << text;
  }
}

TEST_F(YearCalendarTextTest, LegendNamesEachSaverItsValuesAndTheDefault) {
  Render(FixtureYear(), "0704");
  const std::string a = LineStartingWith("  A  ");
  const std::string b = LineStartingWith("  B  ");
  const std::string c = LineStartingWith("  C  ");
  for (const auto& [line, parts] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {a,
            {"300 s (5 min)", " on ", " yes ",
             "D:\\Savers\\New Year.scr (written as D:\\Savers\\NEWYEA~1.SCR)"}},
           {b, {"600 s (10 min)", " on ", " no ", "D:\\Savers\\Plain.scr [default entry]"}},
           {c, {"90 s ", " off ", " no ", testing_support::kOddFile}}}) {
    for (const std::string& part : parts) EXPECT_NE(line.find(part), std::string::npos) << line;
  }
  EXPECT_EQ(a.find("default"), std::string::npos);
  EXPECT_EQ(c.find("written as"), std::string::npos);
  EXPECT_NE(LineStartingWith("  -  ").find("saver B"), std::string::npos);
  LineStartingWith("  .  ");
  LineStartingWith("  !  ");
  // Plain ASCII: nothing but printable characters and line breaks, so no colour codes.
  for (char ch : text) EXPECT_TRUE(ch == '\n' || (ch >= ' ' && ch <= '~')) << int(ch);
}

TEST_F(YearCalendarTextTest, TimeOutsInSecondsAndInMinutesWhereWhole) {
  const struct {
    std::int32_t timeout;
    const char* shown;
  } cases[] = {{600, " 600 s (10 min) "},
               {90, " 90 s "},
               {60, " 60 s (1 min) "},
               {0, " 0 s "},
               {-120, " -120 s "},
               {61, " 61 s "},
               {2147483640, " 2147483640 s (35791394 min) "}};
  std::vector<analysis::DayPlan> year = FixtureYear();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    analysis::DayPlan& day = year[100 + i];
    day.entry = analysis::Choice::Dated;
    day.fileName = "T" + std::to_string(i) + ".scr";
    day.writes[analysis::Setting::Timeout].number = cases[i].timeout;
  }
  Render(year, "");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string line =
        LineStartingWith(std::string("  ") + analysis::SaverMark(2 + i) + "  ");
    EXPECT_NE(line.find(cases[i].shown), std::string::npos) << line;
    EXPECT_NE(line.find(" T" + std::to_string(i) + ".scr"), std::string::npos) << line;
  }
}

TEST_F(YearCalendarTextTest, FlaggedDaysListedWithTheReasonAndWhatAppliesInstead) {
  std::vector<analysis::DayPlan> year = FixtureYear();
  Day(year, "0101").unusable = {analysis::Fault::EmptyValue, 0, {}};  // used all the same
  Render(year, "");
  const std::string header = "Days whose own entry is unusable:";
  const auto at = std::find(lines.begin(), lines.end(), header);
  ASSERT_NE(at, lines.end()) << text;
  const std::vector<std::string> listed(at + 1, lines.end());
  const std::vector<std::string> expected = {
      "  0101 (Jan 1)   its value is empty",
      "      instead: its own entry still applies (saver A)",
      std::string("  0229 (Feb 29)  ") + testing_support::kLeapDayReason,
      "      instead: the default entry applies (saver B)",
      std::string("  0402 (Apr 2)   ") + testing_support::kFolderReason,
      "      instead: nothing applies",
  };
  EXPECT_EQ(listed, expected);
}

TEST_F(YearCalendarTextTest, PastTheDigitsSaversShareAStarAndTheLegendNamesTheirDays) {
  std::vector<analysis::DayPlan> year = FixtureYear();
  // 64 savers: New Year, the default, and a time-out of its own on each of 62 days from 0301.
  for (std::size_t i = 0; i < 62; ++i) {
    analysis::DayPlan& day = year[60 + i];
    day.entry = analysis::Choice::Dated;
    day.unusable = {};
    day.writes[analysis::Setting::Timeout].number = 1000 + static_cast<std::int32_t>(i);
  }
  Render(year, "");
  const struct {
    int month, day;
    char mark;
  } cases[] = {{3, 1, 'C'}, {4, 29, '9'}, {4, 30, '*'}, {5, 1, '*'}, {7, 4, 'B'}, {12, 25, '*'}};
  for (const auto& c : cases) EXPECT_EQ(At(c.month, c.day), c.mark) << c.month << "/" << c.day;
  // The 21st time-out, 1020 s, is the 23rd saver.
  EXPECT_NE(LineStartingWith("  W  ").find(" 1020 s (17 min) "), std::string::npos);
  // The savers past the 62nd, in order, each with the days it applies on.
  std::vector<std::string> stars;
  for (const std::string& line : lines)
    if (line.rfind("  *  ", 0) == 0) stars.push_back(line.substr(line.rfind(" on ")));
  EXPECT_EQ(stars, (std::vector<std::string>{" on 0430", " on 0501", " on 1225"})) << text;
}

TEST_F(YearCalendarTextTest, AYearWithNothingAppliedSaysSo) {
  std::vector<analysis::DayPlan> year;
  for (const std::string& key : app::DayKeys())
    year.push_back({key, analysis::Choice::None, "", {}, {}});
  Render(year, "0101");
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kMonthDays[m - 1]; ++d) ASSERT_EQ(At(m, d), '.') << m << "/" << d;
  EXPECT_NE(text.find("none: no day applies a screen saver"), std::string::npos) << text;
  EXPECT_NE(LineStartingWith("  -  ").find("on no day"), std::string::npos);
}

}  // namespace
}  // namespace check
