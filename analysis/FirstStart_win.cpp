#include "analysis/FirstStart_win.h"

#include <windows.h>

#include <string>

#include "platform/System_win.h"

namespace analysis {

namespace {

// `path` in its long form; as it is when it cannot be had (a folder since removed, say).
std::wstring LongPath(const std::wstring& path) {
  const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return path;
  std::wstring whole(size, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), whole.data(), size);
  if (length == 0 || length >= size) return path;
  whole.resize(length);
  return whole;
}

std::wstring TempFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  return length == 0 || length > MAX_PATH ? std::wstring() : std::wstring(buffer, length);
}

// The zone Windows noted for `file` when it came from elsewhere: its Zone.Identifier stream, which
// a file system without alternate streams, or a file never downloaded, does not have.
bool Marked(const std::wstring& file) {
  const std::optional<std::string> stream = platform::ReadWholeFileWide(file + L":Zone.Identifier");
  return stream && IsMarkOfTheWeb(ZoneIdOf(*stream));
}

}  // namespace

FirstStart ReadFirstStart() {
  const std::wstring module = platform::ModulePathWide();
  const std::wstring folder = LongPath(module.substr(0, module.rfind(L'\\') + 1));
  const std::wstring temp = TempFolder();
  FirstStart start;
  start.folder = platform::WideToUtf8(folder);
  start.place =
      StartPlaceOf(start.folder, temp.empty() ? "" : platform::WideToUtf8(LongPath(temp)));
  start.markOfTheWeb = Marked(module) || Marked(folder + L"SaverPlan.exe");
  return start;
}

}  // namespace analysis
