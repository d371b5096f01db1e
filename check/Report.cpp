#include "check/Report.h"

#include "check/TaskTime.h"
#include "check/YearPage.h"
#include "check/YearText.h"

namespace check {

namespace {

constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

void AppendFindings(std::string& out, const std::vector<Problem>& findings) {
  for (const Problem& p : findings) {
    out += p.line ? "  line " + std::to_string(p.line) + ": " + p.text + "\n"
                  : "  " + std::string(p.kind == "policy" ? "policy" : "schedule") + ":\n";
    out += "    " + p.message + "\n";
    out += "    Fix: " + p.fix + "\n";
  }
}

const char* Applies(EntryKind kind) {
  switch (kind) {
    case EntryKind::Dated:
      return "the day's own entry applies";
    case EntryKind::Default:
      return "the default entry applies";
    case EntryKind::None:
      break;
  }
  return "no entry applies";
}

std::string TaskText(const TaskStatus& task) {
  if (!task.read) return "cannot be read: " + task.reason;
  if (!task.registered)
    return "not registered (SaverPlanCheck /install-task keeps SaverPlan current after midnight "
           "and sleep).";
  if (!task.program) return "registered; the program it starts cannot be read.";
  return "registered; it starts " + *task.program + ".";
}

// The task's history, a line each; none when the task is not there.
std::vector<std::string> HistoryLines(const TaskStatus& status, const TaskHistory& task) {
  if (!status.read || !status.registered) return {};
  const std::string unknown = "not told by Task Scheduler";
  std::vector<std::string> lines;
  if (task.lastRun) {
    lines.push_back("Last run: " + TimeText(*task.lastRun) + ".");
  } else {
    lines.push_back(
        "Last run: " + std::string(task.lastResult == kTaskHasNotRun ? "none yet" : unknown) + ".");
  }
  lines.push_back("Last result: " + (task.lastResult ? task.lastResultText : unknown) + ".");
  lines.push_back("Next run: " + (task.nextRun ? TimeText(*task.nextRun) : unknown) + ".");
  lines.push_back(std::string("Enabled: ") +
                  (task.enabled ? (*task.enabled ? "yes" : "no") : unknown.c_str()) + ".");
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
        lines.push_back("In effect: the settings now are what SaverPlan writes for today.");
        return lines;
      }
      lines.push_back(effect.differences.size() == 1
                          ? "Not in effect: one setting now differs from what SaverPlan writes "
                            "for today."
                          : "Not in effect: " + std::to_string(effect.differences.size()) +
                                " settings now differ from what SaverPlan writes for today.");
      for (const Difference& difference : effect.differences)
        lines.push_back("  " + difference.text);
      lines.push_back("  Likely reasons, the most likely first:");
      for (std::size_t i = 0; i < effect.reasons.size(); ++i)
        lines.push_back("    " + std::to_string(i + 1) + ". " + effect.reasons[i]);
      lines.push_back("  Set now:");
      break;
    case Comparison::NoEntry:
      lines.push_back(
          "No entry applies today, so SaverPlan leaves the settings as they are. Set now:");
      break;
    case Comparison::OtherDay:
      lines.push_back("The day checked is not today, so nothing is compared. Set now:");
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
  return std::to_string(date->day) + " " + kMonths[date->month - 1];
}

std::string ReportText(const Report& r) {
  std::string out = "Schedule: " + r.schedule + "\n\n";
  const DayPlan& day = r.day;
  out += "Day " + day.key + " (" + DayInWords(day.key) + "): " + Applies(day.entry) + ".\n";
  for (const std::string& why : r.why) out += "  " + why + "\n";
  if (day.entry != EntryKind::None) {
    out += "  SaverPlan writes:\n";
    out += "    SCRNSAVE.EXE         " + day.writes.scrnsave + "\n";
    out += "    ScreenSaverIsSecure  " + SecureValue(day.writes.secure) + "\n";
    out += "    ScreenSaveTimeOut    " + TimeoutValue(day.writes.timeout) + "\n";
    out += "    ScreenSaveActive     " + ActiveValue(day.writes.active) + "\n";
  }
  out += "\n";
  if (r.problems.empty()) {
    out += "No problems found.\n";
  } else {
    out += std::to_string(r.problems.size()) +
           (r.problems.size() == 1 ? " problem:\n" : " problems:\n");
    AppendFindings(out, r.problems);
  }
  if (!r.warnings.empty()) {
    out += r.warnings.size() == 1
               ? "\n1 warning (a value SaverPlan accepts, but likely not the one meant):\n"
               : "\n" + std::to_string(r.warnings.size()) +
                     " warnings (values SaverPlan accepts, but likely not the ones meant):\n";
    AppendFindings(out, r.warnings);
  }
  if (const std::vector<std::string> effect = EffectLines(r); !effect.empty()) {
    out += "\n";
    for (const std::string& line : effect) out += line + "\n";
  }
  out += "\nTask \"SaverPlan\": " + TaskText(r.task) + "\n";
  for (const std::string& line : HistoryLines(r.task, r.taskHistory)) out += "  " + line + "\n";
  if (!r.notes.empty()) {
    out += "\nNotes:\n";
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
  status.push_back("Task \"SaverPlan\": " + TaskText(report.task));
  for (const std::string& line : HistoryLines(report.task, report.taskHistory))
    status.push_back("  " + line);
  return YearHtml(report.year, report.problems, report.day.key, report.schedule, report.todayKey,
                  status);
}

std::string ErrorJson(const std::optional<std::string>& schedule, std::string_view kind,
                      std::string_view message) {
  return "{\"schedule\":" + (schedule ? JsonString(*schedule) : std::string("null")) +
         ",\"error\":{\"kind\":" + JsonString(kind) + ",\"message\":" + JsonString(message) +
         "}}\n";
}

int ExitCodeOf(const Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
