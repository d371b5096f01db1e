#include "check/Report.h"

#include "check/YearPage.h"
#include "check/YearText.h"

namespace check {

namespace {

constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

// The time-out as ScreenSaveTimeOut holds it, then in plain words.
std::string Seconds(std::int32_t timeout) {
  if (timeout <= 0)
    return std::to_string(static_cast<std::uint32_t>(timeout)) + " (the time-out " +
           std::to_string(timeout) + ", passed to Windows as an unsigned number)";
  std::string text = std::to_string(timeout) + " (the time-out: " + std::to_string(timeout) +
                     (timeout == 1 ? " second" : " seconds");
  if (timeout >= 60 && timeout % 60 == 0) text += ", " + std::to_string(timeout / 60) + " min";
  return text + ")";
}

// ScreenSaveActive as regedit shows it (Windows keeps 1 for any value but 0), in plain words.
std::string OnOff(std::uint8_t active) {
  return active ? "1 (the screen saver is on)" : "0 (the screen saver is OFF)";
}

std::string Secure(const std::string& secure) {
  if (secure == "0") return "0 (no password on resume)";
  if (secure == "1") return "1 (the password is asked for on resume)";
  return secure;
}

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
    out += "    ScreenSaverIsSecure  " + Secure(day.writes.secure) + "\n";
    out += "    ScreenSaveTimeOut    " + Seconds(day.writes.timeout) + "\n";
    out += "    ScreenSaveActive     " + OnOff(day.writes.active) + "\n";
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
  out += "\nTask \"SaverPlan\": " + TaskText(r.task) + "\n";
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
  out += "}";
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
  return YearHtml(report.year, report.problems, report.day.key, report.schedule, report.todayKey);
}

int ExitCodeOf(const Report& report) {
  return report.problems.empty() ? 0 : 1;
}

}  // namespace check
