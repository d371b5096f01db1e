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
#include "check/CheckTexts.h"
#include "check/Console_win.h"
#include "check/Options.h"
#include "check/Report.h"
#include "platform/Owners_win.h"
#include "platform/SaveFile_win.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"
#include "words/Check.h"
#include "words/Language.h"
#include "words/Texts.h"

namespace {

using check::CheckText;
using check::Console;
using words::Lang;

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
int CannotRun(const Console& console, Lang lang, bool json,
              const std::optional<std::string>& schedule, const char* kind,
              const std::string& message, const std::string& more = {},
              const analysis::FirstStart& start = {}) {
  const std::string advice = check::FirstStartText(lang, start);
  console.Err("SaverPlanCheck: " + message + "\n" + more + (advice.empty() ? "" : "\n" + advice));
  if (json) console.Out(check::ErrorJson(lang, schedule, kind, message, start));
  return kCannotCheck;
}

int InstallTask(const Console& console, Lang lang, bool allUsers) {
  const analysis::BesideTask task = analysis::InstallTaskBeside(allUsers);
  if (!task.found) {
    console.Err(
        "SaverPlanCheck: " + words::Say(lang, CheckText::NoSaverPlanBeside, {task.program}) + "\n");
    return kCannotCheck;
  }
  if (!task.result.Ok()) {
    console.Err("SaverPlanCheck: " +
                words::Say(lang, CheckText::TaskNotRegistered,
                           {words::CodeReason(lang, task.result.code, task.result.text)}) +
                "\n");
    return kCannotCheck;
  }
  console.Out(words::Say(lang, words::Text::TaskInstalled, {task.program}) + "\n");
  return 0;
}

int RemoveTask(const Console& console, Lang lang) {
  const analysis::TaskResult result = analysis::RemoveTask();
  if (!result.Ok()) {
    console.Err("SaverPlanCheck: " +
                words::Say(lang, CheckText::TaskNotRemoved,
                           {words::CodeReason(lang, result.code, result.text)}) +
                "\n");
    return kCannotCheck;
  }
  console.Out(words::Say(lang, result.code == 0 ? CheckText::TaskRemoved : CheckText::TaskNone) +
              "\n");
  return 0;
}

// Prints the task's XML for the SaverPlan.exe beside this program, or for `given`: the user's
// own, or the one for every user.
int PrintTaskXml(const Console& console, Lang lang, const std::string& given, bool allUsers) {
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
                words::Say(lang, CheckText::NoUserName,
                           {words::CodeReason(lang, user.result.code, user.result.text)}) +
                "\n");
    return kCannotCheck;
  }
  console.Out(analysis::TaskXml(user.name, program));
  return 0;
}

// Copies the schedule at `from` (an administrator's, named by the installer's SCHEDULE) in as the
// Schedule.txt beside this program (platform::CopyOver: read whole, then saved as the editor
// saves, the file there before kept as Schedule.txt.bak). Only the bytes move: no command is made
// of the path.
int CopySchedule(const Console& console, Lang lang, const std::string& from) {
  const std::wstring source = platform::AnsiToWide(platform::FullPathAnsi(from));
  const std::wstring target = platform::BesideModule(L"Schedule.txt");
  if (const auto failure = platform::CopyOver(source, target)) {
    const std::wstring& named = failure->unread ? source : target;
    console.Err("SaverPlanCheck: " +
                words::Say(lang,
                           failure->unread ? CheckText::CopyScheduleUnread
                                           : CheckText::CopyScheduleUnwritten,
                           {platform::WideToUtf8(named), platform::SystemMessage(failure->error)}) +
                "\n");
    return kCannotCheck;
  }
  console.Out(words::Say(lang, CheckText::CopyScheduleDone,
                         {platform::WideToUtf8(source), platform::WideToUtf8(target)}) +
              "\n");
  return 0;
}

int Finish(const Console& console, Lang lang, const check::Options& options,
           platform::WinSystem& system, const analysis::CheckRequest& request,
           const analysis::Report& report) {
  const std::optional<std::string> shown = report.schedule;
  std::string pageNote;
  if (!options.html.empty()) {
    const std::string page = platform::FullPathAnsi(options.html);
    // The page never takes the schedule's place.
    if (analysis::SamePath(system.Rules().upper, page, request.scheduleFile))
      return CannotRun(console, lang, options.json, shown, "bad-option",
                       words::Say(lang, CheckText::PageOverwritesSchedule));
    if (!WriteWholeFile(page, check::YearPageOf(lang, report)))
      return CannotRun(console, lang, options.json, shown, "cannot-write-page",
                       words::Say(lang, CheckText::CannotWritePage, {platform::AnsiToUtf8(page)}));
    // Where the page went, apart from the JSON so that scripts can still read that whole.
    const std::string written =
        words::Say(lang, CheckText::PageWritten, {platform::AnsiToUtf8(page)}) + "\n";
    if (options.json)
      console.Err(written);
    else
      pageNote = "\n" + written;
  }
  if (options.json) {
    console.Out(check::ReportJson(lang, report));
  } else {
    console.Out(check::ReportText(lang, report));
    if (options.year) console.Out("\n" + check::YearTextOf(lang, report));
    console.Out(pageNote);
  }
  return check::ExitCodeOf(report);
}

int Check(const Console& console, Lang lang, const check::Options& options) {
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
    return Finish(console, lang, options, system, request, report);
  } catch (const analysis::CannotCheck& failure) {
    return CannotRun(console, lang, options.json, shown, failure.Kind(),
                     words::CannotCheckSentence(lang, failure), {}, inputs.firstStart);
  } catch (const platform::Failure& failure) {
    // The reader's open failure keeps SaverPlan's own text; its path is already UTF-8.
    return CannotRun(console, lang, options.json, shown, "cannot-open", failure.Message(), {},
                     inputs.firstStart);
  }
}

int Run(const Console& console, Lang lang, const std::vector<std::string_view>& args) {
  // The arguments are ANSI; the text around them may be Japanese.
  const check::ParsedOptions parsed = check::ParseOptions(
      args, [](std::string_view ansi) { return platform::AnsiToUtf8(std::string(ansi)); }, lang);
  if (!parsed.error.empty())
    return CannotRun(console, lang, parsed.options.json, std::nullopt, "bad-option", parsed.error,
                     "\n" + words::Say(lang, CheckText::Usage));
  switch (parsed.options.mode) {
    case check::Mode::Help:
      console.Out(words::Say(lang, CheckText::Usage));
      return 0;
    case check::Mode::InstallTask:
      return InstallTask(console, lang, parsed.options.allUsers);
    case check::Mode::RemoveTask:
      return RemoveTask(console, lang);
    case check::Mode::TaskXml:
      return PrintTaskXml(console, lang, parsed.options.taskProgram, parsed.options.allUsers);
    case check::Mode::CopySchedule:
      return CopySchedule(console, lang, parsed.options.copyFrom);
    case check::Mode::Check:
      break;
  }
  return Check(console, lang, parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
  // An installer's run: no console window left open, nothing to read, no key to wait for; the
  // exit code alone tells (Windows Installer logs it).
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool quiet = check::QuietAsked(args);
  if (quiet) FreeConsole();
  const Console console(quiet);
  // Every text follows the user's language, or the one /lang names.
  const Lang lang = words::ChosenLanguage(args, GetUserDefaultUILanguage());
  int code = kCannotCheck;
  try {
    code = Run(console, lang, args);
  } catch (const std::exception& failure) {
    console.Err(std::string("SaverPlanCheck: ") + failure.what() + "\n");
  }
  console.PauseIfOwnWindow(lang);
  return code;
}
