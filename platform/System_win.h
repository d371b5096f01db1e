// The real system: every call goes straight to Win32.
#pragma once

#include <optional>
#include <string>

#include "platform/System.h"

namespace platform {

class WinSystem final : public System {
 public:
  // Reads the lead bytes of the ANSI code page (GetCPInfo).
  WinSystem();

  const TextRules& Rules() const override { return rules_; }
  LocalDate Today() override;
  std::string ModulePath() override;
  FileTestResult FileTest(const std::string& name) override;
  std::string ReadWholeFile(const std::string& path) override;
  std::uint32_t GetShortPathNameA(const char* longPath, char* buffer, std::uint32_t size) override;
  long RegOpenKeyExA(KeyHandle root, const char* subKey, std::uint32_t options,
                     std::uint32_t access, KeyHandle* result) override;
  long RegSetValueExA(KeyHandle key, const char* name, std::uint32_t type,
                      const unsigned char* data, std::uint32_t size) override;
  long RegCloseKey(KeyHandle key) override;
  long RegQueryValueExA(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                        std::uint32_t* size) override;
  std::optional<LocalTime> LastWriteTime(const std::string& path) override;
  bool SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam, void* pvParam,
                             std::uint32_t winIni) override;

 private:
  TextRules rules_;
};

// The running program's path in UTF-16, whole however long (GetModuleFileNameW): for names the
// ANSI code page cannot write. WinSystem::ModulePath is the same in ANSI.
std::wstring ModulePathWide();

// A file read whole by its UTF-16 name, as ReadWhole reads it, while others may have it open for
// reading or writing; nothing when it cannot be opened or read whole.
std::optional<std::string> ReadWholeFileWide(const std::wstring& path);

// Texts the user reads, between the system's ANSI code page, UTF-8 and UTF-16.
std::wstring AnsiToWide(const std::string& ansi);
std::wstring Utf8ToWide(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
std::string WideToUtf8(const std::wstring& wide);

}  // namespace platform
