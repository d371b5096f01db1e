// SaverPlanEdit: the schedule made in a window. The window (edit/EditorFrame_win.h) shows the
// editor's model (edit/EditorModel.h) and turns clicks and keys into calls on it; what an edit
// means is decided there. Saving goes through edit/SaveFile_win.h.
//   SaverPlanEdit.exe [/lang ja|en] [SCHEDULE]
// With no SCHEDULE, Schedule.txt beside the program; a missing file starts a new schedule.
// /bench-close closes the window as soon as the year is first painted, for timing a start.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "edit/EditorFrame_win.h"
#include "edit/EditorIds.h"
#include "platform/Owners_win.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"
#include "words/Language.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  std::vector<std::string> utf8Args;
  for (int i = 1; i < __argc; ++i) utf8Args.push_back(platform::WideToUtf8(__wargv[i]));
  const std::vector<std::string_view> args(utf8Args.begin(), utf8Args.end());
  // Every text follows the user's language, or the one /lang names.
  const words::Lang lang = words::ChosenLanguage(args, GetUserDefaultUILanguage());
  std::wstring path;
  bool benchClose = false;
  for (int i = 1; i < __argc; ++i) {
    const std::wstring arg = __wargv[i];
    if ((arg == L"/lang" || arg == L"-lang") && i + 1 < __argc) {
      ++i;
    } else if (arg == L"/bench-close") {
      benchClose = true;
    } else if (path.empty()) {
      path = arg;
    }
  }
  path = path.empty() ? platform::BesideModule(L"Schedule.txt") : platform::FullPathWide(path);

  edit::EditorWindow::Register(instance);
  edit::EditorWindow editor(path, benchClose, lang);
  if (!editor.Create(instance, show)) return 1;
  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'S', static_cast<WORD>(edit_ids::kSave)}};
  const platform::UniqueAccelerators accelerators(CreateAcceleratorTableW(keys, 1));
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
