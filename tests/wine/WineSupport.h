// Helpers for tests that run under Wine against the real system: scratch folders, files and the
// values under HKCU "Control Panel\Desktop".
#pragma once

#include <windows.h>

#include <string>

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

void WriteFile(const std::wstring& path, const std::string& bytes);
// The file's bytes; "<missing>" when it cannot be opened.
std::string ReadFile(const std::wstring& path);
void MakeFolder(const std::wstring& path);

// The ANSI form of a wide text (the system's code page), and back.
std::string Ansi(const std::wstring& wide);
std::wstring Wide(const std::string& ansi);
std::wstring FromUtf8(const std::string& utf8);

// A REG_SZ value under HKCU "Control Panel\Desktop"; "<missing>" when there is none.
std::string DesktopValue(const char* name);
void SetDesktopValue(const char* name, const std::string& value);
void DeleteDesktopValue(const char* name);
UINT ScreenSaveTimeout();

// Sets the access list of HKCU "Control Panel\Desktop" ("D:(A;;KR;;;WD)" read only,
// "D:(A;;KA;;;WD)" full access).
void SetDesktopKeyAccess(const char* sddl);

}  // namespace wine_support
