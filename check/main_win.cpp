// SaverPlanCheck: explains a schedule the way SaverPlan reads it. It reads the schedule, the
// screen-saver files and the policies, and writes nothing but its report (and the page /html
// names).
#include <windows.h>

#include <string>
#include <vector>

#include "analysis/Check.h"
#include "analysis/Paths.h"
#include "analysis/RealInputs_win.h"
#include "analysis/TaskScheduler_win.h"
#include "analysis/TaskXml.h"
#include "analysis/Texts.h"
#include "check/Console_win.h"
#include "check/Options.h"
#include "check/Report.h"
#include "platform/Owners_win.h"
#include "platform/SaveFile_win.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"

namespace {

using check::Console;

constexpr int kCannotCheck = 2;

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  platform::UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  return file.Close() && ok;
}

// A check that cannot run: its one-line reason on standard error and, for /json, one JSON object
// on standard output, so that collecting /json from many PCs gives a record from each.
// Where the check was started from is told there too: a first start inside a zip's view most
// likely finds no schedule.
int CannotRun(const Console& console, bool json, const std::optional<std::string>& schedule,
              const char* kind, const std::string& message, const std::string& more = {},
              const analysis::FirstStart& start = {}) {
  const std::string advice = check::FirstStartText(start);
  console.Err("SaverPlanCheck: " + message + "\n" + more + (advice.empty() ? "" : "\n" + advice));
  if (json) console.Out(check::ErrorJson(schedule, kind, message, start));
  return kCannotCheck;
}

int InstallTask(const Console& console, bool allUsers) {
  const analysis::BesideTask task = analysis::InstallTaskBeside(allUsers);
  if (!task.found) {
    console.Err("SaverPlanCheck: " +
                analysis::Say(analysis::Text::NoSaverPlanBeside, {task.program}) + "\n");
    return kCannotCheck;
  }
  if (!task.result.Ok()) {
    console.Err("SaverPlanCheck: " +
                analysis::Say(analysis::Text::TaskNotRegistered, {task.result.reason}) + "\n");
    return kCannotCheck;
  }
  console.Out(analysis::Say(analysis::Text::TaskInstalled, {task.program}) + "\n");
  return 0;
}

int RemoveTask(const Console& console) {
  const analysis::TaskResult result = analysis::RemoveTask();
  if (!result.Ok()) {
    console.Err(
        "SaverPlanCheck: " + analysis::Say(analysis::Text::TaskNotRemoved, {result.reason}) + "\n");
    return kCannotCheck;
  }
  console.Out(
      analysis::Say(result.code == 0 ? analysis::Text::TaskRemoved : analysis::Text::TaskNone) +
      "\n");
  return 0;
}

// Prints the task's XML for the SaverPlan.exe beside this program, or for `given`: the user's
// own, or the one for every user.
int PrintTaskXml(const Console& console, const std::string& given, bool allUsers) {
  // TaskXml escapes the path, so any name gives well-formed XML.
  const std::string program = given.empty()
                                  ? platform::WideToUtf8(platform::BesideModule(L"SaverPlan.exe"))
                                  : platform::AnsiToUtf8(platform::FullPathAnsi(given));
  if (allUsers) {
    console.Out(analysis::TaskXmlForAllUsers(program));
    return 0;
  }
  const analysis::UserIdResult user = analysis::CurrentUserId();
  if (!user.result.Ok()) {
    console.Err("SaverPlanCheck: " +
                analysis::Say(analysis::Text::NoUserName, {user.result.reason}) + "\n");
    return kCannotCheck;
  }
  console.Out(analysis::TaskXml(user.name, program));
  return 0;
}

// Copies the schedule at `from` (an administrator's, named by the installer's SCHEDULE) in as the
// Schedule.txt beside this program (platform::CopyOver: read whole, then saved as the editor
// saves, the file there before kept as Schedule.txt.bak). Only the bytes move: no command is made
// of the path.
int CopySchedule(const Console& console, const std::string& from) {
  const std::wstring source = platform::AnsiToWide(platform::FullPathAnsi(from));
  const std::wstring target = platform::BesideModule(L"Schedule.txt");
  if (const auto failure = platform::CopyOver(source, target)) {
    const std::wstring& named = failure->unread ? source : target;
    console.Err(
        "SaverPlanCheck: " +
        analysis::Say(failure->unread ? analysis::Text::CopyScheduleUnread
                                      : analysis::Text::CopyScheduleUnwritten,
                      {platform::WideToUtf8(named), platform::SystemMessage(failure->error)}) +
        "\n");
    return kCannotCheck;
  }
  console.Out(analysis::Say(analysis::Text::CopyScheduleDone,
                            {platform::WideToUtf8(source), platform::WideToUtf8(target)}) +
              "\n");
  return 0;
}

int Finish(const Console& console, const check::Options& options, platform::WinSystem& system,
           const analysis::CheckRequest& request, const analysis::Report& report) {
  const std::optional<std::string> shown = report.schedule;
  std::string pageNote;
  if (!options.html.empty()) {
    const std::string page = platform::FullPathAnsi(options.html);
    // The page never takes the schedule's place.
    if (analysis::SamePath(system.Rules().upper, page, request.scheduleFile))
      return CannotRun(console, options.json, shown, "bad-option",
                       analysis::Say(analysis::Text::PageOverwritesSchedule));
    if (!WriteWholeFile(page, check::YearPageOf(report)))
      return CannotRun(
          console, options.json, shown, "cannot-write-page",
          analysis::Say(analysis::Text::CannotWritePage, {platform::AnsiToUtf8(page)}));
    // Where the page went, apart from the JSON so that scripts can still read that whole.
    const std::string written =
        analysis::Say(analysis::Text::PageWritten, {platform::AnsiToUtf8(page)}) + "\n";
    if (options.json)
      console.Err(written);
    else
      pageNote = "\n" + written;
  }
  if (options.json) {
    console.Out(check::ReportJson(report));
  } else {
    console.Out(check::ReportText(report));
    if (options.year) console.Out("\n" + check::YearTextOf(report));
    console.Out(pageNote);
  }
  return check::ExitCodeOf(report);
}

int Check(const Console& console, const check::Options& options) {
  platform::WinSystem system;
  // Where the checker runs from is read first, so that a check that cannot run tells it too.
  analysis::RealInputs inputs = analysis::GatherRealInputs(system, analysis::Part::FirstStart);
  std::optional<std::string> shown;  // the schedule, once known (UTF-8)
  try {
    const std::string schedule = analysis::ScheduleToCheck(
        system, options.path.empty() ? "" : platform::FullPathAnsi(options.path));
    shown = platform::AnsiToUtf8(schedule);
    analysis::GatherRealInputs(system,
                               analysis::Part::Clock | analysis::Part::Policies |
                                   analysis::Part::Task | analysis::Part::SettingsNow,
                               inputs, schedule);
    const analysis::CheckRequest request = analysis::RequestFor(
        inputs, schedule, {options.date, options.year || !options.html.empty()});
    const analysis::Report report = analysis::CheckSchedule(system, request);
    return Finish(console, options, system, request, report);
  } catch (const analysis::CannotCheck& failure) {
    return CannotRun(console, options.json, shown, failure.Kind().c_str(), failure.Message(), {},
                     inputs.firstStart);
  } catch (const platform::Failure& failure) {
    // The reader's open failure keeps SaverPlan's own text; its path is already UTF-8.
    return CannotRun(console, options.json, shown, "cannot-open", failure.Message(), {},
                     inputs.firstStart);
  }
}

int Run(const Console& console, int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // Every text follows the user's language, or the one /lang names; chosen before any is made.
  analysis::SetLanguage(analysis::ChosenLanguage(args, GetUserDefaultUILanguage()));
  // The arguments are ANSI; the text around them may be Japanese.
  const check::ParsedOptions parsed = check::ParseOptions(
      args, [](std::string_view ansi) { return platform::AnsiToUtf8(std::string(ansi)); });
  if (!parsed.error.empty())
    return CannotRun(console, parsed.options.json, std::nullopt, "bad-option", parsed.error,
                     "\n" + analysis::Say(analysis::Text::Usage));
  switch (parsed.options.mode) {
    case check::Mode::Help:
      console.Out(analysis::Say(analysis::Text::Usage));
      return 0;
    case check::Mode::InstallTask:
      return InstallTask(console, parsed.options.allUsers);
    case check::Mode::RemoveTask:
      return RemoveTask(console);
    case check::Mode::TaskXml:
      return PrintTaskXml(console, parsed.options.taskProgram, parsed.options.allUsers);
    case check::Mode::CopySchedule:
      return CopySchedule(console, parsed.options.copyFrom);
    case check::Mode::Check:
      break;
  }
  return Check(console, parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
  // An installer's run: no console window left open, nothing to read, no key to wait for; the
  // exit code alone tells (Windows Installer logs it).
  const bool quiet = check::QuietAsked(std::vector<std::string_view>(argv + 1, argv + argc));
  if (quiet) FreeConsole();
  const Console console(quiet);
  int code = kCannotCheck;
  try {
    code = Run(console, argc, argv);
  } catch (const std::exception& failure) {
    console.Err(std::string("SaverPlanCheck: ") + failure.what() + "\n");
  }
  console.PauseIfOwnWindow();
  return code;
}
