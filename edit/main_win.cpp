// SaverPlanEdit: the schedule made in a window. The window (edit/EditorFrame_win.h) shows the
// editor's model (edit/EditorModel.h) and turns clicks and keys into calls on it; what an edit
// means is decided there. Saving goes through edit/SaveFile_win.h.
//   SaverPlanEdit.exe [/lang ja|en] [SCHEDULE]   (or -lang, --lang, in any letter case)
// With no SCHEDULE, Schedule.txt beside the program; a missing file starts a new schedule.
// /bench-close closes the window as soon as the year is first painted, for timing a start.
//   SaverPlanEdit.exe /quiet /install-task [/all-users] | /quiet /remove-task
//                   | /quiet /copy-schedule FROM
// are the installer package's commands (edit/InstallCommand.h), run with no window at all.
#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/TaskScheduler_win.h"
#include "edit/EditorFrame_win.h"
#include "edit/EditorIds.h"
#include "edit/InstallCommand.h"
#include "platform/OptionWord.h"
#include "platform/Owners_win.h"
#include "platform/SaveFile_win.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"
#include "words/Language.h"

namespace {

// The package's command (edit/InstallCommand.h), done with the code the checker's same options
// run, and no window: the exit code alone tells, 0 when done and 2 when not (a command line that
// is none of the forms included), as the checker's /quiet runs do. None when the arguments hold
// no /quiet: a person's start, which opens the window.
std::optional<int> RunInstallCommand(const std::vector<std::string_view>& args) {
  constexpr int kNotDone = 2;
  const edit::InstallCommand command = edit::ParseInstallCommand(args);
  if (!command.quiet) return std::nullopt;
  if (!command.action) return kNotDone;
  switch (*command.action) {
    case edit::InstallAction::InstallTask:
    case edit::InstallAction::InstallTaskAllUsers: {
      const analysis::BesideTask task =
          analysis::InstallTaskBeside(*command.action == edit::InstallAction::InstallTaskAllUsers);
      return task.found && task.result.Ok() ? 0 : kNotDone;
    }
    case edit::InstallAction::RemoveTask:
      return analysis::RemoveTask().Ok() ? 0 : kNotDone;
    case edit::InstallAction::CopySchedule:
      return platform::CopyOver(platform::FullPathWide(platform::Utf8ToWide(command.from)),
                                platform::BesideModule(L"Schedule.txt"))
                 ? kNotDone
                 : 0;
  }
  return kNotDone;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  std::vector<std::string> utf8Args;
  for (int i = 1; i < __argc; ++i) utf8Args.push_back(platform::WideToUtf8(__wargv[i]));
  const std::vector<std::string_view> args(utf8Args.begin(), utf8Args.end());
  // Every text follows the user's language, or the one /lang names; the package's commands
  // show nothing and so need none.
  if (const std::optional<int> done = RunInstallCommand(args)) return *done;
  const words::Lang lang = words::ChosenLanguage(args, GetUserDefaultUILanguage());
  std::wstring path;
  bool benchClose = false;
  // Options as the checker takes them ("/lang", "-LANG", "--lang"); any other word, even one that
  // begins with '-' or '/', is the schedule, so a file named "-notes.txt" still opens.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::optional<std::string> option = platform::OptionName(args[i]);
    if (option == "lang") {
      if (i + 1 < args.size()) ++i;  // its value, which ChosenLanguage read
    } else if (option == "bench-close") {
      benchClose = true;
    } else if (path.empty()) {
      path = __wargv[i + 1];
    }
  }
  path = path.empty() ? platform::BesideModule(L"Schedule.txt") : platform::FullPathWide(path);

  edit::EditorWindow::Register(instance);
  edit::EditorWindow editor(path, benchClose, lang);
  if (!editor.Create(instance, show)) return 1;
  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'S', static_cast<WORD>(edit_ids::kSave)},
                  {FCONTROL | FVIRTKEY, 'Z', static_cast<WORD>(edit_ids::kUndo)},
                  {FCONTROL | FVIRTKEY, 'Y', static_cast<WORD>(edit_ids::kRedo)},
                  {FCONTROL | FSHIFT | FVIRTKEY, 'Z', static_cast<WORD>(edit_ids::kRedo)}};
  const platform::UniqueAccelerators accelerators(
      CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys))));
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(editor.Handle(), accelerators.Get(), &message)) continue;
    // Tab, the arrows among buttons and every Alt+letter as in a dialog.
    if (!IsDialogMessageW(editor.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    editor.Follow(GetFocus());
  }
  return 0;
}
