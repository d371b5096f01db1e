// The year as an HTML page (YearPage): each day's cell, its reason on hover, today's outline, the
// escaping of user text, the legend and the problems; and a check of another day in both views.
#include "check/YearPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "YearFixture.h"
#include "check/YearText.h"

namespace check {
namespace {

using testing_support::FixtureProblems;
using testing_support::FixtureYear;
using testing_support::kMonthDays;
using testing_support::kMonthNames;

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
  for (const char* month : kMonthNames) {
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
  const std::vector<analysis::DayPlan> year = FixtureYear();
  const auto rows = MonthRows(YearHtml(words::Lang::En, year, {}, "", "Schedule.txt"));
  ASSERT_EQ(rows.size(), 12u);
  const std::vector<std::string> keys = app::DayKeys();
  std::size_t k = 0;
  for (int m = 0; m < 12; ++m) {
    ASSERT_EQ(rows[static_cast<std::size_t>(m)].size(), 31u) << kMonthNames[m];
    for (int d = 0; d < 31; ++d) {
      const Cell& cell = rows[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
      SCOPED_TRACE(std::string(kMonthNames[m]) + " " + std::to_string(d + 1));
      if (d >= kMonthDays[m]) {
        EXPECT_EQ(cell.classes, "nd");
        continue;
      }
      const analysis::DayPlan& day = year[k++];
      EXPECT_EQ(cell.title.substr(0, 4), day.key);
      const char* kind = day.entry == analysis::Choice::Dated     ? "dated"
                         : day.entry == analysis::Choice::Default ? "dflt"
                                                                  : "none";
      EXPECT_TRUE(HasClass(cell, kind)) << cell.classes;
      EXPECT_EQ(HasClass(cell, "flag"), static_cast<bool>(day.unusable)) << cell.classes;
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
  const auto rows = MonthRows(YearHtml(words::Lang::En, FixtureYear(), {}, "", "Schedule.txt"));
  ASSERT_EQ(rows.size(), 12u);
  const struct {
    int month, day;
    const char* reason;
  } flagged[] = {
      {2, 29, "its file &quot;D:\\Savers\\Leap.scr&quot; is not found"},
      {4, 2, "&quot;D:\\Savers &amp; &lt;More&gt;&quot; is a folder, not a file"},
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
    const auto rows =
        MonthRows(YearHtml(words::Lang::En, FixtureYear(), {}, c.key, "Schedule.txt"));
    std::size_t todays = 0;
    for (const auto& row : rows)
      for (const Cell& cell : row) todays += HasClass(cell, "today") ? 1u : 0u;
    EXPECT_EQ(todays, 1u);
    EXPECT_TRUE(HasClass(
        rows[static_cast<std::size_t>(c.month - 1)][static_cast<std::size_t>(c.day - 1)], "today"));
  }
  for (const char* key : {"", "0230", "1301"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(YearHtml(words::Lang::En, FixtureYear(), {}, key, "Schedule.txt").find("today\""),
              std::string::npos);
  }
}

// A check of another day marks that day as the checked day and today as today, in both views,
// and never calls the checked day "today".
TEST(YearViews, AnotherDayIsTheCheckedDayAndTodayStaysToday) {
  const std::string text = YearCalendarText(words::Lang::En, FixtureYear(), "1216", "0704");
  EXPECT_NE(text.find("the checked day, 1216, is marked ^; today, 0704, is marked ^ too"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("today, 1216"), std::string::npos) << text;
  const std::size_t jul = text.find("\nJul ");
  const std::size_t dec = text.find("\nDec ");
  EXPECT_NE(text.find("^ today\n", jul), std::string::npos) << text;
  EXPECT_LT(text.find("^ today\n", jul), text.find("\nAug ")) << "under July";
  EXPECT_NE(text.find("^ checked day\n", dec), std::string::npos) << "under December\n" << text;

  const auto rows =
      MonthRows(YearHtml(words::Lang::En, FixtureYear(), {}, "1216", "Schedule.txt", "0704"));
  EXPECT_TRUE(HasClass(rows[11][15], "today")) << "the checked day keeps the outline";
  EXPECT_TRUE(HasClass(rows[6][3], "other")) << "today has the dashed one";
  EXPECT_FALSE(HasClass(rows[6][3], "today"));
  const std::string page =
      YearHtml(words::Lang::En, FixtureYear(), {}, "1216", "Schedule.txt", "0704");
  EXPECT_NE(page.find("The checked day, 1216, is outlined. Today, 0704, has a dashed outline."),
            std::string::npos);
}

// A day whose entry turns the screen saver off is marked, and says so on hover.
TEST(YearHtmlTest, ADayThatTurnsTheScreenSaverOffIsMarked) {
  std::vector<analysis::DayPlan> year = FixtureYear();
  const std::size_t day = app::DayOfKey("0704").value();
  ASSERT_NE(year[day].entry, analysis::Choice::None);
  year[day].writes[analysis::Setting::Active].number = 0;
  const auto rows = MonthRows(YearHtml(words::Lang::En, year, {}, "0101", "Schedule.txt"));
  EXPECT_TRUE(HasClass(rows[6][3], "off"));
  EXPECT_NE(rows[6][3].title.find("Its entry turns the screen saver off."), std::string::npos);
}

TEST(YearHtmlTest, EscapesAllUserText) {
  const std::string html = YearHtml(words::Lang::En, FixtureYear(), FixtureProblems(), "0704",
                                    "D:\\Tools\\<Saver & Plan>\\Schedule.txt");
  for (const char* escaped : {
           "D:\\Savers\\&lt;Snow &amp; &quot;Ice&quot;&gt;&#39;s.scr",  // a file name
           "<title>SaverPlan year: D:\\Tools\\&lt;Saver &amp; Plan&gt;\\Schedule.txt</title>",
           "<code>0301=&lt;b&gt;&quot;x&quot;&lt;/b&gt;,1,1,1 ;note</code>",   // a schedule line
           "The &#39;;&#39; and what follows it belong to the value",          // a message
           "leave this line as: 0301=&lt;b&gt;&quot;x&quot;&lt;/b&gt;,1,1,1",  // its fix
           "A policy sets ScreenSaveTimeOut to &quot;60&quot;; it takes precedence over the "
           "time-out that SaverPlan writes: 600 seconds (10 min).",
       })
    EXPECT_NE(html.find(escaped), std::string::npos) << escaped;
  for (const char* raw : {"<Snow", "\"Ice\"", "'s.scr", "<Saver", "<b>", "';'", "\"x\""})
    EXPECT_EQ(html.find(raw), std::string::npos) << raw;
}

TEST(YearHtmlTest, SelfContainedPageWithLegendAndProblems) {
  const std::string html =
      YearHtml(words::Lang::En, FixtureYear(), FixtureProblems(), "0704", "Schedule.txt");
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
           "code></td><td>SaverPlan cannot use the entry for 0229: its file &quot;D:\\<wbr>"
           "Savers\\<wbr>Leap.scr&quot; is not found.</td><td>Name a screen-saver file that "
           "exists.</td></tr>",
           "<tr><td>&#8212;</td><td>policy</td><td><code></code></td>",
       })
    EXPECT_NE(html.find(row), std::string::npos) << row;
  EXPECT_NE(
      YearHtml(words::Lang::En, FixtureYear(), {}, "", "S").find("<h2>Problems</h2>\n<p>None.</p>"),
      std::string::npos);
}

}  // namespace
}  // namespace check
