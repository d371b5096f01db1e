#include "check/Report.h"

#include "analysis/TaskTime.h"
#include "analysis/Texts.h"
#include "analysis/Writer.h"
#include "check/YearPage.h"
#include "check/YearText.h"

namespace check {

namespace {

void WriteFindings(Writer& w, const std::vector<Problem>& findings) {
  for (const Problem& p : findings) {
    w.Raw("  ");
    if (p.line)
      w.Say(Text::FindingLine, {p.line, p.text});
    else
      w.Say(p.kind == "policy" ? Text::FindingPolicy : Text::FindingSchedule);
    w.NewLine().Raw("    ").Put(p.message).NewLine();
    w.Raw("    ").Say(Text::FindingFix, {p.fix}).NewLine();
  }
}

// The line of the day's decision.
Text DayText(Choice kind) {
  switch (kind) {
    case Choice::Dated:
      return Text::DayDated;
    case Choice::Default:
      return Text::DayDefault;
    case Choice::None:
      break;
  }
  return Text::DayNone;
}

void WriteLines(Writer& w, const std::vector<StatusLine>& lines) {
  for (const StatusLine& line : lines) {
    for (int i = 0; i < line.level; ++i) w.Raw("  ");
    w.Put(line.text).NewLine();
  }
}

std::optional<std::string> IsoTextOf(const std::optional<platform::LocalTime>& time) {
  if (!time) return std::nullopt;
  return IsoText(*time);
}

// Problems or warnings as a JSON array of objects.
void JsonFindings(JsonWriter& json, const std::vector<Problem>& findings) {
  json.Array();
  for (const Problem& p : findings) {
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

void JsonDay(JsonWriter& json, const Report& r) {
  const DayPlan& day = r.day;
  json.Key("day").Object().Key("key").String(day.key).Key("entry").String(ChoiceName(day.entry));
  if (day.entry != Choice::None) {
    json.Key("file").String(day.fileName);
    for (const utils::SettingNames& names : utils::kSettings)
      WriteJson(json, names.setting, day.writes[names.setting]);
  }
  if (!day.unusable.empty()) json.Key("flag").String(day.unusable);
  json.Key("why").Strings(r.why).End();
}

void JsonTask(JsonWriter& json, const Report& r) {
  const TaskStatus& task = r.task;
  const TaskHistory& history = r.taskHistory;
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

void JsonNow(JsonWriter& json, const Report& r) {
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

void JsonYear(JsonWriter& json, const Report& r) {
  json.Key("year").Array();
  for (const DayPlan& d : r.year) {
    json.Object().Key("key").String(d.key).Key("entry").String(ChoiceName(d.entry));
    // The file SaverPlan writes; null where no entry applies.
    WriteJson(json, Setting::File,
              d.entry == Choice::None ? std::nullopt
                                      : std::optional<SettingValue>(d.writes[Setting::File]));
    if (!d.unusable.empty()) json.Key("flag").String(d.unusable);
    json.End();
  }
  json.End();
}

// "firstStart": where the checker runs from, whether the programs carry the mark of the web, and
// the advice.
void JsonFirstStart(JsonWriter& json, const FirstStart& start) {
  json.Key("firstStart").Object().Key("place").String(StartPlaceName(start.place));
  json.Key("markOfTheWeb").Bool(start.markOfTheWeb);
  json.Key("advice").Strings(FirstStartAdvice(start)).End();
}

}  // namespace

std::string FirstStartText(const FirstStart& start) {
  const std::vector<std::string> advice = FirstStartAdvice(start);
  std::string out;
  if (advice.empty()) return out;
  Writer w(out, Format::Text);
  w.Say(Text::FirstStartHeading).NewLine();
  for (const std::string& sentence : advice) w.Raw("  ").Put(sentence).NewLine();
  w.NewLine();
  return out;
}

std::string ReportText(const Report& r) {
  std::string out = FirstStartText(r.firstStart);
  Writer w(out, Format::Text);
  w.Say(Text::ReportSchedule, {r.schedule}).NewLine().NewLine();
  const DayPlan& day = r.day;
  w.Say(DayText(day.entry), {day.key, DayInWords(day.key)}).NewLine();
  for (const std::string& why : r.why) w.Raw("  ").Put(why).NewLine();
  if (day.entry != Choice::None) {
    w.Raw("  ").Say(Text::SaverPlanWrites).NewLine();
    for (const utils::SettingNames& names : utils::kSettings) {
      w.Raw("    ");
      WriteWrittenRow(w, names.setting, day.writes);
      w.NewLine();
    }
  }
  w.NewLine();
  if (r.problems.empty())
    w.Say(Text::NoProblems).NewLine();
  else if (r.problems.size() == 1)
    w.Say(Text::ProblemsOne).NewLine();
  else
    w.Say(Text::ProblemsMany, {r.problems.size()}).NewLine();
  WriteFindings(w, r.problems);
  if (!r.warnings.empty()) {
    w.NewLine();
    if (r.warnings.size() == 1)
      w.Say(Text::WarningsOne).NewLine();
    else
      w.Say(Text::WarningsMany, {r.warnings.size()}).NewLine();
    WriteFindings(w, r.warnings);
  }
  const std::vector<StatusLine> effect = EffectLinesOf(r);
  if (!effect.empty()) WriteLines(w.NewLine(), effect);
  WriteLines(w.NewLine(), TaskLinesOf(r));
  if (!r.notes.empty()) {
    w.NewLine().Say(Text::Notes).NewLine();
    for (const std::string& note : r.notes) w.Raw("  ").Put(note).NewLine();
  }
  return out;
}

std::string ReportJson(const Report& r) {
  std::string out;
  JsonWriter json(out);
  json.Object().Key("schedule").String(r.schedule);
  JsonDay(json, r);
  JsonFindings(json.Key("problems"), r.problems);
  JsonFindings(json.Key("warnings"), r.warnings);
  json.Key("policies").Array();
  for (const Policy& policy : r.policies)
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
  for (const Difference& difference : r.effect.differences)
    json.String(NamesOf(difference.setting).value);
  json.End().Key("reasons").Strings(r.effect.reasons);
  // Which language message, fix and why are in; the keys and kinds are the same in every one.
  json.Key("lang").String(LanguageCode(Language()));
  if (!r.year.empty()) JsonYear(json, r);
  json.End();
  return out + "\n";
}

std::string YearTextOf(const Report& report) {
  return YearCalendarText(report.year, report.day.key, report.todayKey);
}

std::string YearPageOf(const Report& report) {
  return YearHtml(report.year, report.problems, report.day.key, report.schedule, report.todayKey,
                  StatusOf(report));
}

std::string ErrorJson(const std::optional<std::string>& schedule, std::string_view kind,
                      std::string_view message, const FirstStart& start) {
  std::string out;
  JsonWriter json(out);
  json.Object().Key("schedule").String(schedule).Key("error").Object();
  json.Key("kind").String(kind).Key("message").String(message).End();
  if (!FirstStartAdvice(start).empty()) JsonFirstStart(json, start);
  json.Key("lang").String(LanguageCode(Language())).End();
  return out + "\n";
}

int ExitCodeOf(const Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
