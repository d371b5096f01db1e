#include "check/Console_win.h"

#include <windows.h>

#include "check/CheckTexts.h"
#include "check/Wrap.h"
#include "platform/System_win.h"

namespace check {

namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

}  // namespace

Console::Console(bool quiet)
    : out_(quiet ? nullptr : GetStdHandle(STD_OUTPUT_HANDLE)),
      err_(quiet ? nullptr : GetStdHandle(STD_ERROR_HANDLE)),
      outIsConsole_(IsConsole(out_)),
      errIsConsole_(IsConsole(err_)) {}

void Console::Out(std::string_view utf8) const {
  Write(out_, outIsConsole_, utf8);
}

void Console::Err(std::string_view utf8) const {
  Write(err_, errIsConsole_, utf8);
}

void Console::Write(void* handle, bool console, std::string_view utf8) const {
  if (utf8.empty() || !handle || handle == INVALID_HANDLE_VALUE) return;
  if (console) {
    // Long lines wrap at words to the window's width, not at whatever column the window ends.
    CONSOLE_SCREEN_BUFFER_INFO screen;
    const std::size_t width =
        GetConsoleScreenBufferInfo(handle, &screen)
            ? static_cast<std::size_t>(screen.srWindow.Right - screen.srWindow.Left + 1)
            : 0;
    // A console shows UTF-16 right whatever its code page; "\n" alone starts a new line there.
    const std::wstring wide = platform::Utf8ToWide(WrapForConsole(utf8, width));
    for (std::size_t done = 0; done < wide.size();) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
      DWORD written = 0;
      if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) || !written) return;
      done += written;
    }
    return;
  }
  // A file or pipe gets UTF-8 with Windows line ends.
  std::string bytes;
  bytes.reserve(utf8.size() + utf8.size() / 32);
  for (const char c : utf8) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || !written) return;
    done += written;
  }
}

void Console::PauseIfOwnWindow(words::Lang lang) const {
  DWORD processes[2];
  if (!outIsConsole_ || GetConsoleProcessList(processes, 2) != 1) return;
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  if (!IsConsole(in)) return;
  Out("\n" + words::Say(lang, CheckText::PressAnyKey));
  FlushConsoleInputBuffer(in);
  INPUT_RECORD record;
  DWORD read = 0;
  while (ReadConsoleInputW(in, &record, 1, &read) && read == 1)
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
}

}  // namespace check
