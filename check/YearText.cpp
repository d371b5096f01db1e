#include "check/YearText.h"

#include <algorithm>

#include "check/Texts.h"
#include "check/Wrap.h"

namespace check {

namespace {

// Blanks up to `column` of the line begun at `lineStart`, in console columns: a Japanese
// character takes two.
void Pad(std::string& out, std::size_t column, std::size_t lineStart) {
  const std::size_t at = ColumnsOfText(std::string_view(out).substr(lineStart));
  if (at < column) out.append(column - at, ' ');
}

// The next field of a table row: at its column, or one blank after a longer field before it.
void Field(std::string& out, std::size_t column, std::size_t lineStart) {
  out += ' ';
  Pad(out, column, lineStart);
}

// The console column of day d (0-based) after the month names, which take `first` columns with
// the blank behind them: the days are grouped by their tens digit (1-9, 10-19, 20-29, 30-31), one
// blank between groups.
std::size_t DayColumn(int d, std::size_t first) {
  const int day = d + 1;
  return first + static_cast<std::size_t>(d + day / 10);
}

void AppendMarksLegend(std::string& out, const YearSavers& savers) {
  std::string defaults;
  for (const YearSaver& saver : savers.savers) {
    if (!saver.byDefault) continue;
    if (!defaults.empty()) defaults += ", ";
    defaults += saver.mark;
  }
  out += Say(Text::LegendTitle) + "\n";
  out += Say(Text::LegendLetter) + "\n";
  out += (defaults.empty() ? Say(Text::LegendDefaultNoDay) : Say(Text::LegendDefault, {defaults})) +
         "\n";
  out += Say(Text::LegendNothing) + "\n";
  out += Say(Text::LegendFlag) + "\n";
}

}  // namespace

std::string YearCalendarText(const std::vector<DayPlan>& year, std::string_view checkedKey,
                             std::string_view todayKey) {
  const YearModel model = ModelOf(year);
  const YearSavers& savers = model.savers;
  // A check of another day marks that day as the checked day, and today as today.
  const bool otherDay = !todayKey.empty() && todayKey != checkedKey;
  const YearSlot checked = SlotOf(checkedKey);
  const YearSlot today = SlotOf(otherDay ? todayKey : checkedKey);

  std::string out;
  if (otherDay && checked.Valid() && today.Valid())
    out = Say(Text::YearTitleBoth, {checkedKey, todayKey});
  else if (otherDay && checked.Valid())
    out = Say(Text::YearTitleChecked, {checkedKey});
  else if (otherDay && today.Valid())
    out = Say(Text::YearTitleTodayToo, {todayKey});
  else if (!otherDay && today.Valid())
    out = Say(Text::YearTitleToday, {checkedKey});
  else
    out = Say(Text::YearTitle);
  out += "\n\n";
  // The days start one blank after the widest month name.
  std::size_t first = 0;
  for (int m = 0; m < 12; ++m) first = std::max(first, ColumnsOfText(MonthName(m)) + 1);
  const auto dayColumn = [first](int d) { return DayColumn(d, first); };

  // The day ruler: the tens digit above each group's first day, then every day's last digit.
  std::size_t lineStart = out.size();
  for (int d = 9; d < 31; d += 10) {
    Pad(out, dayColumn(d), lineStart);
    out += static_cast<char>('0' + (d + 1) / 10);
  }
  out += '\n';
  lineStart = out.size();
  for (int d = 0; d < 31; ++d) {
    Pad(out, dayColumn(d), lineStart);
    out += static_cast<char>('0' + (d + 1) % 10);
  }
  out += '\n';

  std::vector<std::size_t> flagged;
  for (int m = 0; m < 12; ++m) {
    lineStart = out.size();
    out += MonthName(m);
    for (int d = 0; d < kLeapYearMonthDays[m]; ++d) {
      Pad(out, dayColumn(d), lineStart);
      const std::size_t i = model.At(m, d);
      if (i == YearModel::kNoDay) {
        out += ' ';
        continue;
      }
      const DayPlan& plan = year[i];
      if (!plan.flag.empty()) {
        out += '!';
        flagged.push_back(i);
      } else if (plan.entry == EntryKind::Dated) {
        out += savers.savers[savers.saverOfDay[i]].mark;
      } else if (plan.entry == EntryKind::Default) {
        out += '-';
      } else {
        out += '.';
      }
    }
    out += '\n';
    if (otherDay && checked.Valid() && checked.month == m) {
      lineStart = out.size();
      Pad(out, dayColumn(checked.day), lineStart);
      out += Say(Text::MarkChecked) + "\n";
    }
    if (today.Valid() && today.month == m) {
      lineStart = out.size();
      Pad(out, dayColumn(today.day), lineStart);
      out += Say(Text::MarkToday) + "\n";
    }
  }

  out += '\n';
  AppendMarksLegend(out, savers);

  out += "\n" + Say(Text::SaversTitle) + "\n";
  if (!savers.savers.empty()) out += Say(Text::SaversHead) + "\n";
  if (savers.savers.empty()) out += Say(Text::SaversNone) + "\n";
  for (std::size_t s = 0; s < savers.savers.size(); ++s) {
    const YearSaver& saver = savers.savers[s];
    lineStart = out.size();
    out += "  ";
    out += saver.mark;
    Field(out, 6, lineStart);
    out += TimeoutText(saver.writes.timeout);
    Field(out, 24, lineStart);
    out += ActiveText(saver.writes.active);
    Field(out, 32, lineStart);
    out += SecureText(saver.writes.secure);
    Field(out, 40, lineStart);
    out += saver.fileName;
    if (saver.writes.scrnsave != saver.fileName)
      out += " " + Say(Text::WrittenAs, {saver.writes.scrnsave});
    if (saver.byDefault) out += " " + Say(Text::DefaultEntryTag);
    if (saver.mark == '*') {
      // Past the last letter the grid cannot tell these apart: name their days here.
      std::string keys;
      for (std::size_t i = 0; i < year.size(); ++i)
        if (savers.saverOfDay[i] == s) keys += (keys.empty() ? "" : " ") + year[i].key;
      out += " " + Say(Text::SaverOnDays, {keys});
    }
    out += '\n';
  }

  if (!flagged.empty()) {
    out += "\n" + Say(Text::FlaggedTitle) + "\n";
    for (std::size_t i : flagged) {
      const DayPlan& plan = year[i];
      lineStart = out.size();
      out += "  " + plan.key + " (" + DayName(SlotOf(plan.key)) + ")";
      Field(out, 17, lineStart);
      out += plan.flag + "\n";
      out += "      " + Say(Text::InsteadLine, {InsteadText(plan, savers, savers.saverOfDay[i])}) +
             "\n";
    }
  }
  return out;
}

}  // namespace check
