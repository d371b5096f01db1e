#include "check/YearText.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "analysis/Settings.h"
#include "app/Calendar.h"
#include "check/CheckTexts.h"
#include "check/Wrap.h"
#include "check/Writer.h"
#include "check/YearWords.h"
#include "words/Dates.h"
#include "words/Findings.h"
#include "words/Settings.h"
#include "words/Texts.h"

namespace check {

namespace {

// A writer of plain text that knows the console column it stands at: a Japanese character takes
// two.
class Columns {
 public:
  Columns(std::string& out, words::Lang lang) : out_(out), w_(out, Format::Text, lang) {}
  Writer& W() { return w_; }
  // Starts a new line.
  Columns& Line() {
    w_.NewLine();
    lineStart_ = out_.size();
    return *this;
  }
  // Blanks up to `column`.
  Columns& Pad(std::size_t column) {
    const std::size_t at = ColumnsOfText(std::string_view(out_).substr(lineStart_));
    if (at < column) out_.append(column - at, ' ');
    return *this;
  }
  // The next field of a table row: at its column, or one blank after a longer field before it.
  Columns& Field(std::size_t column) {
    w_.Raw(" ");
    return Pad(column);
  }

 private:
  std::string& out_;
  Writer w_;
  std::size_t lineStart_ = 0;
};

// The console column of day d (0-based) after the month names, which take `first` columns with
// the blank behind them: the days are grouped by their tens digit (1-9, 10-19, 20-29, 30-31), one
// blank between groups.
std::size_t DayColumn(int d, std::size_t first) {
  const int day = d + 1;
  return first + static_cast<std::size_t>(d + day / 10);
}

void WriteMarksLegend(Writer& w, const analysis::YearSavers& savers) {
  std::string defaults;
  for (const analysis::YearSaver& saver : savers.savers) {
    if (!saver.byDefault) continue;
    if (!defaults.empty()) defaults += ", ";
    defaults += saver.mark;
  }
  w.Say(CheckText::LegendTitle).NewLine().Say(CheckText::LegendLetter).NewLine();
  if (defaults.empty())
    w.Say(CheckText::LegendDefaultNoDay);
  else
    w.Say(CheckText::LegendDefault, {defaults});
  w.NewLine().Say(CheckText::LegendNothing).NewLine().Say(CheckText::LegendFlag).NewLine();
}

// The title, naming the checked day and today as the calendar marks them.
void WriteTitle(Writer& w, bool otherDay, const std::optional<platform::LocalDate>& checked,
                const std::optional<platform::LocalDate>& today, std::string_view checkedKey,
                std::string_view todayKey) {
  if (otherDay && checked && today)
    w.Say(CheckText::YearTitleBoth, {checkedKey, todayKey});
  else if (otherDay && checked)
    w.Say(CheckText::YearTitleChecked, {checkedKey});
  else if (otherDay && today)
    w.Say(CheckText::YearTitleTodayToo, {todayKey});
  else if (!otherDay && today)
    w.Say(CheckText::YearTitleToday, {checkedKey});
  else
    w.Say(CheckText::YearTitle);
}

// The savers' table: each letter with the values written and the file.
void WriteSavers(Columns& c, const std::vector<analysis::DayPlan>& year,
                 const analysis::YearSavers& savers) {
  Writer& w = c.W();
  w.Say(CheckText::SaversTitle);
  c.Line();
  w.Say(savers.savers.empty() ? CheckText::SaversNone : CheckText::SaversHead);
  for (std::size_t s = 0; s < savers.savers.size(); ++s) {
    const analysis::YearSaver& saver = savers.savers[s];
    c.Line();
    w.Raw("  ").Put(std::string_view(&saver.mark, 1));
    c.Field(6);
    // Where each of kSaverValues ends: the next starts there, and the file after the last.
    constexpr std::size_t kEnds[] = {24, 32, 40};
    for (std::size_t i = 0; i < std::size(analysis::kSaverValues); ++i) {
      const analysis::Setting setting = analysis::kSaverValues[i];
      w.Put(words::WrittenValue(w.Lang(), setting, saver.writes[setting], words::Shown::Short));
      c.Field(kEnds[i]);
    }
    w.Put(saver.fileName);
    if (const std::string& file = saver.writes[analysis::Setting::File].text;
        file != saver.fileName)
      w.Raw(" ").Say(CheckText::WrittenAs, {file});
    if (saver.byDefault) w.Raw(" ").Say(CheckText::DefaultEntryTag);
    if (saver.mark == '*') {
      // Past the last letter the grid cannot tell these apart: name their days here.
      std::string keys;
      for (std::size_t i = 0; i < year.size(); ++i)
        if (savers.saverOfDay[i] == s) keys += (keys.empty() ? "" : " ") + year[i].key;
      w.Raw(" ").Say(CheckText::SaverOnDays, {keys});
    }
  }
  c.Line();
}

// The ruler and a row of days a month, each day's mark under its digit, the checked day and today
// marked under theirs (`checked` only when it is another day). Gives the flagged days.
std::vector<std::size_t> WriteGrid(Columns& c, const std::vector<analysis::DayPlan>& year,
                                   const analysis::YearModel& model,
                                   const std::optional<platform::LocalDate>& checked,
                                   const std::optional<platform::LocalDate>& today) {
  Writer& w = c.W();
  const analysis::YearSavers& savers = model.savers;
  // The days start one blank after the widest month name.
  std::size_t first = 0;
  for (int m = 0; m < app::kMonths; ++m)
    first = std::max(first, ColumnsOfText(words::MonthName(w.Lang(), m)) + 1);
  const auto dayColumn = [first](int d) { return DayColumn(d, first); };

  // The day ruler: the tens digit above each group's first day, then every day's last digit.
  for (int d = 9; d < app::kLongestMonth; d += 10) c.Pad(dayColumn(d)).W().Number((d + 1) / 10);
  c.Line();
  for (int d = 0; d < app::kLongestMonth; ++d) c.Pad(dayColumn(d)).W().Number((d + 1) % 10);

  std::vector<std::size_t> flagged;
  for (int m = 0; m < app::kMonths; ++m) {
    c.Line();
    w.Put(words::MonthName(w.Lang(), m));
    for (int d = 0; d < app::kMonthDays[m]; ++d) {
      c.Pad(dayColumn(d));
      const std::size_t i = model.At(m, d);
      if (i == analysis::YearModel::kNoDay) {
        w.Raw(" ");
        continue;
      }
      const analysis::DayPlan& plan = year[i];
      if (plan.unusable) {
        w.Raw("!");
        flagged.push_back(i);
      } else if (plan.entry == analysis::Choice::Dated) {
        w.Put(std::string_view(&savers.savers[savers.saverOfDay[i]].mark, 1));
      } else {
        w.Raw(plan.entry == analysis::Choice::Default ? "-" : ".");
      }
    }
    if (checked && checked->month == m + 1)
      c.Line().Pad(dayColumn(checked->day - 1)).W().Say(CheckText::MarkChecked);
    if (today && today->month == m + 1)
      c.Line().Pad(dayColumn(today->day - 1)).W().Say(CheckText::MarkToday);
  }
  return flagged;
}

}  // namespace

std::string YearCalendarText(words::Lang lang, const std::vector<analysis::DayPlan>& year,
                             std::string_view checkedKey, std::string_view todayKey) {
  const analysis::YearModel model = ModelOf(year);
  const analysis::YearSavers& savers = model.savers;
  // A check of another day marks that day as the checked day, and today as today.
  const bool otherDay = !todayKey.empty() && todayKey != checkedKey;
  const std::optional<platform::LocalDate> checked = app::DateOfKey(checkedKey);
  const std::optional<platform::LocalDate> today = app::DateOfKey(otherDay ? todayKey : checkedKey);

  std::string out;
  Columns c(out, lang);
  Writer& w = c.W();
  WriteTitle(w, otherDay, checked, today, checkedKey, todayKey);
  w.NewLine();
  c.Line();
  const std::vector<std::size_t> flagged =
      WriteGrid(c, year, model, otherDay ? checked : std::nullopt, today);
  c.Line();

  c.Line();
  WriteMarksLegend(w, savers);
  c.Line();
  WriteSavers(c, year, savers);

  if (!flagged.empty()) {
    c.Line();
    w.Say(CheckText::FlaggedTitle);
    for (std::size_t i : flagged) {
      const analysis::DayPlan& plan = year[i];
      c.Line();
      w.Raw("  ")
          .Put(plan.key)
          .Raw(" (")
          .Put(words::DayName(lang, *app::DateOfKey(plan.key)))
          .Raw(")");
      c.Field(17);
      w.Put(words::FaultClause(lang, plan.unusable));
      c.Line();
      w.Raw("      ").Say(CheckText::InsteadLine,
                          {InsteadText(lang, plan, savers, savers.saverOfDay[i])});
    }
    c.Line();
  }
  return out;
}

}  // namespace check
