#include "analysis/TaskXml.h"

namespace analysis {

namespace {

// The references a task's XML may hold for the characters of markup: the ones its elements are
// written with (the first five), and the named ones Task Scheduler itself may write.
constexpr struct {
  char raw;
  std::string_view escaped;
} kReferences[] = {
    {'&', "&amp;"},  {'<', "&lt;"},   {'>', "&gt;"},
    {'"', "&quot;"}, {'\'', "&#39;"}, {'\'', "&apos;"},
};

// The folder that holds `path`, for the working folder. A drive's root keeps its '\': "C:" alone
// would be drive C's current folder. Empty when the path names no folder.
std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  if (slash == std::string_view::npos) return {};
  if (slash == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, slash);
}

// Resume from sleep: the System log's event 1 from Power-Troubleshooter. The query is XML of its
// own, carried as the Subscription element's text, so it is escaped with the rest.
constexpr std::string_view kResumeQuery =
    "<QueryList><Query Id=\"0\" Path=\"System\"><Select Path=\"System\">"
    "*[System[Provider[@Name='Microsoft-Windows-Power-Troubleshooter'] and EventID=1]]"
    "</Select></Query></QueryList>";

// The task's lines: fixed markup as it stands, and elements whose text (the user's name, the
// query, paths) goes in escaped, each of the five characters of markup by its reference.
struct XmlLines {
  std::string& out;
  void Line(std::string_view markup) { out.append(markup).append("\n"); }
  void Element(std::string_view indent, std::string_view tag, std::string_view text) {
    out.append(indent).append("<").append(tag).append(">");
    for (const char c : text) {
      std::string_view escaped(&c, 1);
      for (std::size_t i = 0; i < 5; ++i)
        if (kReferences[i].raw == c) escaped = kReferences[i].escaped;
      out.append(escaped);
    }
    out.append("</").append(tag).append(">\n");
  }
};

// At logon, daily just after midnight, on unlock and on resume, for the user `userId`, or for
// any user when there is none.
void WriteTriggers(XmlLines& x, std::optional<std::string_view> userId) {
  // Each trigger's own elements follow the common ones (Enabled, StartBoundary), in the order the
  // schema's sequences give. Logon and unlock name this user; without a UserId they fire for
  // any user, whom the group principal then limits to its members.
  x.Line("  <Triggers>");
  x.Line("    <LogonTrigger>");
  x.Line("      <Enabled>true</Enabled>");
  if (userId) x.Element("      ", "UserId", *userId);
  x.Line("    </LogonTrigger>");
  // A start boundary without a zone is local time, so the day's first start follows the clock of
  // the PC, summer time included.
  x.Line("    <CalendarTrigger>");
  x.Line("      <Enabled>true</Enabled>");
  x.Line("      <StartBoundary>2000-01-01T00:00:30</StartBoundary>");
  x.Line("      <ScheduleByDay>");
  x.Line("        <DaysInterval>1</DaysInterval>");
  x.Line("      </ScheduleByDay>");
  x.Line("    </CalendarTrigger>");
  x.Line("    <SessionStateChangeTrigger>");
  x.Line("      <Enabled>true</Enabled>");
  if (userId) x.Element("      ", "UserId", *userId);
  x.Line("      <StateChange>SessionUnlock</StateChange>");
  x.Line("    </SessionStateChangeTrigger>");
  x.Line("    <EventTrigger>");
  x.Line("      <Enabled>true</Enabled>");
  x.Element("      ", "Subscription", kResumeQuery);
  x.Line("    </EventTrigger>");
  x.Line("  </Triggers>");
}

// The account the task runs as: the user, only while logged on; or each member of the group
// Users who is logged on, in that user's session (a group principal runs so, with no password).
void WritePrincipal(XmlLines& x, std::optional<std::string_view> userId) {
  x.Line("  <Principals>");
  x.Line("    <Principal id=\"Author\">");
  if (userId) {
    x.Element("      ", "UserId", *userId);
    x.Line("      <LogonType>InteractiveToken</LogonType>");
  } else {
    x.Element("      ", "GroupId", kUsersGroupSid);
  }
  x.Line("      <RunLevel>LeastPrivilege</RunLevel>");
  x.Line("    </Principal>");
  x.Line("  </Principals>");
}

std::string Xml(std::optional<std::string_view> userId, std::string_view program) {
  const std::string_view folder = FolderOf(program);
  std::string xml;
  XmlLines x{xml};
  x.Line("<?xml version=\"1.0\"?>");
  x.Line("<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">");
  x.Line("  <RegistrationInfo>");
  x.Element("    ", "Author", userId.value_or("SaverPlan"));
  x.Line(
      "    <Description>Sets the screen saver by the calendar: at logon, just after midnight, "
      "when the session is unlocked and when the PC resumes.</Description>");
  x.Line("  </RegistrationInfo>");
  WriteTriggers(x, userId);
  WritePrincipal(x, userId);
  x.Line("  <Settings>");
  x.Line("    <MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>");
  x.Line("    <DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>");
  x.Line("    <StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>");
  x.Line("    <StartWhenAvailable>true</StartWhenAvailable>");
  x.Line("    <ExecutionTimeLimit>PT1H</ExecutionTimeLimit>");
  x.Line("  </Settings>");
  x.Line("  <Actions Context=\"Author\">");
  x.Line("    <Exec>");
  // Command holds the program's path alone (arguments would have their own element), so nothing
  // follows the path that blanks could be confused with: it takes no quotes, only XML's escapes.
  x.Element("      ", "Command", program);
  if (!folder.empty()) x.Element("      ", "WorkingDirectory", folder);
  x.Line("    </Exec>");
  x.Line("  </Actions>");
  x.Line("</Task>");
  return xml;
}

}  // namespace

std::string TaskXml(std::string_view userId, std::string_view program) {
  return Xml(userId, program);
}

std::string TaskXmlForAllUsers(std::string_view program) {
  return Xml(std::nullopt, program);
}

std::optional<std::string> TaskProgram(std::string_view xml) {
  // The tag name must end after "Exec": <ExecutionTimeLimit> in the settings starts alike.
  std::size_t exec = xml.find("<Exec");
  while (exec != std::string_view::npos && xml.substr(exec + 5, 1) != ">" &&
         xml.substr(exec + 5, 1) != " ")
    exec = xml.find("<Exec", exec + 1);
  if (exec == std::string_view::npos) return std::nullopt;
  constexpr std::string_view open = "<Command>";
  const std::size_t start = xml.find(open, exec);
  const std::size_t end = xml.find("</Command>", exec);
  const std::size_t close = xml.find("</Exec>", exec);
  if (start == std::string_view::npos || end == std::string_view::npos || end < start ||
      (close != std::string_view::npos && close < end))
    return std::nullopt;

  const std::string_view text = xml.substr(start + open.size(), end - start - open.size());
  std::string program;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '&') {
      program += text[i++];
      continue;
    }
    bool known = false;
    for (const auto& escape : kReferences) {
      if (text.substr(i).starts_with(escape.escaped)) {
        program += escape.raw;
        i += escape.escaped.size();
        known = true;
        break;
      }
    }
    if (!known) return std::nullopt;
  }
  if (program.size() >= 2 && program.front() == '"' && program.back() == '"')
    program = program.substr(1, program.size() - 2);
  return program;
}

}  // namespace analysis
