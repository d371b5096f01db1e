#include "check/YearPage.h"

#include <cstdint>
#include <iterator>
#include <optional>

#include "analysis/Settings.h"
#include "app/Calendar.h"
#include "check/CheckTexts.h"
#include "check/Fixes.h"
#include "check/Writer.h"
#include "check/YearWords.h"
#include "words/Dates.h"
#include "words/Findings.h"
#include "words/Settings.h"
#include "words/Texts.h"

namespace check {

namespace {

// A path or a schedule line that wraps after a '\' rather than inside a name.
void PutPath(Writer& w, std::string_view text) {
  for (std::size_t slash; (slash = text.find('\\')) != std::string_view::npos;) {
    w.Put(text.substr(0, slash + 1)).Raw("<wbr>");
    text.remove_prefix(slash + 1);
  }
  w.Put(text);
}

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

Writer& WriteSaverStyle(Writer& w, std::size_t index) {
  const analysis::PaletteColour& colour = analysis::PaletteOf(index);
  return w.Raw("--c:")
      .Raw(CssColour(colour.full))
      .Raw(";--l:")
      .Raw(CssColour(colour.light))
      .Raw(";--t:")
      .Raw(CssColour(colour.text));
}

// A coloured square of the legend: `classes`, the saver's colours when it has one, and `mark`.
std::string Swatch(std::string_view classes, std::optional<std::size_t> saver,
                   std::string_view mark) {
  std::string out;
  Writer w(out, Format::Markup);
  w.Raw("<span class=\"sw ").Raw(classes).Raw("\"");
  if (saver) WriteSaverStyle(w.Raw(" style=\""), *saver).Raw("\"");
  w.Raw(">").Put(mark).Raw("</span>");
  return out;
}

// The saver's letter and values, for a day's hover text.
std::string SaverSummary(words::Lang lang, const analysis::YearSaver& saver) {
  std::string values[std::size(analysis::kSaverValues)];
  for (std::size_t i = 0; i < std::size(analysis::kSaverValues); ++i) {
    const analysis::Setting setting = analysis::kSaverValues[i];
    values[i] = words::WrittenValue(lang, setting, saver.writes[setting], words::Shown::Short);
  }
  return Say(lang, CheckText::SaverSummary,
             {std::string_view(&saver.mark, 1), saver.fileName, values[0], values[1], values[2]});
}

}  // namespace

std::string CssColour(std::uint32_t rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const bool alike = ((rgb >> 4) & 0x0f0f0f) == (rgb & 0x0f0f0f);
  std::string out = "#";
  for (int shift = 20; shift >= 0; shift -= alike ? 8 : 4) out += kDigits[(rgb >> shift) & 0xf];
  return out;
}

namespace {

// The head of the page and what stands above the calendar: the path, how to read the calendar and
// the status.
void WriteTop(Writer& w, std::string_view schedulePath, std::string_view checkedKey,
              std::string_view todayKey, bool otherDay,
              const std::optional<platform::LocalDate>& checked,
              const std::optional<platform::LocalDate>& today,
              const std::vector<words::StatusLine>& status) {
  w.Raw("<!DOCTYPE html>\n<html lang=\"").Raw(words::LanguageCode(w.Lang()));
  w.Raw("\">\n<head>\n<meta charset=\"utf-8\">\n<title>").Say(CheckText::PageTitle, {schedulePath});
  w.Raw("</title>\n<style>").Raw(kStyle).Raw("</style>\n</head>\n<body>\n");
  w.Raw("<h1>").Say(CheckText::PageHeading).Raw("</h1>\n");
  w.Raw("<p class=\"path\">").Put(schedulePath).Raw("</p>\n<p class=\"note\">");
  w.Say(CheckText::PageIntro);
  if (otherDay) {
    if (checked) w.Say(CheckText::PageCheckedOutlined, {checkedKey});
    if (today) w.Say(CheckText::PageTodayDashed, {todayKey});
  } else if (checked) {
    w.Say(CheckText::PageTodayOutlined, {checkedKey});
  }
  w.Say(CheckText::PageHover).Raw("</p>\n");
  if (status.empty()) return;
  w.Raw("<h2>").Say(CheckText::PageNow).Raw("</h2>\n<div class=\"status\">\n");
  for (const words::StatusLine& line : status) {
    w.Raw("<div style=\"margin-left:").Number(line.level * 20).Raw("px\">").Put(line.text);
    w.Raw("</div>\n");
  }
  w.Raw("</div>\n");
}

// The calendar, a row a month; `flagged` gets the days whose own entry is unusable.
void WriteCalendar(Writer& w, const std::vector<analysis::DayPlan>& year,
                   const analysis::YearModel& model,
                   const std::optional<platform::LocalDate>& checked,
                   const std::optional<platform::LocalDate>& today,
                   std::vector<std::size_t>& flagged) {
  const analysis::YearSavers& savers = model.savers;
  w.Raw("<table class=\"year\">\n<tr><th></th>");
  for (int d = 1; d <= app::kLongestMonth; ++d) w.Raw("<th>").Number(d).Raw("</th>");
  w.Raw("</tr>\n");
  for (int m = 0; m < app::kMonths; ++m) {
    w.Raw("<tr>").Element("th", words::MonthName(w.Lang(), m));
    for (int d = 0; d < app::kLongestMonth; ++d) {
      const bool isChecked = checked && checked->month == m + 1 && checked->day == d + 1;
      const bool isToday = today && today->month == m + 1 && today->day == d + 1;
      const std::size_t i = model.At(m, d);
      if (i == analysis::YearModel::kNoDay) {
        w.Raw(isChecked ? "<td class=\"nd today\"></td>" : "<td class=\"nd\"></td>");
        continue;
      }
      const analysis::DayPlan& plan = year[i];
      const std::size_t s = savers.saverOfDay[i];
      const std::string day = words::DayName(w.Lang(), {m + 1, d + 1});
      w.Raw("<td class=\"");
      w.Raw(plan.entry == analysis::Choice::Dated     ? "dated"
            : plan.entry == analysis::Choice::Default ? "dflt"
                                                      : "none");
      if (plan.unusable) w.Raw(" flag");
      const bool off = plan.entry != analysis::Choice::None && plan.writes.Active() == 0;
      if (off) w.Raw(" off");
      if (isChecked) w.Raw(" today");
      if (isToday) w.Raw(" other");
      w.Raw("\"");
      if (s != analysis::YearSavers::kNoSaver) WriteSaverStyle(w.Raw(" style=\""), s).Raw("\"");
      // The hover text: what applies, and why the day's own entry does not.
      w.Raw(" title=\"");
      switch (plan.entry) {
        case analysis::Choice::Dated:
          w.Say(CheckText::CellDated, {plan.key, day, SaverSummary(w.Lang(), savers.savers[s])});
          break;
        case analysis::Choice::Default:
          w.Say(CheckText::CellDefault, {plan.key, day, SaverSummary(w.Lang(), savers.savers[s])});
          break;
        case analysis::Choice::None:
          w.Say(CheckText::CellNothing, {plan.key, day});
          break;
      }
      if (plan.unusable) {
        w.Put("\n").Say(CheckText::CellUnusable, {words::FaultClause(w.Lang(), plan.unusable)});
        flagged.push_back(i);
      }
      if (off) w.Put("\n").Say(CheckText::CellOff);
      w.Raw("\">");
      if (plan.entry == analysis::Choice::Dated) w.Put(std::string_view(&savers.savers[s].mark, 1));
      w.Raw("</td>");
    }
    w.Raw("</tr>\n");
  }
  w.Raw("</table>\n");
}

// The savers with their colours, values and files, and what the other colours mean.
void WriteLegend(Writer& w, const std::vector<analysis::DayPlan>& year,
                 const analysis::YearSavers& savers, bool otherDay) {
  w.Raw("<h2>").Say(CheckText::PageLegend).Raw("</h2>\n<table class=\"list\">\n<tr>");
  for (const CheckText head :
       {CheckText::ColSaver, CheckText::ColFile, CheckText::ColTimeout, CheckText::ColScreenSaver,
        CheckText::ColSecure, CheckText::ColAppliedBy})
    w.Raw("<th>").Say(head).Raw("</th>");
  w.Raw("</tr>\n");
  for (std::size_t s = 0; s < savers.savers.size(); ++s) {
    const analysis::YearSaver& saver = savers.savers[s];
    bool dated = false;
    for (std::size_t i = 0; i < year.size(); ++i)
      dated = dated || (savers.saverOfDay[i] == s && year[i].entry == analysis::Choice::Dated);
    w.Raw("<tr><td>").Raw(Swatch("dated", s, std::string_view(&saver.mark, 1)));
    if (saver.byDefault) w.Raw(" ").Raw(Swatch("dflt", s, ""));
    w.Raw("</td><td>").Element("code", saver.fileName);
    if (saver.writes[analysis::Setting::File].text != saver.fileName) {
      std::string code;
      Writer(code, Format::Markup, w.Lang())
          .Element("code", saver.writes[analysis::Setting::File].text);
      w.Raw("<br>").Say(CheckText::PageWrittenAs, {words::Arg::Markup(code)});
    }
    for (const analysis::Setting setting : analysis::kSaverValues)
      w.Raw("</td><td>")
          .Put(words::WrittenValue(w.Lang(), setting, saver.writes[setting], words::Shown::Short));
    w.Raw("</td><td>");
    w.Say(dated && saver.byDefault ? CheckText::AppliedBoth
          : saver.byDefault        ? CheckText::AppliedDefault
                                   : CheckText::AppliedDated);
    w.Raw("</td></tr>\n");
  }
  if (savers.savers.empty())
    w.Raw("<tr><td colspan=\"6\">").Say(CheckText::PageNoSaver).Raw("</td></tr>\n");
  const std::string none = Swatch("none", std::nullopt, "");
  const std::string flag = Swatch("flag", std::nullopt, "");
  const std::string off = Swatch("none off", std::nullopt, "");
  w.Raw("</table>\n<p class=\"note\">");
  w.Say(otherDay ? CheckText::PageLegendNoteOther : CheckText::PageLegendNoteToday,
        {words::Arg::Markup(none), words::Arg::Markup(flag), words::Arg::Markup(off)});
  w.Raw("</p>\n");
}

// The days whose own entry SaverPlan cannot use, with why and what applies instead.
void WriteFlagged(Writer& w, const std::vector<analysis::DayPlan>& year,
                  const analysis::YearSavers& savers, const std::vector<std::size_t>& flagged) {
  w.Raw("<h2>").Say(CheckText::PageFlagged).Raw("</h2>\n");
  if (flagged.empty()) {
    w.Raw("<p>").Say(CheckText::PageNone).Raw("</p>\n");
    return;
  }
  w.Raw("<table class=\"list\">\n<tr>");
  for (const CheckText head : {CheckText::ColDay, CheckText::ColWhy, CheckText::ColInstead})
    w.Raw("<th>").Say(head).Raw("</th>");
  w.Raw("</tr>\n");
  for (std::size_t i : flagged) {
    const analysis::DayPlan& plan = year[i];
    w.Raw("<tr><td>")
        .Put(plan.key)
        .Raw(" (")
        .Put(words::DayName(w.Lang(), *app::DateOfKey(plan.key)))
        .Raw(")</td>");
    w.Element("td", words::FaultClause(w.Lang(), plan.unusable))
        .Element("td", InsteadText(w.Lang(), plan, savers, savers.saverOfDay[i]));
    w.Raw("</tr>\n");
  }
  w.Raw("</table>\n");
}

void WriteProblems(Writer& w, const std::vector<analysis::Finding>& problems) {
  w.Raw("<h2>").Say(CheckText::PageProblems).Raw("</h2>\n");
  if (problems.empty()) {
    w.Raw("<p>").Say(CheckText::PageNone).Raw("</p>\n");
    return;
  }
  w.Raw("<table class=\"list\">\n<tr>");
  for (const CheckText head : {CheckText::ColLine, CheckText::ColKind, CheckText::ColTheLine,
                               CheckText::ColMakes, CheckText::ColFix})
    w.Raw("<th>").Say(head).Raw("</th>");
  w.Raw("</tr>\n");
  for (const analysis::Finding& problem : problems) {
    w.Raw("<tr><td>");
    if (problem.line != 0)
      w.Number(static_cast<std::int64_t>(problem.line));
    else
      w.Raw("&#8212;");  // an em dash: no line
    w.Raw("</td>").Element("td", InfoOf(problem.kind).name).Raw("<td><code>");
    PutPath(w, problem.text);
    w.Raw("</code></td><td>");
    PutPath(w, words::FindingMessage(w.Lang(), problem));
    w.Raw("</td><td>");
    PutPath(w, ConsoleFix(w.Lang(), problem));
    w.Raw("</td></tr>\n");
  }
  w.Raw("</table>\n");
}

}  // namespace

std::string YearHtml(words::Lang lang, const std::vector<analysis::DayPlan>& year,
                     const std::vector<analysis::Finding>& problems, std::string_view checkedKey,
                     std::string_view schedulePath, std::string_view todayKey,
                     const std::vector<words::StatusLine>& status) {
  const analysis::YearModel model = ModelOf(year);
  // A check of another day outlines that day as the checked day, and today with dashes.
  const bool otherDay = !todayKey.empty() && todayKey != checkedKey;
  const std::optional<platform::LocalDate> checked = app::DateOfKey(checkedKey);
  const std::optional<platform::LocalDate> today =
      otherDay ? app::DateOfKey(todayKey) : std::nullopt;

  std::string out;
  Writer w(out, Format::Markup, lang);
  WriteTop(w, schedulePath, checkedKey, todayKey, otherDay, checked, today, status);
  std::vector<std::size_t> flagged;
  WriteCalendar(w, year, model, checked, today, flagged);
  WriteLegend(w, year, model.savers, otherDay);
  WriteFlagged(w, year, model.savers, flagged);
  WriteProblems(w, problems);
  w.Raw("</body>\n</html>\n");
  return out;
}

}  // namespace check
