// Helpers for tests that run under Wine against the real system: scratch folders, files and the
// values under HKCU "Control Panel\Desktop".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace wine_support {

// A new empty folder under the temporary folder, removed with all it holds at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::wstring& Path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

// A file held open, as another program may hold it, until the end of the scope.
class HeldFile {
 public:
  HeldFile(const std::wstring& path, DWORD access, DWORD share);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

void WriteFile(const std::wstring& path, const std::string& bytes);
// An empty file last written in June 1979: a date with no MS-DOS form, which the file test
// rejects.
void WriteFileFrom1979(const std::wstring& path);
// The file's bytes; "<missing>" when it cannot be opened.
std::string ReadFile(const std::wstring& path);
void MakeFolder(const std::wstring& path);

// Between wide text and the system's ANSI code page, and between wide text and UTF-8.
std::string Ansi(const std::wstring& wide);
std::wstring Wide(const std::string& ansi);
std::wstring FromUtf8(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// Today's date key, month then day: "0704" on 4 July.
std::string TodayKey();

// A REG_SZ value under HKCU "Control Panel\Desktop"; "<missing>" when there is none.
std::string DesktopValue(const char* name);
void SetDesktopValue(const char* name, const std::string& value);
UINT ScreenSaveTimeout();

// Known values for the four settings (SCRNSAVE.EXE "before.scr", ScreenSaverIsSecure "7", time-out
// 1234, ScreenSaveActive "0"), so a test sees what a run changed.
void ResetSettings();

// The top-level windows of one process with the given class ("#32770" for a message box).
std::vector<HWND> WindowsOf(DWORD processId, const wchar_t* className);
std::wstring TextOf(HWND window);
// The text of a message box.
std::wstring BoxText(HWND box);

// HKCU "Control Panel\Desktop" made read only, so that an open for all access is refused (error
// 5), until the end of the scope, when the access list it had before is given back, also after a
// failed check.
class ReadOnlyDesktopKey {
 public:
  ReadOnlyDesktopKey();
  ~ReadOnlyDesktopKey();
  ReadOnlyDesktopKey(const ReadOnlyDesktopKey&) = delete;
  ReadOnlyDesktopKey& operator=(const ReadOnlyDesktopKey&) = delete;

 private:
  std::vector<unsigned char> before_;  // the security descriptor with the access list it had
};

}  // namespace wine_support
