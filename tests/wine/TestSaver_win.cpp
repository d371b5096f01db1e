// A screen saver for the editor's tests: named "Test Snowfall" by its string resource 1, as a
// real saver is. Started, it shows nothing and only appends its arguments, as one line, to the
// file "<its own path>.ran", so a test sees which saver was started and with what.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::wstring line;
  for (int i = 1; i < __argc; ++i) line += (i > 1 ? L" " : L"") + std::wstring(__wargv[i]);
  line += L"\n";
  std::string utf8(static_cast<std::size_t>(line.size() * 3), '\0');
  utf8.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr)));
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  const std::wstring ran = std::wstring(self, length) + L".ran";
  // Whoever else holds the file a moment (a reader that shares less) is waited for rather than the
  // line lost, for a test reads a lost line as a saver that was never started.
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int tries = 0; tries < 200 && file == INVALID_HANDLE_VALUE; ++tries) {
    file = CreateFileW(ran.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_SHARING_VIOLATION) return 1;
    if (file == INVALID_HANDLE_VALUE) Sleep(50);
  }
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok =
      ::WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == utf8.size() ? 0 : 1;
}
