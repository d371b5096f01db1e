#include "check/YearText.h"

namespace check {

namespace {

void Pad(std::string& out, std::size_t column, std::size_t lineStart) {
  while (out.size() - lineStart < column) out += ' ';
}

// The next field of a table row: at its column, or one blank after a longer field before it.
void Field(std::string& out, std::size_t column, std::size_t lineStart) {
  out += ' ';
  Pad(out, column, lineStart);
}

// The console column of day d (0-based) after the month name: the days are grouped by their tens
// digit (1-9, 10-19, 20-29, 30-31), one blank between groups.
std::size_t DayColumn(int d) {
  const int day = d + 1;
  return static_cast<std::size_t>(4 + d + day / 10);
}

void AppendMarksLegend(std::string& out, const YearSavers& savers) {
  std::string defaults;
  for (const YearSaver& saver : savers.savers) {
    if (!saver.byDefault) continue;
    if (!defaults.empty()) defaults += ", ";
    defaults += saver.mark;
  }
  out += "Each day shows:\n";
  out += "  letter  the day's own entry applies that saver (below)\n";
  out += "  -       the default entry applies";
  out += defaults.empty() ? std::string(" (on no day)") : " (saver " + defaults + ")";
  out += "\n  .       nothing applies\n";
  out += "  !       the day's own entry is unusable (listed at the end)\n";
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

  std::string out = "The year by date key (a leap year)";
  if (otherDay) {
    if (checked.Valid()) out += "; the checked day, " + std::string(checkedKey) + ", is marked ^";
    if (today.Valid()) out += "; today, " + std::string(todayKey) + ", is marked ^ too";
  } else if (today.Valid()) {
    out += "; today, " + std::string(checkedKey) + ", is marked ^";
  }
  out += "\n\n";

  // The day ruler: the tens digit above each group's first day, then every day's last digit.
  std::size_t lineStart = out.size();
  for (int d = 9; d < 31; d += 10) {
    Pad(out, DayColumn(d), lineStart);
    out += static_cast<char>('0' + (d + 1) / 10);
  }
  out += '\n';
  lineStart = out.size();
  for (int d = 0; d < 31; ++d) {
    Pad(out, DayColumn(d), lineStart);
    out += static_cast<char>('0' + (d + 1) % 10);
  }
  out += '\n';

  std::vector<std::size_t> flagged;
  for (int m = 0; m < 12; ++m) {
    lineStart = out.size();
    out += kMonthNames[m];
    for (int d = 0; d < kLeapYearMonthDays[m]; ++d) {
      Pad(out, DayColumn(d), lineStart);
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
      Pad(out, DayColumn(checked.day), lineStart);
      out += "^ checked day\n";
    }
    if (today.Valid() && today.month == m) {
      lineStart = out.size();
      Pad(out, DayColumn(today.day), lineStart);
      out += "^ today\n";
    }
  }

  out += '\n';
  AppendMarksLegend(out, savers);

  out += "\nSavers:\n";
  if (!savers.savers.empty()) out += "      time-out          on/off  secure  file\n";
  if (savers.savers.empty()) out += "  none: no day applies a screen saver\n";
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
      out += " (written as " + saver.writes.scrnsave + ")";
    if (saver.byDefault) out += " [default entry]";
    if (saver.mark == '*') {
      // Past the last letter the grid cannot tell these apart: name their days here.
      out += " on";
      for (std::size_t i = 0; i < year.size(); ++i)
        if (savers.saverOfDay[i] == s) out += " " + year[i].key;
    }
    out += '\n';
  }

  if (!flagged.empty()) {
    out += "\nDays whose own entry is unusable:\n";
    for (std::size_t i : flagged) {
      const DayPlan& plan = year[i];
      lineStart = out.size();
      out += "  " + plan.key + " (" + DayName(SlotOf(plan.key)) + ")";
      Field(out, 17, lineStart);
      out += plan.flag + "\n";
      out += "      instead: " + InsteadText(plan, savers, savers.saverOfDay[i]) + "\n";
    }
  }
  return out;
}

}  // namespace check
