// A System that passes every call to another one: the base of the Systems that change only a few
// calls of the real one (the checker's recording of the job's writes, the editor's document served
// as the schedule), so that each says only what it changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/System.h"

namespace platform {

class ForwardingSystem : public System {
 public:
  explicit ForwardingSystem(System& inner) : inner_(inner) {}

  const TextRules& Rules() const override { return inner_.Rules(); }
  LocalDate Today() override { return inner_.Today(); }
  std::string ModulePath() override { return inner_.ModulePath(); }
  FileTestResult FileTest(const std::string& name) override { return inner_.FileTest(name); }
  std::string ReadWholeFile(const std::string& path) override { return inner_.ReadWholeFile(path); }
  std::uint32_t GetShortPathNameA(const char* longPath, char* buffer, std::uint32_t size) override {
    return inner_.GetShortPathNameA(longPath, buffer, size);
  }
  long RegOpenKeyExA(KeyHandle root, const char* subKey, std::uint32_t options,
                     std::uint32_t access, KeyHandle* result) override {
    return inner_.RegOpenKeyExA(root, subKey, options, access, result);
  }
  long RegSetValueExA(KeyHandle key, const char* name, std::uint32_t type,
                      const unsigned char* data, std::uint32_t size) override {
    return inner_.RegSetValueExA(key, name, type, data, size);
  }
  long RegCloseKey(KeyHandle key) override { return inner_.RegCloseKey(key); }
  long RegQueryValueExA(KeyHandle key, const char* name, std::uint32_t* type, unsigned char* data,
                        std::uint32_t* size) override {
    return inner_.RegQueryValueExA(key, name, type, data, size);
  }
  std::optional<LocalTime> LastWriteTime(const std::string& path) override {
    return inner_.LastWriteTime(path);
  }
  bool SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam, void* pvParam,
                             std::uint32_t winIni) override {
    return inner_.SystemParametersInfoA(action, uiParam, pvParam, winIni);
  }

 protected:
  System& Inner() const { return inner_; }

 private:
  System& inner_;
};

}  // namespace platform
