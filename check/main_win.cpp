// SaverPlanCheck: explains a schedule the way SaverPlan reads it. It reads the schedule, the
// screen-saver files and the policies, and writes nothing but its report (and the page /html
// names).
#include <windows.h>

#include <string>
#include <vector>

#include "app/SchedulePath.h"
#include "check/Check.h"
#include "check/Console_win.h"
#include "check/Options.h"
#include "check/Policies_win.h"
#include "check/Report.h"
#include "platform/System_win.h"

namespace {

using check::Console;

constexpr int kCannotCheck = 2;

std::string FullPath(const std::string& path) {
  const DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::string full(size, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

// The schedule to check: the one beside this program, or the file or folder given.
std::string ScheduleFile(platform::WinSystem& system, const std::string& given) {
  const platform::LeadByteSet& leads = system.Rules().leadBytes;
  if (given.empty()) return app::SchedulePath(leads, system.ModulePath());
  const std::string full = FullPath(given);
  if (system.FileTest(full) != platform::FileTestResult::Folder) return full;
  return app::SchedulePath(leads, full + "\\");
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  return CloseHandle(file) && ok;
}

int Check(const Console& console, const check::Options& options) {
  platform::WinSystem system;
  check::CheckRequest request;
  request.scheduleFile = ScheduleFile(system, options.path);
  request.date = options.date.value_or(system.Today());
  request.year = options.year || !options.html.empty();
  request.policies = check::ReadPolicies();
  const check::Report report = check::CheckSchedule(system, request);

  if (!options.html.empty()) {
    const std::string page = FullPath(options.html);
    // The page never takes the schedule's place.
    if (lstrcmpiA(page.c_str(), request.scheduleFile.c_str()) == 0) {
      console.Err("SaverPlanCheck: the page would overwrite the schedule; name another file.\n");
      return kCannotCheck;
    }
    if (!WriteWholeFile(page, check::YearPageOf(report))) {
      console.Err("SaverPlanCheck: cannot write " + platform::AnsiToUtf8(page) + ".\n");
      return kCannotCheck;
    }
  }
  if (options.json) {
    console.Out(check::ReportJson(report));
  } else {
    console.Out(check::ReportText(report));
    if (options.year) console.Out("\n" + check::YearTextOf(report));
  }
  return check::ExitCodeOf(report);
}

int Run(const Console& console, int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const check::ParsedOptions parsed = check::ParseOptions(args);
  if (!parsed.error.empty()) {
    console.Err("SaverPlanCheck: " + platform::AnsiToUtf8(parsed.error) + "\n\n" + check::kUsage);
    return kCannotCheck;
  }
  if (parsed.options.help) {
    console.Out(check::kUsage);
    return 0;
  }
  try {
    return Check(console, parsed.options);
  } catch (const platform::Failure& failure) {
    // The reader's open failure keeps SaverPlan's own text; its path is already UTF-8.
    console.Err("SaverPlanCheck: " + failure.Message() + "\n");
    return kCannotCheck;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Console console;
  int code = kCannotCheck;
  try {
    code = Run(console, argc, argv);
  } catch (const std::exception& failure) {
    console.Err(std::string("SaverPlanCheck: ") + failure.what() + "\n");
  }
  console.PauseIfOwnWindow();
  return code;
}
