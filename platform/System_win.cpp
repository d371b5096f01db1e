#include "platform/System_win.h"

#include <windows.h>

#include "platform/Failure.h"
#include "platform/Owners_win.h"
#include "platform/WholeFile.h"

namespace platform {

// The values System.h copies by hand, so that the portable code needs no <windows.h>.
static_assert(kKeyAllAccess == static_cast<std::uint32_t>(KEY_ALL_ACCESS));
static_assert(kKeyRead == static_cast<std::uint32_t>(KEY_READ));
static_assert(kRegSz == static_cast<std::uint32_t>(REG_SZ));
static_assert(kRegDword == static_cast<std::uint32_t>(REG_DWORD));
static_assert(kErrorSuccess == static_cast<long>(ERROR_SUCCESS));
static_assert(kErrorFileNotFound == static_cast<long>(ERROR_FILE_NOT_FOUND));
static_assert(kErrorMoreData == static_cast<long>(ERROR_MORE_DATA));
static_assert(kSpiGetScreenSaveTimeout == static_cast<std::uint32_t>(SPI_GETSCREENSAVETIMEOUT));
static_assert(kSpiGetScreenSaveActive == static_cast<std::uint32_t>(SPI_GETSCREENSAVEACTIVE));
static_assert(kSpiSetScreenSaveTimeout == static_cast<std::uint32_t>(SPI_SETSCREENSAVETIMEOUT));
static_assert(kSpiSetScreenSaveActive == static_cast<std::uint32_t>(SPI_SETSCREENSAVEACTIVE));
static_assert(kSpifUpdateIniFile == static_cast<std::uint32_t>(SPIF_UPDATEINIFILE));
static_assert(kSpifSendChange == static_cast<std::uint32_t>(SPIF_SENDCHANGE));

namespace {

void SystemUpper(char* text, std::size_t size) {
  if (size > 0) CharUpperBuffA(text, static_cast<DWORD>(size));
}

void SystemLower(char* text, std::size_t size) {
  if (size > 0) CharLowerBuffA(text, static_cast<DWORD>(size));
}

std::string SystemToUtf8(std::string_view ansi) {
  return AnsiToUtf8(std::string(ansi));
}

HKEY ToHkey(KeyHandle key) {
  return reinterpret_cast<HKEY>(key);
}

// An open file as ReadWhole reads it; its owner closes it on every path.
class FileHandle final : public FileSource {
 public:
  explicit FileHandle(HANDLE handle) : file_(handle) {}
  bool Valid() const { return file_.Valid(); }

  bool Size(std::int64_t& bytes) override {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_.Get(), &size)) return false;
    bytes = size.QuadPart;
    return true;
  }
  bool Read(char* buffer, std::uint32_t size, std::uint32_t& done) override {
    DWORD read = 0;
    const bool ok = ReadFile(file_.Get(), buffer, size, &read, nullptr) != FALSE;
    done = read;
    return ok;
  }

 private:
  UniqueFile file_;
};

std::wstring ToWide(UINT codePage, const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// The running program's path, whole: a path may be longer than MAX_PATH, and a result that fills
// the buffer may have been cut, so the buffer grows until the result fits.
template <typename Char>
std::basic_string<Char> WholeModulePath(DWORD(WINAPI* get)(HMODULE, Char*, DWORD)) {
  std::basic_string<Char> path(MAX_PATH + 1, Char{});
  for (;;) {
    const DWORD length = get(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

WinSystem::WinSystem() {
  rules_.upper = SystemUpper;
  rules_.lower = SystemLower;
  rules_.toUtf8 = SystemToUtf8;
  CPINFO info{};
  if (GetCPInfo(CP_ACP, &info)) {
    for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2)
      rules_.leadBytes.AddRange(info.LeadByte[i], info.LeadByte[i + 1]);
  }
}

LocalDate WinSystem::Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wMonth, now.wDay, now.wYear};
}

std::string WinSystem::ModulePath() {
  return WholeModulePath<char>(GetModuleFileNameA);
}

std::optional<std::string> ReadWholeFileWide(const std::wstring& path) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return std::nullopt;
  return ReadWhole(file);
}

std::wstring ModulePathWide() {
  return WholeModulePath<wchar_t>(GetModuleFileNameW);
}

FileTestResult WinSystem::FileTest(const std::string& name) {
  WIN32_FIND_DATAA found;
  if (!UniqueFind(FindFirstFileA(name.c_str(), &found)).Valid()) return FileTestResult::NotFound;
  if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileTestResult::Folder;
  // A date outside 1980 to 2107 has no MS-DOS form; such a file counts as absent.
  FILETIME local;
  WORD dosDate;
  WORD dosTime;
  const bool dated = FileTimeToLocalFileTime(&found.ftLastWriteTime, &local) &&
                     FileTimeToDosDateTime(&local, &dosDate, &dosTime);
  return dated ? FileTestResult::Present : FileTestResult::NoDosDate;
}

std::string WinSystem::ReadWholeFile(const std::string& path) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  std::optional<std::string> text;
  if (file.Valid()) text = ReadWhole(file);
  if (!text) throw EFOpenError(AnsiToUtf8(path));  // not opened, or not read whole
  return std::move(*text);
}

std::uint32_t WinSystem::GetShortPathNameA(const char* longPath, char* buffer, std::uint32_t size) {
  return ::GetShortPathNameA(longPath, buffer, size);
}

long WinSystem::RegOpenKeyExA(KeyHandle root, const char* subKey, std::uint32_t options,
                              std::uint32_t access, KeyHandle* result) {
  HKEY key = nullptr;
  const LONG status = ::RegOpenKeyExA(ToHkey(root), subKey, options, access, &key);
  *result = reinterpret_cast<KeyHandle>(key);
  return status;
}

long WinSystem::RegSetValueExA(KeyHandle key, const char* name, std::uint32_t type,
                               const unsigned char* data, std::uint32_t size) {
  return ::RegSetValueExA(ToHkey(key), name, 0, type, data, size);
}

long WinSystem::RegCloseKey(KeyHandle key) {
  return ::RegCloseKey(ToHkey(key));
}

long WinSystem::RegQueryValueExA(KeyHandle key, const char* name, std::uint32_t* type,
                                 unsigned char* data, std::uint32_t* size) {
  DWORD kind = 0;
  DWORD bytes = *size;
  const LONG status = ::RegQueryValueExA(ToHkey(key), name, nullptr, &kind, data, &bytes);
  if (type) *type = kind;
  *size = bytes;
  return status;
}

std::optional<LocalTime> WinSystem::LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA found;
  FILETIME local;
  SYSTEMTIME time;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &found) ||
      !FileTimeToLocalFileTime(&found.ftLastWriteTime, &local) ||
      !FileTimeToSystemTime(&local, &time))
    return std::nullopt;
  return LocalTime{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

bool WinSystem::SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam, void* pvParam,
                                      std::uint32_t winIni) {
  return ::SystemParametersInfoA(action, uiParam, pvParam, winIni) != FALSE;
}

std::wstring AnsiToWide(const std::string& ansi) {
  return ToWide(CP_ACP, ansi);
}

std::string AnsiToUtf8(const std::string& ansi) {
  return WideToUtf8(AnsiToWide(ansi));
}

std::string WideToUtf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}

std::wstring Utf8ToWide(const std::string& utf8) {
  return ToWide(CP_UTF8, utf8);
}

}  // namespace platform
