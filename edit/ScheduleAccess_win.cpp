#include "edit/ScheduleAccess_win.h"

#include <windows.h>

#include "platform/Owners_win.h"
#include "platform/System_win.h"

namespace edit {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The error of opening `path` with `access`, 0 when it opens; the handle is closed at once.
std::uint32_t OpenError(const std::wstring& path, DWORD access, DWORD flags) {
  platform::UniqueFile handle(
      CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
  return handle.Valid() ? 0 : GetLastError();
}

}  // namespace

AccessProbe ProbeScheduleAccess(const std::wstring& schedule) {
  AccessProbe probe;
  const std::size_t slash = schedule.rfind(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? L"." : schedule.substr(0, slash + 1);
  // FILE_FLAG_BACKUP_SEMANTICS opens a folder; its access is checked as for any handle.
  probe.folderAddError = OpenError(folder, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS);
  const DWORD attributes = GetFileAttributesW(schedule.c_str());
  probe.fileExists =
      attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (!probe.fileExists) return probe;
  probe.readOnlyAttribute = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  probe.fileWriteError = OpenError(schedule, GENERIC_WRITE, FILE_ATTRIBUTE_NORMAL);
  return probe;
}

std::string ScheduleAccessNotice(words::Lang lang, const std::wstring& schedule) {
  return AccessNotice(lang, AccessOf(ProbeScheduleAccess(schedule)),
                      platform::WideToUtf8(schedule));
}

}  // namespace edit
