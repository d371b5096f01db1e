#include "check/Report.h"

#include "analysis/TaskTime.h"
#include "analysis/Texts.h"
#include "analysis/Writer.h"
#include "check/YearPage.h"
#include "check/YearText.h"

namespace check {

namespace {

void WriteFindings(analysis::Writer& w, const std::vector<analysis::Finding>& findings) {
  for (const analysis::Finding& p : findings) {
    w.Raw("  ");
    if (p.line)
      w.Say(analysis::Text::FindingLine, {p.line, p.text});
    else
      w.Say(p.kind == "policy" ? analysis::Text::FindingPolicy : analysis::Text::FindingSchedule);
    w.NewLine().Raw("    ").Put(p.message).NewLine();
    w.Raw("    ").Say(analysis::Text::FindingFix, {p.fix}).NewLine();
  }
}

// The line of the day's decision.
analysis::Text DayText(analysis::Choice kind) {
  switch (kind) {
    case analysis::Choice::Dated:
      return analysis::Text::DayDated;
    case analysis::Choice::Default:
      return analysis::Text::DayDefault;
    case analysis::Choice::None:
      break;
  }
  return analysis::Text::DayNone;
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
void JsonFindings(analysis::JsonWriter& json, const std::vector<analysis::Finding>& findings) {
  json.Array();
  for (const analysis::Finding& p : findings) {
    json.Object().Key("line");
    if (p.line)
      json.Number(static_cast<std::int64_t>(p.line));
    else
      json.Null();
    json.Key("kind").String(p.kind).Key("message").String(p.message);
    json.Key("text").String(p.text).Key("fix").String(p.fix).End();
  }
  json.End();
}

void JsonDay(analysis::JsonWriter& json, const analysis::Report& r) {
  const analysis::DayPlan& day = r.day;
  json.Key("day").Object().Key("key").String(day.key).Key("entry").String(
      analysis::ChoiceName(day.entry));
  if (day.entry != analysis::Choice::None) {
    json.Key("file").String(day.fileName);
    for (const utils::SettingNames& names : utils::kSettings)
      WriteJson(json, names.setting, day.writes[names.setting]);
  }
  if (!day.unusable.empty()) json.Key("flag").String(day.unusable);
  json.Key("why").Strings(r.why).End();
}

void JsonTask(analysis::JsonWriter& json, const analysis::Report& r) {
  const analysis::TaskStatus& task = r.task;
  const analysis::TaskHistory& history = r.taskHistory;
  json.Key("task").Object().Key("registered");
  json.Bool(task.read ? std::optional<bool>(task.registered) : std::nullopt);
  json.Key("program").String(task.program);
  if (!task.read) json.Key("reason").String(task.reason);
  json.Key("lastRun").String(IsoTextOf(history.lastRun)).Key("lastResult");
  if (history.lastResult)
    json.Object()
        .Key("code")
        .Number(*history.lastResult)
        .Key("text")
        .String(history.lastResultText)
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

void JsonYear(analysis::JsonWriter& json, const analysis::Report& r) {
  json.Key("year").Array();
  for (const analysis::DayPlan& d : r.year) {
    json.Object().Key("key").String(d.key).Key("entry").String(analysis::ChoiceName(d.entry));
    // The file SaverPlan writes; null where no entry applies.
    WriteJson(json, analysis::Setting::File,
              d.entry == analysis::Choice::None
                  ? std::nullopt
                  : std::optional<analysis::SettingValue>(d.writes[analysis::Setting::File]));
    if (!d.unusable.empty()) json.Key("flag").String(d.unusable);
    json.End();
  }
  json.End();
}

// "firstStart": where the checker runs from, whether the programs carry the mark of the web, and
// the advice.
void JsonFirstStart(analysis::JsonWriter& json, const analysis::FirstStart& start) {
  json.Key("firstStart").Object().Key("place").String(StartPlaceName(start.place));
  json.Key("markOfTheWeb").Bool(start.markOfTheWeb);
  json.Key("advice").Strings(FirstStartAdvice(start)).End();
}

}  // namespace

std::string FirstStartText(const analysis::FirstStart& start) {
  const std::vector<std::string> advice = FirstStartAdvice(start);
  std::string out;
  if (advice.empty()) return out;
  analysis::Writer w(out, analysis::Format::Text);
  w.Say(analysis::Text::FirstStartHeading).NewLine();
  for (const std::string& sentence : advice) w.Raw("  ").Put(sentence).NewLine();
  w.NewLine();
  return out;
}

std::string ReportText(const analysis::Report& r) {
  std::string out = FirstStartText(r.firstStart);
  analysis::Writer w(out, analysis::Format::Text);
  w.Say(analysis::Text::ReportSchedule, {r.schedule}).NewLine().NewLine();
  const analysis::DayPlan& day = r.day;
  w.Say(DayText(day.entry), {day.key, analysis::DayInWords(day.key)}).NewLine();
  for (const std::string& why : r.why) w.Raw("  ").Put(why).NewLine();
  if (day.entry != analysis::Choice::None) {
    w.Raw("  ").Say(analysis::Text::SaverPlanWrites).NewLine();
    for (const utils::SettingNames& names : utils::kSettings) {
      w.Raw("    ");
      WriteWrittenRow(w, names.setting, day.writes);
      w.NewLine();
    }
  }
  w.NewLine();
  if (r.problems.empty())
    w.Say(analysis::Text::NoProblems).NewLine();
  else if (r.problems.size() == 1)
    w.Say(analysis::Text::ProblemsOne).NewLine();
  else
    w.Say(analysis::Text::ProblemsMany, {r.problems.size()}).NewLine();
  WriteFindings(w, r.problems);
  if (!r.warnings.empty()) {
    w.NewLine();
    if (r.warnings.size() == 1)
      w.Say(analysis::Text::WarningsOne).NewLine();
    else
      w.Say(analysis::Text::WarningsMany, {r.warnings.size()}).NewLine();
    WriteFindings(w, r.warnings);
  }
  const std::vector<analysis::StatusLine> effect = EffectLinesOf(r);
  if (!effect.empty()) WriteLines(w.NewLine(), effect);
  WriteLines(w.NewLine(), TaskLinesOf(r));
  if (!r.notes.empty()) {
    w.NewLine().Say(analysis::Text::Notes).NewLine();
    for (const std::string& note : r.notes) w.Raw("  ").Put(note).NewLine();
  }
  return out;
}

std::string ReportJson(const analysis::Report& r) {
  std::string out;
  analysis::JsonWriter json(out);
  json.Object().Key("schedule").String(r.schedule);
  JsonDay(json, r);
  JsonFindings(json.Key("problems"), r.problems);
  JsonFindings(json.Key("warnings"), r.warnings);
  json.Key("policies").Array();
  for (const analysis::Policy& policy : r.policies)
    json.Object()
        .Key("name")
        .String(NamesOf(policy.setting).policy)
        .Key("value")
        .String(policy.value)
        .End();
  json.End().Key("notes").Strings(r.notes);
  JsonTask(json, r);
  JsonFirstStart(json, r.firstStart);
  JsonNow(json, r);
  json.Key("inEffect").Bool(InEffect(r.effect)).Key("differences").Array();
  for (const analysis::Difference& difference : r.effect.differences)
    json.String(NamesOf(difference.setting).value);
  json.End().Key("reasons").Strings(r.effect.reasons);
  // Which language message, fix and why are in; the keys and kinds are the same in every one.
  json.Key("lang").String(LanguageCode(analysis::Language()));
  if (!r.year.empty()) JsonYear(json, r);
  json.End();
  return out + "\n";
}

std::string YearTextOf(const analysis::Report& report) {
  return YearCalendarText(report.year, report.day.key, report.todayKey);
}

std::string YearPageOf(const analysis::Report& report) {
  return YearHtml(report.year, report.problems, report.day.key, report.schedule, report.todayKey,
                  StatusOf(report));
}

std::string ErrorJson(const std::optional<std::string>& schedule, std::string_view kind,
                      std::string_view message, const analysis::FirstStart& start) {
  std::string out;
  analysis::JsonWriter json(out);
  json.Object().Key("schedule").String(schedule).Key("error").Object();
  json.Key("kind").String(kind).Key("message").String(message).End();
  if (!FirstStartAdvice(start).empty()) JsonFirstStart(json, start);
  json.Key("lang").String(LanguageCode(analysis::Language())).End();
  return out + "\n";
}

int ExitCodeOf(const analysis::Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
