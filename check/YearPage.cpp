#include "check/YearPage.h"

#include <cstdint>

#include "check/Texts.h"

namespace check {

namespace {

std::string Number(std::int64_t n) {
  return std::to_string(n);
}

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

// A path or a schedule line in HTML that wraps after a '\' rather than inside a name.
std::string HtmlPath(std::string_view text) {
  std::string out = Html(text);
  std::string wrapped;
  wrapped.reserve(out.size());
  for (const char c : out) {
    wrapped += c;
    if (c == '\\') wrapped += "<wbr>";
  }
  return wrapped;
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
body{font:14px/1.35 "DejaVu Sans",Verdana,Arial,"Yu Gothic UI",Meiryo,"IPAGothic",sans-serif;margin:16px 24px;color:#222;background:#fff}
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
.other{outline:3px dashed #000;outline-offset:1px}
.off{background-image:repeating-linear-gradient(45deg,transparent 0 4px,rgba(0,0,0,.4) 4px 6px)}
table.list{border-collapse:collapse;margin-top:4px}
table.list th,table.list td{border:1px solid #ccc;padding:3px 8px;text-align:left;vertical-align:top}
table.list th{background:#f2f2f2}
.sw{display:inline-block;width:24px;height:22px;line-height:22px;text-align:center;font-weight:bold;vertical-align:middle}
code{font-family:"DejaVu Sans Mono",Consolas,monospace;white-space:pre-wrap;overflow-wrap:anywhere}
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
  return Say(Text::SaverSummary,
             {std::string(1, saver.mark), saver.fileName, TimeoutText(saver.writes.timeout),
              ActiveText(saver.writes.active), SecureText(saver.writes.secure)});
}

}  // namespace

std::string YearHtml(const std::vector<DayPlan>& year, const std::vector<Problem>& problems,
                     std::string_view checkedKey, std::string_view schedulePath,
                     std::string_view todayKey, const std::vector<std::string>& status) {
  const YearModel model = ModelOf(year);
  const YearSavers& savers = model.savers;
  // A check of another day outlines that day as the checked day, and today with dashes.
  const bool otherDay = !todayKey.empty() && todayKey != checkedKey;
  const YearSlot today = SlotOf(checkedKey);
  const YearSlot now = otherDay ? SlotOf(todayKey) : YearSlot{};

  std::string out = "<!DOCTYPE html>\n<html lang=\"" + std::string(LanguageCode(Language())) +
                    "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                    Html(Say(Text::PageTitle, {schedulePath})) + "</title>\n<style>" + kStyle +
                    "</style>\n</head>\n<body>\n";
  out +=
      "<h1>" + Say(Text::PageHeading) + "</h1>\n<p class=\"path\">" + Html(schedulePath) + "</p>\n";
  out += "<p class=\"note\">" + Say(Text::PageIntro);
  if (otherDay) {
    if (today.Valid()) out += Say(Text::PageCheckedOutlined, {Html(checkedKey)});
    if (now.Valid()) out += Say(Text::PageTodayDashed, {Html(todayKey)});
  } else if (today.Valid()) {
    out += Say(Text::PageTodayOutlined, {Html(checkedKey)});
  }
  out += Say(Text::PageHover) + "</p>\n";
  if (!status.empty()) {
    out += "<h2>" + Say(Text::PageNow) + "</h2>\n<div class=\"status\">\n";
    for (const std::string& line : status) {
      const std::size_t indent = line.find_first_not_of(' ');
      const std::size_t level = indent == std::string::npos ? 0 : indent / 2;
      out += "<div style=\"margin-left:" + Number(static_cast<std::int64_t>(level) * 20) + "px\">" +
             Html(line.substr(indent == std::string::npos ? line.size() : indent)) + "</div>\n";
    }
    out += "</div>\n";
  }

  out += "<table class=\"year\">\n<tr><th></th>";
  for (int d = 1; d <= 31; ++d) out += "<th>" + Number(d) + "</th>";
  out += "</tr>\n";
  std::vector<std::size_t> flagged;
  for (int m = 0; m < 12; ++m) {
    out += "<tr><th>" + MonthName(m) + "</th>";
    for (int d = 0; d < 31; ++d) {
      const bool isToday = today.Valid() && today.month == m && today.day == d;
      const bool isNow = now.Valid() && now.month == m && now.day == d;
      const std::size_t i = d < kLeapYearMonthDays[m] ? model.At(m, d) : YearModel::kNoDay;
      if (i == YearModel::kNoDay) {
        out += isToday ? "<td class=\"nd today\"></td>" : "<td class=\"nd\"></td>";
        continue;
      }
      const DayPlan& plan = year[i];
      const std::size_t s = savers.saverOfDay[i];
      std::string classes;
      const std::string day = DayName(SlotOf(plan.key));
      std::string title;
      std::string text;
      switch (plan.entry) {
        case EntryKind::Dated:
          classes = "dated";
          title = Say(Text::CellDated, {plan.key, day, SaverSummary(savers.savers[s])});
          text = std::string(1, savers.savers[s].mark);
          break;
        case EntryKind::Default:
          classes = "dflt";
          title = Say(Text::CellDefault, {plan.key, day, SaverSummary(savers.savers[s])});
          break;
        case EntryKind::None:
          classes = "none";
          title = Say(Text::CellNothing, {plan.key, day});
          break;
      }
      if (!plan.flag.empty()) {
        classes += " flag";
        title += "\n" + Say(Text::CellUnusable, {plan.flag});
        flagged.push_back(i);
      }
      if (plan.entry != EntryKind::None && plan.writes.active == 0) {
        classes += " off";
        title += "\n" + Say(Text::CellOff);
      }
      if (isToday) classes += " today";
      if (isNow) classes += " other";
      out += "<td class=\"" + classes + "\"";
      if (s != YearSavers::kNoSaver) out += " style=\"" + SaverStyle(s) + "\"";
      out += " title=\"" + Html(title) + "\">" + Html(text) + "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table>\n";

  out += "<h2>" + Say(Text::PageLegend) + "</h2>\n<table class=\"list\">\n<tr>";
  for (const Text head : {Text::ColSaver, Text::ColFile, Text::ColTimeout, Text::ColScreenSaver,
                          Text::ColSecure, Text::ColAppliedBy})
    out += "<th>" + Say(head) + "</th>";
  out += "</tr>\n";
  for (std::size_t s = 0; s < savers.savers.size(); ++s) {
    const YearSaver& saver = savers.savers[s];
    bool dated = false;
    for (std::size_t i = 0; i < year.size(); ++i)
      dated = dated || (savers.saverOfDay[i] == s && year[i].entry == EntryKind::Dated);
    out += "<tr><td>" + Swatch("dated", SaverStyle(s), std::string(1, saver.mark));
    if (saver.byDefault) out += " " + Swatch("dflt", SaverStyle(s), "");
    out += "</td><td><code>" + Html(saver.fileName) + "</code>";
    if (saver.writes.scrnsave != saver.fileName)
      out +=
          "<br>" + Say(Text::PageWrittenAs, {"<code>" + Html(saver.writes.scrnsave) + "</code>"});
    out += "</td><td>" + TimeoutText(saver.writes.timeout) + "</td><td>" +
           ActiveText(saver.writes.active) + "</td><td>" + Html(SecureText(saver.writes.secure)) +
           "</td><td>";
    out += Say(dated && saver.byDefault ? Text::AppliedBoth
               : saver.byDefault        ? Text::AppliedDefault
                                        : Text::AppliedDated);
    out += "</td></tr>\n";
  }
  if (savers.savers.empty())
    out += "<tr><td colspan=\"6\">" + Say(Text::PageNoSaver) + "</td></tr>\n";
  out += "</table>\n<p class=\"note\">" +
         Say(otherDay ? Text::PageLegendNoteOther : Text::PageLegendNoteToday,
             {Swatch("none", "", ""), Swatch("flag", "", ""), Swatch("none off", "", "")}) +
         "</p>\n";

  out += "<h2>" + Say(Text::PageFlagged) + "</h2>\n";
  if (flagged.empty()) {
    out += "<p>" + Say(Text::PageNone) + "</p>\n";
  } else {
    out += "<table class=\"list\">\n<tr><th>" + Say(Text::ColDay) + "</th><th>" +
           Say(Text::ColWhy) + "</th><th>" + Say(Text::ColInstead) + "</th></tr>\n";
    for (std::size_t i : flagged) {
      const DayPlan& plan = year[i];
      out += "<tr><td>" + Html(plan.key) + " (" + DayName(SlotOf(plan.key)) + ")</td><td>" +
             Html(plan.flag) + "</td><td>" + InsteadText(plan, savers, savers.saverOfDay[i]) +
             "</td></tr>\n";
    }
    out += "</table>\n";
  }

  out += "<h2>" + Say(Text::PageProblems) + "</h2>\n";
  if (problems.empty()) {
    out += "<p>" + Say(Text::PageNone) + "</p>\n";
  } else {
    out += "<table class=\"list\">\n<tr>";
    for (const Text head :
         {Text::ColLine, Text::ColKind, Text::ColTheLine, Text::ColMakes, Text::ColFix})
      out += "<th>" + Say(head) + "</th>";
    out += "</tr>\n";
    for (const Problem& problem : problems) {
      out += "<tr><td>" +
             (problem.line != 0 ? Number(static_cast<std::int64_t>(problem.line))
                                : std::string("&#8212;")) +
             "</td><td>" + Html(problem.kind) + "</td><td><code>" + HtmlPath(problem.text) +
             "</code></td><td>" + HtmlPath(problem.message) + "</td><td>" + HtmlPath(problem.fix) +
             "</td></tr>\n";
    }
    out += "</table>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace check
