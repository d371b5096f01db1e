#include "check/Report.h"

#include "analysis/TaskTime.h"
#include "check/CheckTexts.h"
#include "check/Fixes.h"
#include "check/Writer.h"
#include "check/YearPage.h"
#include "check/YearText.h"
#include "words/Check.h"
#include "words/Dates.h"
#include "words/Findings.h"
#include "words/Settings.h"
#include "words/Texts.h"

namespace check {

namespace {

void WriteFindings(Writer& w, const std::vector<analysis::Finding>& findings) {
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

// One step of the day's decision, one sentence.
std::string WhySentence(words::Lang lang, const analysis::Why& why) {
  using analysis::WhyKind;
  switch (why.kind) {
    case WhyKind::NoScheduleSection:
      return Say(lang, CheckText::WhyNoScheduleSection);
    case WhyKind::NoKey:
      return Say(lang, CheckText::WhyNoKey, {why.line, why.key});
    case WhyKind::KeyUsable:
      return Say(lang, CheckText::WhyKeyUsable, {why.key, why.line});
    case WhyKind::KeyUnusable:
      return Say(lang, CheckText::WhyKeyUnusable,
                 {why.key, why.line, words::FaultClause(lang, why.fault)});
    case WhyKind::NoDefEnabled:
      return Say(lang, CheckText::WhyNoDefEnabled);
    case WhyKind::DefEnabledOn:
      return Say(lang, CheckText::WhyDefEnabledOn, {why.value, why.line});
    case WhyKind::DefEnabledOff:
      return Say(lang, CheckText::WhyDefEnabledOff, {why.value, why.line});
    case WhyKind::NoDefScr:
      return Say(lang, CheckText::WhyNoDefScr);
    case WhyKind::DefScrUsable:
      return Say(lang, CheckText::WhyDefScrUsable, {why.line});
    case WhyKind::DefScrUnusable:
      return Say(lang, CheckText::WhyDefScrUnusable,
                 {why.line, words::FaultClause(lang, why.fault)});
    case WhyKind::ChangesNothing:
      return Say(lang, CheckText::WhyChangesNothing);
  }
  return {};
}

// A set-up note, one sentence.
std::vector<std::string> NoteSentences(words::Lang lang, const analysis::Report& r) {
  std::vector<std::string> notes;
  for (const analysis::Note& note : r.notes)
    notes.push_back(note.kind == analysis::NoteKind::NoSaverPlanBeside
                        ? Say(lang, CheckText::NoteNoSaverPlan, {note.path})
                        : Say(lang, CheckText::NoteTaskElsewhere, {note.path}));
  return notes;
}

std::vector<std::string> ReasonSentences(words::Lang lang, const analysis::Report& r) {
  std::vector<std::string> reasons;
  for (const analysis::EffectReason& reason : r.effect.reasons)
    reasons.push_back(words::ReasonSentence(lang, reason));
  return reasons;
}

// The task's line, "Task "SaverPlan": ...", and its history when it is there.
std::vector<words::StatusLine> TaskLines(words::Lang lang, const analysis::Report& r) {
  const analysis::TaskStatus& status = r.task;
  std::vector<words::StatusLine> lines{{0, words::TaskStatusLine(lang, status)}};
  if (!status.read || !status.registered) return lines;
  const analysis::TaskHistory& task = r.taskHistory;
  if (task.lastRun)
    lines.push_back({1, Say(lang, CheckText::LastRunAt, {words::TimeText(lang, *task.lastRun)})});
  else
    lines.push_back(
        {1, Say(lang, task.lastResult == analysis::kTaskHasNotRun ? CheckText::LastRunNone
                                                                  : CheckText::LastRunUnknown)});
  if (task.lastResult)
    lines.push_back({1, Say(lang, CheckText::LastResult,
                            {words::CodeReason(lang, *task.lastResult, task.lastResultText)})});
  else
    lines.push_back({1, Say(lang, CheckText::LastResultUnknown)});
  if (task.nextRun)
    lines.push_back({1, Say(lang, words::Text::NextRun, {words::TimeText(lang, *task.nextRun)})});
  else
    lines.push_back({1, Say(lang, CheckText::NextRunUnknown)});
  lines.push_back({1, Say(lang, !task.enabled   ? CheckText::EnabledUnknown
                                : *task.enabled ? CheckText::EnabledYes
                                                : CheckText::EnabledNo)});
  return lines;
}

void WriteLines(Writer& w, const std::vector<words::StatusLine>& lines) {
  for (const words::StatusLine& line : lines) {
    for (int i = 0; i < line.level; ++i) w.Raw("  ");
    w.Put(line.text).NewLine();
  }
}

std::optional<std::string> IsoTextOf(const std::optional<platform::LocalTime>& time) {
  if (!time) return std::nullopt;
  return analysis::IsoText(*time);
}

// Problems or warnings as a JSON array of objects.
// A setting in a JSON object: its key, and its value as a string or a number; null when none.
void JsonSetting(JsonWriter& json, analysis::Setting setting,
                 const std::optional<analysis::SettingValue>& value) {
  const analysis::JsonName name = analysis::JsonNameOf(setting);
  json.Key(name.key);
  if (!value)
    json.Null();
  else if (name.number)
    json.Number(value->number);
  else
    json.String(value->text);
}

void JsonFindings(JsonWriter& json, words::Lang lang,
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

void JsonDay(JsonWriter& json, words::Lang lang, const analysis::Report& r) {
  const analysis::DayPlan& day = r.day;
  json.Key("day").Object().Key("key").String(day.key).Key("entry").String(
      analysis::ChoiceName(day.entry));
  if (day.entry != analysis::Choice::None) {
    json.Key("file").String(day.fileName);
    for (const utils::SettingNames& names : utils::kSettings)
      JsonSetting(json, names.setting, day.writes[names.setting]);
  }
  if (day.unusable) json.Key("flag").String(words::FaultClause(lang, day.unusable));
  json.Key("why").Strings(WhySentences(lang, r)).End();
}

void JsonTask(JsonWriter& json, words::Lang lang, const analysis::Report& r) {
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

void JsonNow(JsonWriter& json, const analysis::Report& r) {
  json.Key("now");
  if (!r.now) {
    json.Null();
    return;
  }
  json.Object();
  for (const utils::SettingNames& names : utils::kSettings)
    JsonSetting(json, names.setting, (*r.now)[names.setting]);
  json.End();
}

void JsonYear(JsonWriter& json, words::Lang lang, const analysis::Report& r) {
  json.Key("year").Array();
  for (const analysis::DayPlan& d : r.year) {
    json.Object().Key("key").String(d.key).Key("entry").String(analysis::ChoiceName(d.entry));
    // The file SaverPlan writes; null where no entry applies.
    JsonSetting(json, analysis::Setting::File,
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
void JsonFirstStart(JsonWriter& json, words::Lang lang, const analysis::FirstStart& start) {
  json.Key("firstStart").Object().Key("place").String(StartPlaceName(start.place));
  json.Key("markOfTheWeb").Bool(start.markOfTheWeb);
  json.Key("advice").Strings(words::FirstStartAdvice(lang, start)).End();
}

}  // namespace

std::vector<std::string> WhySentences(words::Lang lang, const analysis::Report& report) {
  std::vector<std::string> why;
  for (const analysis::Why& step : report.why) why.push_back(WhySentence(lang, step));
  return why;
}

std::string FirstStartText(words::Lang lang, const analysis::FirstStart& start) {
  const std::vector<std::string> advice = words::FirstStartAdvice(lang, start);
  std::string out;
  if (advice.empty()) return out;
  Writer w(out, Format::Text, lang);
  w.Say(CheckText::FirstStartHeading).NewLine();
  for (const std::string& sentence : advice) w.Raw("  ").Put(sentence).NewLine();
  w.NewLine();
  return out;
}

std::string ReportText(words::Lang lang, const analysis::Report& r) {
  std::string out = FirstStartText(lang, r.firstStart);
  Writer w(out, Format::Text, lang);
  w.Say(CheckText::ReportSchedule, {r.schedule}).NewLine().NewLine();
  const analysis::DayPlan& day = r.day;
  w.Say(DayText(day.entry), {day.key, words::DayInWords(lang, day.key)}).NewLine();
  for (const std::string& why : WhySentences(lang, r)) w.Raw("  ").Put(why).NewLine();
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
  const std::vector<words::StatusLine> effect = words::EffectLines(lang, r);
  if (!effect.empty()) WriteLines(w.NewLine(), effect);
  WriteLines(w.NewLine(), TaskLines(lang, r));
  if (!r.notes.empty()) {
    w.NewLine().Say(CheckText::Notes).NewLine();
    for (const std::string& note : NoteSentences(lang, r)) w.Raw("  ").Put(note).NewLine();
  }
  return out;
}

std::string ReportJson(words::Lang lang, const analysis::Report& r) {
  std::string out;
  JsonWriter json(out, lang);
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
  json.End().Key("notes").Strings(NoteSentences(lang, r));
  JsonTask(json, lang, r);
  JsonFirstStart(json, lang, r.firstStart);
  JsonNow(json, r);
  json.Key("inEffect").Bool(InEffect(r.effect)).Key("differences").Array();
  for (const analysis::Difference& difference : r.effect.differences)
    json.String(NamesOf(difference.setting).value);
  json.End().Key("reasons").Strings(ReasonSentences(lang, r));
  // Which language message, fix and why are in; the keys and kinds are the same in every one.
  json.Key("lang").String(words::LanguageCode(lang));
  if (!r.year.empty()) JsonYear(json, lang, r);
  json.End();
  return out + "\n";
}

std::string YearTextOf(words::Lang lang, const analysis::Report& report) {
  return YearCalendarText(lang, report.year, report.day.key, report.todayKey);
}

std::vector<words::StatusLine> StatusOf(words::Lang lang, const analysis::Report& report) {
  std::vector<words::StatusLine> lines = words::EffectLines(lang, report);
  for (words::StatusLine& line : TaskLines(lang, report)) lines.push_back(std::move(line));
  return lines;
}

std::string YearPageOf(words::Lang lang, const analysis::Report& report) {
  return YearHtml(lang, report.year, report.problems, report.day.key, report.schedule,
                  report.todayKey, StatusOf(lang, report));
}

std::string ErrorJson(words::Lang lang, const std::optional<std::string>& schedule,
                      std::string_view kind, std::string_view message,
                      const analysis::FirstStart& start) {
  std::string out;
  JsonWriter json(out, lang);
  json.Object().Key("schedule").String(schedule).Key("error").Object();
  json.Key("kind").String(kind).Key("message").String(message).End();
  if (!words::FirstStartAdvice(lang, start).empty()) JsonFirstStart(json, lang, start);
  json.Key("lang").String(words::LanguageCode(lang)).End();
  return out + "\n";
}

int ExitCodeOf(const analysis::Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
