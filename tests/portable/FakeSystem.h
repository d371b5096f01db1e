// A recording System for native tests: files live in a map, and every registry, short-name and
// system-parameter call is logged as one line of text, so a test compares whole sequences.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Failure.h"
#include "platform/System.h"

namespace testing_support {

class FakeSystem : public platform::System {
 public:
  static constexpr platform::KeyHandle kDesktopKey = 0x1234;
  static constexpr platform::KeyHandle kPolicyKey = 0x5678;

  // A value of the policy key as the registry holds it. `firstSize`, when not 0, is the size the
  // first query for its size answers: the value grew between the calls.
  struct RawValue {
    std::uint32_t type = platform::kRegSz;
    std::string bytes;
    std::uint32_t firstSize = 0;
  };

  platform::TextRules rules;
  platform::LocalDate today{7, 4};
  std::string modulePath = "D:\\Tools\\SaverPlan.exe";
  std::map<std::string, std::string> files;  // names that pass the file test, with their bytes
  std::map<std::string, platform::FileTestResult> failing;  // names that fail it, and why
  std::set<std::string> locked;  // files that pass the test but cannot be opened
  std::map<std::string, std::string> shortNames;
  bool keyMissing = false;                      // RegOpenKeyExA answers 2, as for a missing key
  std::set<std::string> refusedValues;          // RegSetValueExA refuses these names
  std::map<std::string, std::string> registry;  // values written, without their NUL
  std::vector<std::string> calls;
  // What the system keeps of the two parameters: SPI_SET* store here (on/off as 0 or 1, as
  // Windows keeps it), SPI_GET* read. The stored "ScreenSaveActive" value reads activeKept when
  // `registry` does not hold it. Unset: the call fails.
  std::optional<std::uint32_t> timeoutKept;
  std::optional<std::uint32_t> activeKept;
  std::map<std::string, std::uint32_t> dwords;         // REG_DWORD values of the key, to be read
  std::map<std::string, platform::LocalTime> written;  // files' last-write times
  // The key of the screen-saver policies, "Software\Policies\...\Desktop", with its values; none
  // when it is missing. Every other key opened is the desktop's.
  std::optional<std::map<std::string, RawValue>> policyKey;

  const platform::TextRules& Rules() const override { return rules; }
  platform::LocalDate Today() override {
    calls.push_back("GetLocalTime");
    return today;
  }
  std::string ModulePath() override { return modulePath; }

  platform::FileTestResult FileTest(const std::string& name) override {
    calls.push_back("FileTest " + name);
    if (files.count(name) > 0 || locked.count(name) > 0) return platform::FileTestResult::Present;
    const auto found = failing.find(name);
    return found == failing.end() ? platform::FileTestResult::NotFound : found->second;
  }

  std::string ReadWholeFile(const std::string& path) override {
    calls.push_back("ReadWholeFile " + path);
    if (locked.count(path)) throw platform::EFOpenError(path);
    return files.at(path);
  }

  std::uint32_t GetShortPathNameA(const char* longPath, char* buffer, std::uint32_t size) override {
    calls.push_back("GetShortPathNameA " + std::string(longPath) + " " + std::to_string(size));
    const auto found = shortNames.find(longPath);
    if (found == shortNames.end()) return 0;
    const std::string& name = found->second;
    if (name.size() + 1 > size) return static_cast<std::uint32_t>(name.size() + 1);
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
    return static_cast<std::uint32_t>(name.size());
  }

  long RegOpenKeyExA(platform::KeyHandle root, const char* subKey, std::uint32_t options,
                     std::uint32_t access, platform::KeyHandle* result) override {
    calls.push_back("RegOpenKeyExA " + KeyName(root) + " " + subKey + " " +
                    std::to_string(options) + " " + Hex(access));
    if (std::string(subKey).rfind("Software\\Policies\\", 0) == 0) {
      *result = policyKey ? kPolicyKey : 0;
      return policyKey ? 0 : 2;
    }
    *result = keyMissing ? 0 : kDesktopKey;
    return keyMissing ? 2 : 0;
  }

  long RegSetValueExA(platform::KeyHandle key, const char* name, std::uint32_t type,
                      const unsigned char* data, std::uint32_t size) override {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string shown;
    for (char c : bytes) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    calls.push_back("RegSetValueExA " + KeyName(key) + " " + name + " " + std::to_string(type) +
                    " \"" + shown + "\" " + std::to_string(size));
    if (key != kDesktopKey) return 6;  // ERROR_INVALID_HANDLE, as for a null key
    if (refusedValues.count(name)) return 5;
    registry[name] = bytes.substr(0, bytes.find('\0'));
    return 0;
  }

  long RegQueryValueExA(platform::KeyHandle key, const char* name, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size) override {
    calls.push_back("RegQueryValueExA " + KeyName(key) + " " + name);
    if (key == kPolicyKey) return QueryPolicy(name, type, data, size);
    if (key != kDesktopKey) return 6;
    std::string bytes;
    std::uint32_t kind = platform::kRegSz;
    if (const auto found = registry.find(name); found != registry.end()) {
      bytes = found->second + '\0';
    } else if (const auto dword = dwords.find(name); dword != dwords.end()) {
      kind = platform::kRegDword;
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>(dword->second >> (8 * i) & 0xFF);
    } else if (std::string(name) == "ScreenSaveActive" && activeKept) {
      bytes = std::to_string(*activeKept) + '\0';
    } else {
      return platform::kErrorFileNotFound;
    }
    if (type) *type = kind;
    const std::uint32_t room = *size;
    *size = static_cast<std::uint32_t>(bytes.size());
    if (!data) return 0;
    if (room < bytes.size()) return platform::kErrorMoreData;
    bytes.copy(reinterpret_cast<char*>(data), bytes.size());
    return 0;
  }

  std::optional<platform::LocalTime> LastWriteTime(const std::string& path) override {
    const auto found = written.find(path);
    if (found == written.end()) return std::nullopt;
    return found->second;
  }

  long RegCloseKey(platform::KeyHandle key) override {
    calls.push_back("RegCloseKey " + KeyName(key));
    return 0;
  }

  bool SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam, void* pvParam,
                             std::uint32_t winIni) override {
    calls.push_back("SystemParametersInfoA " + std::to_string(action) + " " +
                    std::to_string(uiParam) + " " + (pvParam ? "ptr" : "NULL") + " " +
                    std::to_string(winIni));
    switch (action) {
      case platform::kSpiSetScreenSaveTimeout:
        timeoutKept = uiParam;
        break;
      case platform::kSpiSetScreenSaveActive:
        activeKept = uiParam != 0 ? 1 : 0;
        break;
      case platform::kSpiGetScreenSaveTimeout:
        if (!timeoutKept) return false;
        *static_cast<std::uint32_t*>(pvParam) = *timeoutKept;
        break;
      case platform::kSpiGetScreenSaveActive:
        if (!activeKept) return false;
        *static_cast<std::int32_t*>(pvParam) = static_cast<std::int32_t>(*activeKept);
        break;
    }
    return true;
  }

  // The calls whose line begins with `prefix`, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }

 private:
  long QueryPolicy(const char* name, std::uint32_t* type, unsigned char* data,
                   std::uint32_t* size) {
    const auto found = policyKey->find(name);
    if (found == policyKey->end()) return platform::kErrorFileNotFound;
    RawValue& value = found->second;
    if (type) *type = value.type;
    const std::uint32_t room = *size;
    *size = static_cast<std::uint32_t>(value.bytes.size());
    if (!data) {
      if (value.firstSize) *size = std::exchange(value.firstSize, 0);
      return 0;
    }
    if (room < value.bytes.size()) return platform::kErrorMoreData;
    value.bytes.copy(reinterpret_cast<char*>(data), value.bytes.size());
    return 0;
  }

  static std::string KeyName(platform::KeyHandle key) {
    if (key == platform::kCurrentUser) return "HKCU";
    if (key == kDesktopKey) return "Desktop";
    if (key == kPolicyKey) return "Policies";
    return key == 0 ? "null" : Hex(static_cast<std::uint64_t>(key));
  }
  static std::string Hex(std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
  }
};

}  // namespace testing_support
