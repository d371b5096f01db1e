// Every call the program's logic makes to the system, behind one small interface: the Windows
// implementation (System_win.cpp) passes each straight to Win32; tests put a recording fake here.
// Window management is not part of it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/AnsiText.h"

namespace platform {

// A registry key handle as HKEY holds it; 0 is no key.
using KeyHandle = std::uintptr_t;

// HKEY_CURRENT_USER: the LONG 0x80000001 widened with its sign, as <windows.h> defines it.
inline constexpr KeyHandle kCurrentUser =
    static_cast<KeyHandle>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000001u)));

// As <windows.h> defines them; System_win.cpp checks each against it.
inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorMoreData = 234;
inline constexpr std::uint32_t kSpiGetScreenSaveTimeout = 14;
inline constexpr std::uint32_t kSpiGetScreenSaveActive = 16;
inline constexpr std::uint32_t kSpiSetScreenSaveTimeout = 15;
inline constexpr std::uint32_t kSpiSetScreenSaveActive = 17;
inline constexpr std::uint32_t kSpifUpdateIniFile = 1;
inline constexpr std::uint32_t kSpifSendChange = 2;

// What the file test found for a name. SaverPlan only asks whether it is Present; the reasons
// tell a user why an entry was passed over.
enum class FileTestResult {
  Present,   // a file whose last-write time has an MS-DOS form
  NotFound,  // nothing matches the name (an empty name included)
  Folder,    // the first match is a folder
  NoDosDate  // the first match was last written before 1980 (or after 2107) in local time
};

struct LocalDate {
  int month;     // 1 to 12
  int day;       // 1 to 31
  int year = 0;  // as the clock gives it; 0 where no clock was read (a day named by its key)
};

// A moment in local time, to the second; ordered as the clock runs.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalTime&) const = default;
};

class System {
 public:
  virtual ~System() = default;

  // The lead-byte set and upper-casing of the ANSI code page, read once at start.
  virtual const TextRules& Rules() const = 0;

  // GetLocalTime.
  virtual LocalDate Today() = 0;

  // GetModuleFileNameA for the running executable, whole however long it is.
  virtual std::string ModulePath() = 0;

  // FindFirstFileA on `name` (wildcards act, the first match decides): Present when it finds a file
  // (not a folder) whose last-write time converts to an MS-DOS date and time in local time.
  virtual FileTestResult FileTest(const std::string& name) = 0;

  // The whole file, opened with CreateFileA(GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
  // FILE_ATTRIBUTE_NORMAL) and closed again. Raises EFOpenError when it cannot be opened or read
  // whole (ReadWhole in WholeFile.h).
  virtual std::string ReadWholeFile(const std::string& path) = 0;

  // GetShortPathNameA: writes into `buffer` of `size` characters; returns as the system does.
  virtual std::uint32_t GetShortPathNameA(const char* longPath, char* buffer,
                                          std::uint32_t size) = 0;

  virtual long RegOpenKeyExA(KeyHandle root, const char* subKey, std::uint32_t options,
                             std::uint32_t access, KeyHandle* result) = 0;
  virtual long RegSetValueExA(KeyHandle key, const char* name, std::uint32_t type,
                              const unsigned char* data, std::uint32_t size) = 0;
  virtual long RegCloseKey(KeyHandle key) = 0;

  // RegQueryValueExA: `data` may be null to ask for the size; `size` is in and out. Only the
  // checker reads values (the settings as they stand); SaverPlan's job never does.
  virtual long RegQueryValueExA(KeyHandle key, const char* name, std::uint32_t* type,
                                unsigned char* data, std::uint32_t* size) = 0;

  // When the file was last written, in local time; none when it cannot be told. Only the checker
  // asks.
  virtual std::optional<LocalTime> LastWriteTime(const std::string& path) = 0;

  virtual bool SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam, void* pvParam,
                                     std::uint32_t winIni) = 0;
};

}  // namespace platform
