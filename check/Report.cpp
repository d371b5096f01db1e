#include "check/Report.h"

#include "check/TaskTime.h"
#include "check/Texts.h"
#include "check/YearPage.h"
#include "check/YearText.h"

namespace check {

namespace {

void AppendFindings(std::string& out, const std::vector<Problem>& findings) {
  for (const Problem& p : findings) {
    out += "  " +
           (p.line ? Say(Text::FindingLine, {std::to_string(p.line), p.text})
                   : Say(p.kind == "policy" ? Text::FindingPolicy : Text::FindingSchedule)) +
           "\n";
    out += "    " + p.message + "\n";
    out += "    " + Say(Text::FindingFix, {p.fix}) + "\n";
  }
}

// The line of the day's decision.
Text DayText(EntryKind kind) {
  switch (kind) {
    case EntryKind::Dated:
      return Text::DayDated;
    case EntryKind::Default:
      return Text::DayDefault;
    case EntryKind::None:
      break;
  }
  return Text::DayNone;
}

// The task's line, "Task "SaverPlan": ...".
std::string TaskLine(const TaskStatus& task) {
  if (!task.read) return Say(Text::TaskUnread, {task.reason});
  if (!task.registered) return Say(Text::TaskMissing);
  if (!task.program) return Say(Text::TaskNoProgram);
  return Say(Text::TaskProgram, {*task.program});
}

// The task's history, a line each; none when the task is not there.
std::vector<std::string> HistoryLines(const TaskStatus& status, const TaskHistory& task) {
  if (!status.read || !status.registered) return {};
  std::vector<std::string> lines;
  if (task.lastRun)
    lines.push_back(Say(Text::LastRunAt, {TimeText(*task.lastRun)}));
  else
    lines.push_back(
        Say(task.lastResult == kTaskHasNotRun ? Text::LastRunNone : Text::LastRunUnknown));
  lines.push_back(task.lastResult ? Say(Text::LastResult, {task.lastResultText})
                                  : Say(Text::LastResultUnknown));
  lines.push_back(task.nextRun ? Say(Text::NextRun, {TimeText(*task.nextRun)})
                               : Say(Text::NextRunUnknown));
  lines.push_back(Say(!task.enabled   ? Text::EnabledUnknown
                      : *task.enabled ? Text::EnabledYes
                                      : Text::EnabledNo));
  return lines;
}

// The section on the settings as they stand: its heading sentence, then indented lines.
std::vector<std::string> EffectLines(const Report& r) {
  std::vector<std::string> lines;
  if (!r.now) return lines;
  const Effect& effect = r.effect;
  switch (effect.comparison) {
    case Comparison::NotRead:
      return lines;
    case Comparison::Compared:
      if (effect.differences.empty()) {
        lines.push_back(Say(Text::InEffect));
        return lines;
      }
      lines.push_back(
          effect.differences.size() == 1
              ? Say(Text::NotInEffectOne)
              : Say(Text::NotInEffectMany, {std::to_string(effect.differences.size())}));
      for (const Difference& difference : effect.differences)
        lines.push_back("  " + difference.text);
      lines.push_back("  " + Say(Text::LikelyReasons));
      for (std::size_t i = 0; i < effect.reasons.size(); ++i)
        lines.push_back("    " + std::to_string(i + 1) + ". " + effect.reasons[i]);
      lines.push_back("  " + Say(Text::SetNow));
      break;
    case Comparison::NoEntry:
      lines.push_back(Say(Text::NoEntryToday));
      break;
    case Comparison::OtherDay:
      lines.push_back(Say(Text::OtherDayNow));
      break;
  }
  for (const std::string& line : NowLines(*r.now)) lines.push_back(line);
  return lines;
}

std::string JsonTime(const std::optional<platform::LocalTime>& time) {
  return time ? JsonString(IsoText(*time)) : std::string("null");
}

}  // namespace

std::string DayInWords(std::string_view key) {
  const std::optional<platform::LocalDate> date = DateOfKey(key);
  if (!date) return std::string(key);
  return Say(Text::DateLong,
             {std::to_string(date->day),
              Say(static_cast<Text>(static_cast<int>(Text::MonthLong1) + date->month - 1))});
}

std::string ReportText(const Report& r) {
  std::string out = Say(Text::ReportSchedule, {r.schedule}) + "\n\n";
  const DayPlan& day = r.day;
  out += Say(DayText(day.entry), {day.key, DayInWords(day.key)}) + "\n";
  for (const std::string& why : r.why) out += "  " + why + "\n";
  if (day.entry != EntryKind::None) {
    out += "  " + Say(Text::SaverPlanWrites) + "\n";
    out += "    SCRNSAVE.EXE         " + day.writes.scrnsave + "\n";
    out += "    ScreenSaverIsSecure  " + SecureValue(day.writes.secure) + "\n";
    out += "    ScreenSaveTimeOut    " + TimeoutValue(day.writes.timeout) + "\n";
    out += "    ScreenSaveActive     " + ActiveValue(day.writes.active) + "\n";
  }
  out += "\n";
  if (r.problems.empty()) {
    out += Say(Text::NoProblems) + "\n";
  } else {
    out += (r.problems.size() == 1 ? Say(Text::ProblemsOne)
                                   : Say(Text::ProblemsMany, {std::to_string(r.problems.size())})) +
           "\n";
    AppendFindings(out, r.problems);
  }
  if (!r.warnings.empty()) {
    out += "\n" +
           (r.warnings.size() == 1 ? Say(Text::WarningsOne)
                                   : Say(Text::WarningsMany, {std::to_string(r.warnings.size())})) +
           "\n";
    AppendFindings(out, r.warnings);
  }
  if (const std::vector<std::string> effect = EffectLines(r); !effect.empty()) {
    out += "\n";
    for (const std::string& line : effect) out += line + "\n";
  }
  out += "\n" + TaskLine(r.task) + "\n";
  for (const std::string& line : HistoryLines(r.task, r.taskHistory)) out += "  " + line + "\n";
  if (!r.notes.empty()) {
    out += "\n" + Say(Text::Notes) + "\n";
    for (const std::string& note : r.notes) out += "  " + note + "\n";
  }
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

namespace {

// The texts as the items of a JSON list, without its brackets.
void JsonList(std::string& out, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) out += ',';
    out += JsonString(texts[i]);
  }
}

// Problems or warnings as the objects of a JSON list, without its brackets.
void JsonFindings(std::string& out, const std::vector<Problem>& findings) {
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Problem& p = findings[i];
    out += i ? ",{" : "{";
    out += "\"line\":" + (p.line ? std::to_string(p.line) : std::string("null"));
    out += ",\"kind\":" + JsonString(p.kind) + ",\"message\":" + JsonString(p.message);
    out += ",\"text\":" + JsonString(p.text) + ",\"fix\":" + JsonString(p.fix) + "}";
  }
}

}  // namespace

std::string ReportJson(const Report& r) {
  const DayPlan& day = r.day;
  std::string out = "{\"schedule\":" + JsonString(r.schedule);
  out += ",\"day\":{\"key\":" + JsonString(day.key) + ",\"entry\":\"" + EntryKindName(day.entry) +
         "\"";
  if (day.entry != EntryKind::None) {
    out += ",\"file\":" + JsonString(day.fileName);
    out += ",\"scrnsave\":" + JsonString(day.writes.scrnsave);
    out += ",\"secure\":" + JsonString(day.writes.secure);
    out += ",\"timeout\":" + std::to_string(day.writes.timeout);
    out += ",\"active\":" + std::to_string(day.writes.active);
  }
  if (!day.flag.empty()) out += ",\"flag\":" + JsonString(day.flag);
  out += ",\"why\":[";
  JsonList(out, r.why);
  out += "]},\"problems\":[";
  JsonFindings(out, r.problems);
  out += "],\"warnings\":[";
  JsonFindings(out, r.warnings);
  out += "],\"policies\":[";
  for (std::size_t i = 0; i < r.policies.size(); ++i)
    out += std::string(i ? ",{\"name\":" : "{\"name\":") + JsonString(r.policies[i].name) +
           ",\"value\":" + JsonString(r.policies[i].value) + "}";
  out += "],\"notes\":[";
  JsonList(out, r.notes);
  out += "],\"task\":{\"registered\":";
  out += r.task.read ? (r.task.registered ? "true" : "false") : "null";
  out += ",\"program\":";
  out += r.task.program ? JsonString(*r.task.program) : std::string("null");
  if (!r.task.read) out += ",\"reason\":" + JsonString(r.task.reason);
  out += ",\"lastRun\":" + JsonTime(r.taskHistory.lastRun);
  out += ",\"lastResult\":";
  out += r.taskHistory.lastResult
             ? "{\"code\":" + std::to_string(*r.taskHistory.lastResult) +
                   ",\"text\":" + JsonString(r.taskHistory.lastResultText) + "}"
             : std::string("null");
  out += ",\"nextRun\":" + JsonTime(r.taskHistory.nextRun);
  out += ",\"enabled\":";
  out += r.taskHistory.enabled ? (*r.taskHistory.enabled ? "true" : "false") : "null";
  out += "}";
  out += ",\"now\":";
  if (r.now) {
    const NowSettings& now = *r.now;
    out += "{\"scrnsave\":" + (now.scrnsave ? JsonString(*now.scrnsave) : std::string("null"));
    out += ",\"secure\":" + (now.secure ? JsonString(*now.secure) : std::string("null"));
    out += ",\"timeout\":" + (now.timeout ? std::to_string(*now.timeout) : std::string("null"));
    out += ",\"active\":" + (now.active ? std::to_string(*now.active) : std::string("null"));
    out += "}";
  } else {
    out += "null";
  }
  const std::optional<bool> inEffect = InEffect(r.effect);
  out += ",\"inEffect\":";
  out += inEffect ? (*inEffect ? "true" : "false") : "null";
  out += ",\"differences\":[";
  for (std::size_t i = 0; i < r.effect.differences.size(); ++i)
    out += (i ? "," : "") + JsonString(r.effect.differences[i].name);
  out += "],\"reasons\":[";
  JsonList(out, r.effect.reasons);
  out += "]";
  // Which language message, fix and why are in; the keys and kinds are the same in every one.
  out += ",\"lang\":\"" + std::string(LanguageCode(Language())) + "\"";
  if (!r.year.empty()) {
    out += ",\"year\":[";
    for (std::size_t i = 0; i < r.year.size(); ++i) {
      const DayPlan& d = r.year[i];
      out += std::string(i ? ",{\"key\":" : "{\"key\":") + JsonString(d.key) + ",\"entry\":\"" +
             EntryKindName(d.entry) + "\",\"scrnsave\":" +
             (d.entry == EntryKind::None ? std::string("null") : JsonString(d.writes.scrnsave));
      if (!d.flag.empty()) out += ",\"flag\":" + JsonString(d.flag);
      out += "}";
    }
    out += "]";
  }
  return out + "}\n";
}

std::string YearTextOf(const Report& report) {
  return YearCalendarText(report.year, report.day.key, report.todayKey);
}

std::string YearPageOf(const Report& report) {
  std::vector<std::string> status = EffectLines(report);
  status.push_back(TaskLine(report.task));
  for (const std::string& line : HistoryLines(report.task, report.taskHistory))
    status.push_back("  " + line);
  return YearHtml(report.year, report.problems, report.day.key, report.schedule, report.todayKey,
                  status);
}

std::string ErrorJson(const std::optional<std::string>& schedule, std::string_view kind,
                      std::string_view message) {
  return "{\"schedule\":" + (schedule ? JsonString(*schedule) : std::string("null")) +
         ",\"error\":{\"kind\":" + JsonString(kind) + ",\"message\":" + JsonString(message) +
         "},\"lang\":\"" + LanguageCode(Language()) + "\"}\n";
}

int ExitCodeOf(const Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
