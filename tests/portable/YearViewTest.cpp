#include "check/YearPage.h"
#include "check/YearText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "YearFixture.h"

namespace check {
namespace {

using testing_support::FixtureProblems;
using testing_support::FixtureYear;
using testing_support::SaverWrites;

constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

DayPlan& Day(std::vector<DayPlan>& year, const std::string& key) {
  return *std::find_if(year.begin(), year.end(), [&](const DayPlan& d) { return d.key == key; });
}

std::size_t SaverIndexOf(const std::vector<DayPlan>& year, const YearSavers& savers,
                         const std::string& key) {
  for (std::size_t i = 0; i < year.size(); ++i)
    if (year[i].key == key) return savers.saverOfDay[i];
  return YearSavers::kNoSaver;
}

TEST(SaverMarkTest, CapitalsThenSmallLettersThenDigitsThenAShared) {
  const struct {
    std::size_t index;
    char mark;
  } cases[] = {{0, 'A'},  {25, 'Z'}, {26, 'a'}, {51, 'z'},
               {52, '0'}, {61, '9'}, {62, '*'}, {365, '*'}};
  for (const auto& c : cases) EXPECT_EQ(SaverMark(c.index), c.mark) << "index " << c.index;
}

TEST(GroupSaversTest, OneSaverPerDistinctSettingLetteredByItsFirstDay) {
  std::vector<DayPlan> year = FixtureYear();
  // Same file as the default, another time-out: a saver of its own.
  Day(year, "0705").entry = EntryKind::Dated;
  Day(year, "0705").writes.timeout = 601;
  // The plan's order does not matter; the calendar's does.
  std::reverse(year.begin(), year.end());

  const YearSavers savers = ModelOf(year).savers;
  ASSERT_EQ(savers.savers.size(), 4u);
  const struct {
    char mark;
    const char* file;
    std::int32_t timeout;
    bool byDefault;
  } expected[] = {{'A', testing_support::kNewYearFile, 300, false},
                  {'B', testing_support::kPlainFile, 600, true},
                  {'C', testing_support::kPlainFile, 601, false},
                  {'D', testing_support::kOddFile, 90, false}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].mark);
    EXPECT_EQ(savers.savers[i].mark, expected[i].mark);
    EXPECT_EQ(savers.savers[i].fileName, expected[i].file);
    EXPECT_EQ(savers.savers[i].writes.timeout, expected[i].timeout);
    EXPECT_EQ(savers.savers[i].byDefault, expected[i].byDefault);
  }
  // A dated entry with the default's very setting is the default's saver.
  EXPECT_EQ(SaverIndexOf(year, savers, "0704"), 1u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0102"), 1u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0229"), 1u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0705"), 2u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0401"), YearSavers::kNoSaver);
  EXPECT_EQ(SaverIndexOf(year, savers, "0402"), YearSavers::kNoSaver);
}

// The console calendar read as a person reads it: by the day ruler above the month rows.
class YearCalendarTextTest : public ::testing::Test {
 protected:
  void Render(const std::vector<DayPlan>& year, std::string_view today) {
    text = YearCalendarText(year, today);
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
        if (lines[i].rfind(std::string(kMonths[m]) + " ", 0) == 0) rowOf[m] = i;
      ASSERT_NE(rowOf[m], 0u) << kMonths[m] << " has no row\n" << text;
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
    SCOPED_TRACE(kMonths[m - 1]);
    EXPECT_EQ(lines[rowOf[m - 1]].size(), Column(kDays[m - 1]) + 1);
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
  std::vector<DayPlan> year = FixtureYear();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    DayPlan& day = year[100 + i];
    day.entry = EntryKind::Dated;
    day.fileName = "T" + std::to_string(i) + ".scr";
    day.writes.timeout = cases[i].timeout;
  }
  Render(year, "");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string line = LineStartingWith(std::string("  ") + SaverMark(2 + i) + "  ");
    EXPECT_NE(line.find(cases[i].shown), std::string::npos) << line;
    EXPECT_NE(line.find(" T" + std::to_string(i) + ".scr"), std::string::npos) << line;
  }
}

TEST_F(YearCalendarTextTest, FlaggedDaysListedWithTheReasonAndWhatAppliesInstead) {
  std::vector<DayPlan> year = FixtureYear();
  Day(year, "0101").flag = "the file name is a pattern";  // used all the same
  Render(year, "");
  const std::string header = "Days whose own entry is unusable:";
  const auto at = std::find(lines.begin(), lines.end(), header);
  ASSERT_NE(at, lines.end()) << text;
  const std::vector<std::string> listed(at + 1, lines.end());
  const std::vector<std::string> expected = {
      "  0101 (Jan 1)   the file name is a pattern",
      "      instead: its own entry still applies (saver A)",
      std::string("  0229 (Feb 29)  ") + testing_support::kLeapDayReason,
      "      instead: the default entry applies (saver B)",
      std::string("  0402 (Apr 2)   ") + testing_support::kFolderReason,
      "      instead: nothing applies",
  };
  EXPECT_EQ(listed, expected);
}

TEST_F(YearCalendarTextTest, PastTheDigitsSaversShareAStarAndTheLegendNamesTheirDays) {
  std::vector<DayPlan> year = FixtureYear();
  // 64 savers: New Year, the default, and a time-out of its own on each of 62 days from 0301.
  for (std::size_t i = 0; i < 62; ++i) {
    DayPlan& day = year[60 + i];
    day.entry = EntryKind::Dated;
    day.flag.clear();
    day.writes.timeout = 1000 + static_cast<std::int32_t>(i);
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
  std::vector<DayPlan> year;
  for (const std::string& key : LeapYearKeys()) year.push_back({key, EntryKind::None, "", {}, ""});
  Render(year, "0101");
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays[m - 1]; ++d) ASSERT_EQ(At(m, d), '.') << m << "/" << d;
  EXPECT_NE(text.find("none: no day applies a screen saver"), std::string::npos) << text;
  EXPECT_NE(LineStartingWith("  -  ").find("on no day"), std::string::npos);
}

// The page's day cells, row by row: each cell's class and title as written.
struct Cell {
  std::string classes, title, text;
};
std::vector<std::vector<Cell>> MonthRows(const std::string& html) {
  std::vector<std::vector<Cell>> rows;
  auto attribute = [](const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return std::string();
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
  };
  for (const char* month : kMonths) {
    const std::size_t row = html.find(std::string("<tr><th>") + month + "</th>");
    if (row == std::string::npos) break;
    const std::size_t end = html.find("</tr>", row);
    std::vector<Cell> cells;
    for (std::size_t at = html.find("<td", row); at < end; at = html.find("<td", at + 1)) {
      const std::size_t close = html.find('>', at);
      const std::string tag = html.substr(at, close - at);
      cells.push_back({attribute(tag, "class"), attribute(tag, "title"),
                       html.substr(close + 1, html.find("</td>", close) - close - 1)});
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

bool HasClass(const Cell& cell, const std::string& name) {
  return (" " + cell.classes + " ").find(" " + name + " ") != std::string::npos;
}

TEST(YearHtmlTest, EachKeyInItsMonthRowUnderItsDayWithItsKind) {
  const std::vector<DayPlan> year = FixtureYear();
  const auto rows = MonthRows(YearHtml(year, {}, "", "Schedule.txt"));
  ASSERT_EQ(rows.size(), 12u);
  const std::vector<std::string> keys = LeapYearKeys();
  std::size_t k = 0;
  for (int m = 0; m < 12; ++m) {
    ASSERT_EQ(rows[static_cast<std::size_t>(m)].size(), 31u) << kMonths[m];
    for (int d = 0; d < 31; ++d) {
      const Cell& cell = rows[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
      SCOPED_TRACE(std::string(kMonths[m]) + " " + std::to_string(d + 1));
      if (d >= kDays[m]) {
        EXPECT_EQ(cell.classes, "nd");
        continue;
      }
      const DayPlan& day = year[k++];
      EXPECT_EQ(cell.title.substr(0, 4), day.key);
      const char* kind = day.entry == EntryKind::Dated     ? "dated"
                         : day.entry == EntryKind::Default ? "dflt"
                                                           : "none";
      EXPECT_TRUE(HasClass(cell, kind)) << cell.classes;
      EXPECT_EQ(HasClass(cell, "flag"), !day.flag.empty()) << cell.classes;
    }
  }
  EXPECT_EQ(k, keys.size());
  // The letters of the dated days; the default's days and the empty ones carry none.
  EXPECT_EQ(rows[0][0].text, "A");
  EXPECT_EQ(rows[6][3].text, "B");
  EXPECT_EQ(rows[11][24].text, "C");
  EXPECT_EQ(rows[0][1].text, "");
  EXPECT_EQ(rows[1][28].title.substr(0, 14), "0229 (Feb 29):");
}

TEST(YearHtmlTest, EveryFlaggedDayGivesItsReasonOnHover) {
  const auto rows = MonthRows(YearHtml(FixtureYear(), {}, "", "Schedule.txt"));
  ASSERT_EQ(rows.size(), 12u);
  const struct {
    int month, day;
    const char* reason;
  } flagged[] = {
      {2, 29, "the file &quot;D:\\Savers\\Leap.scr&quot; is not found: the entry is skipped"},
      {4, 2, "D:\\Savers &amp; &lt;More&gt; is a folder, not a file"},
  };
  std::size_t flags = 0;
  for (const auto& row : rows)
    for (const Cell& cell : row) flags += HasClass(cell, "flag") ? 1u : 0u;
  EXPECT_EQ(flags, std::size(flagged));
  for (const auto& f : flagged) {
    const Cell& cell =
        rows[static_cast<std::size_t>(f.month - 1)][static_cast<std::size_t>(f.day - 1)];
    EXPECT_TRUE(HasClass(cell, "flag")) << cell.classes;
    EXPECT_NE(cell.title.find(f.reason), std::string::npos) << cell.title;
  }
}

TEST(YearHtmlTest, TodayOutlinedOnceAndOnlyForADayOfTheYear) {
  const struct {
    const char* key;
    int month, day;
  } cases[] = {{"0704", 7, 4}, {"0229", 2, 29}, {"1231", 12, 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto rows = MonthRows(YearHtml(FixtureYear(), {}, c.key, "Schedule.txt"));
    std::size_t todays = 0;
    for (const auto& row : rows)
      for (const Cell& cell : row) todays += HasClass(cell, "today") ? 1u : 0u;
    EXPECT_EQ(todays, 1u);
    EXPECT_TRUE(HasClass(
        rows[static_cast<std::size_t>(c.month - 1)][static_cast<std::size_t>(c.day - 1)], "today"));
  }
  for (const char* key : {"", "0230", "1301"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(YearHtml(FixtureYear(), {}, key, "Schedule.txt").find("today\""), std::string::npos);
  }
}

// A check of another day marks that day as the checked day and today as today, in both views,
// and never calls the checked day "today".
TEST(YearViews, AnotherDayIsTheCheckedDayAndTodayStaysToday) {
  const std::string text = YearCalendarText(FixtureYear(), "1216", "0704");
  EXPECT_NE(text.find("the checked day, 1216, is marked ^; today, 0704, is marked ^ too"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("today, 1216"), std::string::npos) << text;
  const std::size_t jul = text.find("\nJul ");
  const std::size_t dec = text.find("\nDec ");
  EXPECT_NE(text.find("^ today\n", jul), std::string::npos) << text;
  EXPECT_LT(text.find("^ today\n", jul), text.find("\nAug ")) << "under July";
  EXPECT_NE(text.find("^ checked day\n", dec), std::string::npos) << "under December\n" << text;

  const auto rows = MonthRows(YearHtml(FixtureYear(), {}, "1216", "Schedule.txt", "0704"));
  EXPECT_TRUE(HasClass(rows[11][15], "today")) << "the checked day keeps the outline";
  EXPECT_TRUE(HasClass(rows[6][3], "other")) << "today has the dashed one";
  EXPECT_FALSE(HasClass(rows[6][3], "today"));
  const std::string page = YearHtml(FixtureYear(), {}, "1216", "Schedule.txt", "0704");
  EXPECT_NE(page.find("The checked day, 1216, is outlined. Today, 0704, has a dashed outline."),
            std::string::npos);
}

// A day whose entry turns the screen saver off is marked, and says so on hover.
TEST(YearHtmlTest, ADayThatTurnsTheScreenSaverOffIsMarked) {
  std::vector<DayPlan> year = FixtureYear();
  const std::size_t day = DayIndex("0704").value();
  ASSERT_NE(year[day].entry, EntryKind::None);
  year[day].writes.active = 0;
  const auto rows = MonthRows(YearHtml(year, {}, "0101", "Schedule.txt"));
  EXPECT_TRUE(HasClass(rows[6][3], "off"));
  EXPECT_NE(rows[6][3].title.find("Its entry turns the screen saver off."), std::string::npos);
}

TEST(YearHtmlTest, EscapesAllUserText) {
  const std::string html =
      YearHtml(FixtureYear(), FixtureProblems(), "0704", "D:\\Tools\\<Saver & Plan>\\Schedule.txt");
  for (const char* escaped : {
           "D:\\Savers\\&lt;Snow &amp; &quot;Ice&quot;&gt;&#39;s.scr",  // a file name
           "<title>SaverPlan year: D:\\Tools\\&lt;Saver &amp; Plan&gt;\\Schedule.txt</title>",
           "<code>0301=&lt;b&gt;&quot;x&quot;&lt;/b&gt;,1,1,1 ;note</code>",  // a schedule line
           "The &#39;;&#39; belongs to the value.",                           // a message
           "A policy sets &quot;ScreenSaveTimeOut&quot; to 60.",
       })
    EXPECT_NE(html.find(escaped), std::string::npos) << escaped;
  for (const char* raw : {"<Snow", "\"Ice\"", "'s.scr", "<Saver", "<b>", "';'", "\"x\""})
    EXPECT_EQ(html.find(raw), std::string::npos) << raw;
}

TEST(YearHtmlTest, SelfContainedPageWithLegendAndProblems) {
  const std::string html = YearHtml(FixtureYear(), FixtureProblems(), "0704", "Schedule.txt");
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<style>"), std::string::npos);
  for (const char* outside : {"http", "src=", "<link", "<script", "url(", "@import", "href"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  // The legend: one row per saver with its values.
  for (const char* row : {
           ">A</span></td><td><code>D:\\Savers\\New Year.scr</code><br>written as "
           "<code>D:\\Savers\\NEWYEA~1.SCR</code></td><td>300 s (5 min)</td><td>on</td><td>yes</"
           "td><td>dated entries</td></tr>",
           "<td><code>D:\\Savers\\Plain.scr</code></td><td>600 s (10 min)</td><td>on</td><td>no</"
           "td><td>dated entries and the default entry</td></tr>",
           "<td>90 s</td><td>off</td><td>no</td><td>dated entries</td></tr>",
       })
    EXPECT_NE(html.find(row), std::string::npos) << row;
  // The problems, a problem of no line among them; a path wraps after its '\\', not in a name.
  for (const char* row : {
           "<tr><td>7</td><td>file-not-found</"
           "td><td><code>0229=D:\\<wbr>Savers\\<wbr>Leap.scr,600,1,0</"
           "code></td><td>The file is not found.</td><td>Correct the path.</td></tr>",
           "<tr><td>&#8212;</td><td>policy</td><td><code></code></td>",
       })
    EXPECT_NE(html.find(row), std::string::npos) << row;
  EXPECT_NE(YearHtml(FixtureYear(), {}, "", "S").find("<h2>Problems</h2>\n<p>None.</p>"),
            std::string::npos);
}

}  // namespace
}  // namespace check
