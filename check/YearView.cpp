#include "check/YearView.h"

#include <array>
#include <cstdint>

namespace check {

namespace {

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A day of a leap year: month 0-11, day 0-30.
struct Slot {
  int month = -1;
  int day = -1;
  bool Valid() const { return month >= 0; }
};

// "MMDD" to its day of a leap year; anything else (a date key that never matches) to no day.
Slot SlotOf(std::string_view key) {
  const std::optional<platform::LocalDate> date = DateOfKey(key);
  if (!date) return {};
  return {date->month - 1, date->day - 1};
}

constexpr std::size_t kNoDay = static_cast<std::size_t>(-1);

// The year laid out by date: which element of the plan is each day (the last one when a key comes
// twice), and its saver.
struct Calendar {
  std::array<std::array<std::size_t, 31>, 12> day;
  YearSavers savers;

  explicit Calendar(const std::vector<DayPlan>& year) : savers(GroupSavers(year)) {
    for (auto& month : day) month.fill(kNoDay);
    for (std::size_t i = 0; i < year.size(); ++i) {
      const Slot slot = SlotOf(year[i].key);
      if (slot.Valid())
        day[static_cast<std::size_t>(slot.month)][static_cast<std::size_t>(slot.day)] = i;
    }
  }
  std::size_t At(int month, int d) const {
    return day[static_cast<std::size_t>(month)][static_cast<std::size_t>(d)];
  }
};

std::size_t FindOrAddSaver(YearSavers& result, const DayPlan& plan) {
  for (std::size_t i = 0; i < result.savers.size(); ++i) {
    const YearSaver& saver = result.savers[i];
    if (saver.fileName == plan.fileName && saver.writes == plan.writes) return i;
  }
  YearSaver saver;
  saver.mark = SaverMark(result.savers.size());
  saver.fileName = plan.fileName;
  saver.writes = plan.writes;
  result.savers.push_back(std::move(saver));
  return result.savers.size() - 1;
}

std::string Number(std::int64_t n) {
  return std::to_string(n);
}

std::string TimeoutText(std::int32_t seconds) {
  std::string text = Number(seconds) + " s";
  if (seconds > 0 && seconds % 60 == 0) text += " (" + Number(seconds / 60) + " min)";
  return text;
}

const char* ActiveText(std::uint8_t active) {
  return active != 0 ? "on" : "off";
}

// "ScreenSaverIsSecure" as a person reads it; a value other than 0 or 1 is shown as it is.
std::string SecureText(const std::string& secure) {
  if (secure == "0") return "no";
  if (secure == "1") return "yes";
  return secure;
}

std::string DayName(const Slot& slot) {
  return std::string(kMonthNames[slot.month]) + " " + Number(slot.day + 1);
}

// What applies on a flagged day in place of its own entry.
std::string InsteadText(const DayPlan& plan, const YearSavers& savers, std::size_t saver) {
  switch (plan.entry) {
    case EntryKind::Dated:
      return std::string("its own entry still applies (saver ") + savers.savers[saver].mark + ")";
    case EntryKind::Default:
      return std::string("the default entry applies (saver ") + savers.savers[saver].mark + ")";
    case EntryKind::None:
      break;
  }
  return "nothing applies";
}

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

char SaverMark(std::size_t index) {
  if (index < 26) return static_cast<char>('A' + index);
  if (index < 52) return static_cast<char>('a' + (index - 26));
  if (index < 62) return static_cast<char>('0' + (index - 52));
  return '*';
}

YearSavers GroupSavers(const std::vector<DayPlan>& year) {
  YearSavers result;
  result.saverOfDay.assign(year.size(), YearSavers::kNoSaver);
  // Letters go by calendar order, whatever the order of the plan.
  std::array<std::array<std::size_t, 31>, 12> byDate;
  for (auto& month : byDate) month.fill(kNoDay);
  for (std::size_t i = 0; i < year.size(); ++i) {
    const Slot slot = SlotOf(year[i].key);
    if (slot.Valid())
      byDate[static_cast<std::size_t>(slot.month)][static_cast<std::size_t>(slot.day)] = i;
  }
  auto place = [&](std::size_t i) {
    const DayPlan& plan = year[i];
    if (plan.entry == EntryKind::None || !SlotOf(plan.key).Valid()) return;
    const std::size_t saver = FindOrAddSaver(result, plan);
    if (plan.entry == EntryKind::Default) result.savers[saver].byDefault = true;
    result.saverOfDay[i] = saver;
  };
  for (const auto& month : byDate)
    for (std::size_t i : month)
      if (i != kNoDay) place(i);
  // A key that comes twice: its earlier elements too.
  for (std::size_t i = 0; i < year.size(); ++i)
    if (result.saverOfDay[i] == YearSavers::kNoSaver) place(i);
  return result;
}

std::string YearCalendarText(const std::vector<DayPlan>& year, std::string_view todayKey) {
  const Calendar calendar(year);
  const YearSavers& savers = calendar.savers;
  const Slot today = SlotOf(todayKey);

  std::string out = "The year by date key (a leap year)";
  if (today.Valid()) out += "; today, " + std::string(todayKey) + ", is marked ^";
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
      const std::size_t i = calendar.At(m, d);
      if (i == kNoDay) {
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

namespace {

// User text (file names, schedule lines, reasons) inside HTML text or a quoted attribute.
std::string Html(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Colours far enough apart to tell savers by; past the last they repeat, and the letters in the
// cells still tell them apart. Each has its lighter tint for the default entry's days and the text
// colour that reads on it.
struct PaletteColour {
  const char* full;
  const char* light;
  const char* text;
};
constexpr PaletteColour kPalette[] = {
    {"#4e79a7", "#b8c9dc", "#fff"}, {"#f28e2b", "#fad2aa", "#000"}, {"#59a14f", "#bdd9b9", "#fff"},
    {"#b07aa1", "#dfcad9", "#fff"}, {"#76b7b2", "#c8e2e0", "#000"}, {"#edc948", "#f8e9b6", "#000"},
    {"#9c755f", "#d7c8bf", "#fff"}, {"#ff9da7", "#ffd8dc", "#000"}, {"#2f4b7c", "#acb7ca", "#fff"},
    {"#8cd17d", "#d1edcb", "#000"},
};
constexpr std::size_t kPaletteSize = sizeof kPalette / sizeof kPalette[0];

constexpr char kStyle[] = R"(
body{font:14px/1.35 "DejaVu Sans",Verdana,Arial,sans-serif;margin:16px 24px;color:#222;background:#fff}
h1{font-size:20px;margin:0 0 4px}
h2{font-size:16px;margin:20px 0 6px}
.path{font-family:"DejaVu Sans Mono",Consolas,monospace;margin:0 0 8px;word-break:break-all}
.note{color:#555;font-size:12px;margin:0 0 10px}
table.year{border-collapse:separate;border-spacing:2px}
table.year th{font-weight:normal;color:#555;font-size:12px;padding:0 4px}
table.year td{width:24px;height:22px;padding:0;text-align:center;font-weight:bold;font-size:13px}
.dated{background:var(--c);color:var(--t)}
.dflt{background:var(--l)}
.none{background:#d4d4d4}
.nd{background:transparent}
.flag{box-shadow:inset 0 0 0 2px #d00000}
.flag::after{content:"!";color:#d00000;background:#fff;padding:0 1px;line-height:13px;display:inline-block;border-radius:2px}
.today{outline:3px solid #000;outline-offset:1px}
table.list{border-collapse:collapse;margin-top:4px}
table.list th,table.list td{border:1px solid #ccc;padding:3px 8px;text-align:left;vertical-align:top}
table.list th{background:#f2f2f2}
.sw{display:inline-block;width:24px;height:22px;line-height:22px;text-align:center;font-weight:bold;vertical-align:middle}
code{font-family:"DejaVu Sans Mono",Consolas,monospace;white-space:pre-wrap;word-break:break-all}
)";

std::string SaverStyle(std::size_t index) {
  const PaletteColour& colour = kPalette[index % kPaletteSize];
  return std::string("--c:") + colour.full + ";--l:" + colour.light + ";--t:" + colour.text;
}

std::string Swatch(const std::string& classes, const std::string& style, std::string_view text) {
  std::string out = "<span class=\"sw " + classes + "\"";
  if (!style.empty()) out += " style=\"" + style + "\"";
  return out + ">" + Html(text) + "</span>";
}

std::string SaverSummary(const YearSaver& saver) {
  return std::string(1, saver.mark) + ": " + saver.fileName + ", " +
         TimeoutText(saver.writes.timeout) + ", " + ActiveText(saver.writes.active) + ", secure " +
         SecureText(saver.writes.secure);
}

}  // namespace

std::string YearHtml(const std::vector<DayPlan>& year, const std::vector<Problem>& problems,
                     std::string_view todayKey, std::string_view schedulePath) {
  const Calendar calendar(year);
  const YearSavers& savers = calendar.savers;
  const Slot today = SlotOf(todayKey);

  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>SaverPlan "
      "year: " +
      Html(schedulePath) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  out += "<h1>Screen savers by day</h1>\n<p class=\"path\">" + Html(schedulePath) + "</p>\n";
  out +=
      "<p class=\"note\">One row per month of a leap year, one cell per date key; the keys name "
      "no year, so no weekdays are shown.";
  if (today.Valid()) out += " Today, " + Html(todayKey) + ", is outlined.";
  out += " Hover over a day for what applies.</p>\n";

  out += "<table class=\"year\">\n<tr><th></th>";
  for (int d = 1; d <= 31; ++d) out += "<th>" + Number(d) + "</th>";
  out += "</tr>\n";
  std::vector<std::size_t> flagged;
  for (int m = 0; m < 12; ++m) {
    out += "<tr><th>" + std::string(kMonthNames[m]) + "</th>";
    for (int d = 0; d < 31; ++d) {
      const bool isToday = today.Valid() && today.month == m && today.day == d;
      const std::size_t i = d < kLeapYearMonthDays[m] ? calendar.At(m, d) : kNoDay;
      if (i == kNoDay) {
        out += isToday ? "<td class=\"nd today\"></td>" : "<td class=\"nd\"></td>";
        continue;
      }
      const DayPlan& plan = year[i];
      const std::size_t s = savers.saverOfDay[i];
      std::string classes;
      std::string title = plan.key + " (" + DayName(SlotOf(plan.key)) + "): ";
      std::string text;
      switch (plan.entry) {
        case EntryKind::Dated:
          classes = "dated";
          title += "its own entry, saver " + SaverSummary(savers.savers[s]);
          text = std::string(1, savers.savers[s].mark);
          break;
        case EntryKind::Default:
          classes = "dflt";
          title += "the default entry, saver " + SaverSummary(savers.savers[s]);
          break;
        case EntryKind::None:
          classes = "none";
          title += "nothing applies";
          break;
      }
      if (!plan.flag.empty()) {
        classes += " flag";
        title += "\nIts own entry is unusable: " + plan.flag;
        flagged.push_back(i);
      }
      if (isToday) classes += " today";
      out += "<td class=\"" + classes + "\"";
      if (s != YearSavers::kNoSaver) out += " style=\"" + SaverStyle(s) + "\"";
      out += " title=\"" + Html(title) + "\">" + Html(text) + "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table>\n";

  out +=
      "<h2>Legend</h2>\n<table class=\"list\">\n<tr><th>Saver</th><th>File</th><th>Time-out</"
      "th><th>Screen saver</th><th>Secure</th><th>Applied by</th></tr>\n";
  for (std::size_t s = 0; s < savers.savers.size(); ++s) {
    const YearSaver& saver = savers.savers[s];
    bool dated = false;
    for (std::size_t i = 0; i < year.size(); ++i)
      dated = dated || (savers.saverOfDay[i] == s && year[i].entry == EntryKind::Dated);
    out += "<tr><td>" + Swatch("dated", SaverStyle(s), std::string(1, saver.mark));
    if (saver.byDefault) out += " " + Swatch("dflt", SaverStyle(s), "");
    out += "</td><td><code>" + Html(saver.fileName) + "</code>";
    if (saver.writes.scrnsave != saver.fileName)
      out += "<br>written as <code>" + Html(saver.writes.scrnsave) + "</code>";
    out += "</td><td>" + TimeoutText(saver.writes.timeout) + "</td><td>" +
           ActiveText(saver.writes.active) + "</td><td>" + Html(SecureText(saver.writes.secure)) +
           "</td><td>";
    out += dated && saver.byDefault ? "dated entries and the default entry"
           : saver.byDefault        ? "the default entry"
                                    : "dated entries";
    out += "</td></tr>\n";
  }
  if (savers.savers.empty())
    out += "<tr><td colspan=\"6\">No day applies a screen saver.</td></tr>\n";
  out +=
      "</table>\n<p class=\"note\">A cell in full colour with its letter: the day's own entry. "
      "A lighter cell: the default entry. " +
      Swatch("none", "", "") + " nothing applies. " + Swatch("flag", "", "") +
      " the day's own entry is unusable (hover for why). An outlined cell: today.</p>\n";

  out += "<h2>Days whose own entry is unusable</h2>\n";
  if (flagged.empty()) {
    out += "<p>None.</p>\n";
  } else {
    out += "<table class=\"list\">\n<tr><th>Day</th><th>Why</th><th>Instead</th></tr>\n";
    for (std::size_t i : flagged) {
      const DayPlan& plan = year[i];
      out += "<tr><td>" + Html(plan.key) + " (" + DayName(SlotOf(plan.key)) + ")</td><td>" +
             Html(plan.flag) + "</td><td>" + InsteadText(plan, savers, savers.saverOfDay[i]) +
             "</td></tr>\n";
    }
    out += "</table>\n";
  }

  out += "<h2>Problems</h2>\n";
  if (problems.empty()) {
    out += "<p>None.</p>\n";
  } else {
    out +=
        "<table class=\"list\">\n<tr><th>Line</th><th>Kind</th><th>The line</th><th>What "
        "SaverPlan makes of it</th><th>Fix</th></tr>\n";
    for (const Problem& problem : problems) {
      out += "<tr><td>" +
             (problem.line != 0 ? Number(static_cast<std::int64_t>(problem.line))
                                : std::string("&#8212;")) +
             "</td><td>" + Html(problem.kind) + "</td><td><code>" + Html(problem.text) +
             "</code></td><td>" + Html(problem.message) + "</td><td>" + Html(problem.fix) +
             "</td></tr>\n";
    }
    out += "</table>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace check
