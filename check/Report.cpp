#include "check/Report.h"

#include "analysis/TaskTime.h"
#include "analysis/Writer.h"
#include "check/CheckTexts.h"
#include "check/Fixes.h"
#include "check/YearPage.h"
#include "check/YearText.h"
#include "words/Findings.h"
#include "words/Settings.h"
#include "words/Texts.h"

namespace check {

namespace {

void WriteFindings(analysis::Writer& w, const std::vector<analysis::Finding>& findings) {
  for (const analysis::Finding& p : findings) {
    w.Raw("  ");
    if (p.line)
      w.Say(CheckText::FindingLine, {p.line, p.text});
    else
      w.Say(p.kind == analysis::ProblemKind::Policy ? CheckText::FindingPolicy
                                                    : CheckText::FindingSchedule);
    w.NewLine().Raw("    ").Put(words::FindingMessage(w.Lang(), p)).NewLine();
    w.Raw("    ").Say(CheckText::FindingFix, {ConsoleFix(w.Lang(), p)}).NewLine();
  }
}

// The line of the day's decision.
CheckText DayText(analysis::Choice kind) {
  switch (kind) {
    case analysis::Choice::Dated:
      return CheckText::DayDated;
    case analysis::Choice::Default:
      return CheckText::DayDefault;
    case analysis::Choice::None:
      break;
  }
  return CheckText::DayNone;
}

void WriteLines(analysis::Writer& w, const std::vector<analysis::StatusLine>& lines) {
  for (const analysis::StatusLine& line : lines) {
    for (int i = 0; i < line.level; ++i) w.Raw("  ");
    w.Put(line.text).NewLine();
  }
}

std::optional<std::string> IsoTextOf(const std::optional<platform::LocalTime>& time) {
  if (!time) return std::nullopt;
  return analysis::IsoText(*time);
}

// Problems or warnings as a JSON array of objects.
void JsonFindings(analysis::JsonWriter& json, words::Lang lang,
                  const std::vector<analysis::Finding>& findings) {
  json.Array();
  for (const analysis::Finding& p : findings) {
    json.Object().Key("line");
    if (p.line)
      json.Number(static_cast<std::int64_t>(p.line));
    else
      json.Null();
    json.Key("kind").String(InfoOf(p.kind).name);
    json.Key("message").String(words::FindingMessage(lang, p));
    json.Key("text").String(p.text).Key("fix").String(ConsoleFix(lang, p)).End();
  }
  json.End();
}

void JsonDay(analysis::JsonWriter& json, words::Lang lang, const analysis::Report& r) {
  const analysis::DayPlan& day = r.day;
  json.Key("day").Object().Key("key").String(day.key).Key("entry").String(
      analysis::ChoiceName(day.entry));
  if (day.entry != analysis::Choice::None) {
    json.Key("file").String(day.fileName);
    for (const utils::SettingNames& names : utils::kSettings)
      WriteJson(json, names.setting, day.writes[names.setting]);
  }
  if (day.unusable) json.Key("flag").String(words::FaultClause(lang, day.unusable));
  json.Key("why").Strings(r.why).End();
}

void JsonTask(analysis::JsonWriter& json, words::Lang lang, const analysis::Report& r) {
  const analysis::TaskStatus& task = r.task;
  const analysis::TaskHistory& history = r.taskHistory;
  json.Key("task").Object().Key("registered");
  json.Bool(task.read ? std::optional<bool>(task.registered) : std::nullopt);
  json.Key("program").String(task.program);
  if (!task.read)
    json.Key("reason").String(words::CodeReason(lang, task.error.code, task.error.text));
  json.Key("lastRun").String(IsoTextOf(history.lastRun)).Key("lastResult");
  if (history.lastResult)
    json.Object()
        .Key("code")
        .Number(*history.lastResult)
        .Key("text")
        .String(words::CodeReason(lang, *history.lastResult, history.lastResultText))
        .End();
  else
    json.Null();
  json.Key("nextRun").String(IsoTextOf(history.nextRun)).Key("enabled").Bool(history.enabled);
  json.End();
}

void JsonNow(analysis::JsonWriter& json, const analysis::Report& r) {
  json.Key("now");
  if (!r.now) {
    json.Null();
    return;
  }
  json.Object();
  for (const utils::SettingNames& names : utils::kSettings)
    WriteJson(json, names.setting, (*r.now)[names.setting]);
  json.End();
}

void JsonYear(analysis::JsonWriter& json, words::Lang lang, const analysis::Report& r) {
  json.Key("year").Array();
  for (const analysis::DayPlan& d : r.year) {
    json.Object().Key("key").String(d.key).Key("entry").String(analysis::ChoiceName(d.entry));
    // The file SaverPlan writes; null where no entry applies.
    WriteJson(json, analysis::Setting::File,
              d.entry == analysis::Choice::None
                  ? std::nullopt
                  : std::optional<analysis::SettingValue>(d.writes[analysis::Setting::File]));
    if (d.unusable) json.Key("flag").String(words::FaultClause(lang, d.unusable));
    json.End();
  }
  json.End();
}

// "firstStart": where the checker runs from, whether the programs carry the mark of the web, and
// the advice.
void JsonFirstStart(analysis::JsonWriter& json, words::Lang lang,
                    const analysis::FirstStart& start) {
  json.Key("firstStart").Object().Key("place").String(StartPlaceName(start.place));
  json.Key("markOfTheWeb").Bool(start.markOfTheWeb);
  json.Key("advice").Strings(FirstStartAdvice(lang, start)).End();
}

}  // namespace

std::string FirstStartText(words::Lang lang, const analysis::FirstStart& start) {
  const std::vector<std::string> advice = FirstStartAdvice(lang, start);
  std::string out;
  if (advice.empty()) return out;
  analysis::Writer w(out, analysis::Format::Text, lang);
  w.Say(CheckText::FirstStartHeading).NewLine();
  for (const std::string& sentence : advice) w.Raw("  ").Put(sentence).NewLine();
  w.NewLine();
  return out;
}

std::string ReportText(words::Lang lang, const analysis::Report& r) {
  std::string out = FirstStartText(lang, r.firstStart);
  analysis::Writer w(out, analysis::Format::Text, lang);
  w.Say(CheckText::ReportSchedule, {r.schedule}).NewLine().NewLine();
  const analysis::DayPlan& day = r.day;
  w.Say(DayText(day.entry), {day.key, analysis::DayInWords(lang, day.key)}).NewLine();
  for (const std::string& why : r.why) w.Raw("  ").Put(why).NewLine();
  if (day.entry != analysis::Choice::None) {
    w.Raw("  ").Say(CheckText::SaverPlanWrites).NewLine();
    for (const utils::SettingNames& names : utils::kSettings) {
      w.Raw("    ").Put(words::WrittenRow(lang, names.setting, day.writes)).NewLine();
    }
  }
  w.NewLine();
  if (r.problems.empty())
    w.Say(CheckText::NoProblems).NewLine();
  else if (r.problems.size() == 1)
    w.Say(CheckText::ProblemsOne).NewLine();
  else
    w.Say(CheckText::ProblemsMany, {r.problems.size()}).NewLine();
  WriteFindings(w, r.problems);
  if (!r.warnings.empty()) {
    w.NewLine();
    if (r.warnings.size() == 1)
      w.Say(CheckText::WarningsOne).NewLine();
    else
      w.Say(CheckText::WarningsMany, {r.warnings.size()}).NewLine();
    WriteFindings(w, r.warnings);
  }
  const std::vector<analysis::StatusLine> effect = EffectLinesOf(lang, r);
  if (!effect.empty()) WriteLines(w.NewLine(), effect);
  WriteLines(w.NewLine(), TaskLinesOf(lang, r));
  if (!r.notes.empty()) {
    w.NewLine().Say(CheckText::Notes).NewLine();
    for (const std::string& note : r.notes) w.Raw("  ").Put(note).NewLine();
  }
  return out;
}

std::string ReportJson(words::Lang lang, const analysis::Report& r) {
  std::string out;
  analysis::JsonWriter json(out, lang);
  json.Object().Key("schedule").String(r.schedule);
  JsonDay(json, lang, r);
  JsonFindings(json.Key("problems"), lang, r.problems);
  JsonFindings(json.Key("warnings"), lang, r.warnings);
  json.Key("policies").Array();
  for (const analysis::Policy& policy : r.policies)
    json.Object()
        .Key("name")
        .String(NamesOf(policy.setting).policy)
        .Key("value")
        .String(policy.value)
        .End();
  json.End().Key("notes").Strings(r.notes);
  JsonTask(json, lang, r);
  JsonFirstStart(json, lang, r.firstStart);
  JsonNow(json, r);
  json.Key("inEffect").Bool(InEffect(r.effect)).Key("differences").Array();
  for (const analysis::Difference& difference : r.effect.differences)
    json.String(NamesOf(difference.setting).value);
  json.End().Key("reasons").Strings(r.effect.reasons);
  // Which language message, fix and why are in; the keys and kinds are the same in every one.
  json.Key("lang").String(words::LanguageCode(lang));
  if (!r.year.empty()) JsonYear(json, lang, r);
  json.End();
  return out + "\n";
}

std::string YearTextOf(words::Lang lang, const analysis::Report& report) {
  return YearCalendarText(lang, report.year, report.day.key, report.todayKey);
}

std::string YearPageOf(words::Lang lang, const analysis::Report& report) {
  return YearHtml(lang, report.year, report.problems, report.day.key, report.schedule,
                  report.todayKey, StatusOf(lang, report));
}

std::string ErrorJson(words::Lang lang, const std::optional<std::string>& schedule,
                      std::string_view kind, std::string_view message,
                      const analysis::FirstStart& start) {
  std::string out;
  analysis::JsonWriter json(out, lang);
  json.Object().Key("schedule").String(schedule).Key("error").Object();
  json.Key("kind").String(kind).Key("message").String(message).End();
  if (!FirstStartAdvice(lang, start).empty()) JsonFirstStart(json, lang, start);
  json.Key("lang").String(words::LanguageCode(lang)).End();
  return out + "\n";
}

int ExitCodeOf(const analysis::Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
