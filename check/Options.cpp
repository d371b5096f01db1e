#include "check/Options.h"

#include "check/Plan.h"

namespace check {

const char kUsage[] =
    "Explains a SaverPlan schedule: what applies on a day and why, every mistake with its line,\n"
    "and the policies that override it. Reads the schedule only; changes nothing.\n"
    "\n"
    "SaverPlanCheck [SCHEDULE] [/date MMDD] [/year] [/html FILE] [/json]\n"
    "SaverPlanCheck /install-task | /remove-task | /task-xml [PATH]\n"
    "\n"
    "  SCHEDULE       the schedule file, or a folder holding Schedule.txt\n"
    "                 (default: the Schedule.txt beside SaverPlanCheck.exe)\n"
    "  /date MMDD     check that day (month, then day: 0704 is 4 July) instead of today\n"
    "  /year          show the whole year as a calendar\n"
    "  /html FILE     write the year as an HTML page to FILE\n"
    "  /json          print the report as JSON (UTF-8)\n"
    "  /install-task  start SaverPlan.exe beside this program at logon, after midnight, on\n"
    "                 unlock and on resume, through a scheduled task of this user\n"
    "  /remove-task   delete that task\n"
    "  /task-xml      print that task as XML, for schtasks /create /tn SaverPlan /xml FILE\n"
    "                 (PATH: the SaverPlan.exe it starts instead of the one beside this program)\n"
    "  /?             show this help\n"
    "\n"
    "Exit code: 0 no problem, 1 problems found, 2 the check could not run.\n";

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg.empty() || (arg[0] != '/' && arg[0] != '-')) {
      if (!o.path.empty()) {
        parsed.error = "Only one schedule can be checked at a time.";
        return parsed;
      }
      o.path = arg;
      continue;
    }
    const std::string name = Lower(arg.substr(arg.size() > 1 && arg[1] == '-' ? 2 : 1));
    const bool hasValue = i + 1 < args.size();
    if (name == "?" || name == "h" || name == "help") {
      o.help = true;
    } else if (name == "year") {
      o.year = true;
    } else if (name == "json") {
      o.json = true;
    } else if (name == "install-task") {
      o.installTask = true;
    } else if (name == "remove-task") {
      o.removeTask = true;
    } else if (name == "task-xml") {
      o.taskXml = true;
      if (hasValue && !args[i + 1].empty() && args[i + 1][0] != '/' && args[i + 1][0] != '-')
        o.taskProgram = args[++i];
    } else if (name == "date") {
      o.date = DateOfKey(hasValue ? args[++i] : std::string_view());
      if (!o.date) {
        parsed.error = "/date takes a day as MMDD, month then day (0704 is 4 July).";
        return parsed;
      }
    } else if (name == "html") {
      if (!hasValue) {
        parsed.error = "/html takes the name of the page to write.";
        return parsed;
      }
      o.html = args[++i];
    } else {
      parsed.error = "Unknown option " + std::string(arg) + ".";
      return parsed;
    }
  }
  if ((o.installTask || o.removeTask) &&
      (o.installTask + o.removeTask + o.year + o.json + !o.html.empty() + o.date.has_value() +
       !o.path.empty()) > 1)
    parsed.error = "/install-task and /remove-task take no other option.";
  else if (o.taskXml && (o.installTask + o.removeTask + o.year + o.json + !o.html.empty() +
                         o.date.has_value() + !o.path.empty()) > 0)
    parsed.error = "/task-xml takes no other option than the path of SaverPlan.exe.";
  return parsed;
}

}  // namespace check
