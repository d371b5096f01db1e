#include "platform/Registry.h"

#include <string>

#include "platform/Failure.h"

namespace platform {

void TRegistry::OpenKey(const char* path) {
  CloseKey();
  KeyHandle opened = 0;
  if (system_.RegOpenKeyExA(root_, path, 0, kKeyAllAccess, &opened) == kErrorSuccess) key_ = opened;
}

void TRegistry::WriteString(const char* name, std::string_view value) {
  const std::string data(value);  // c_str() supplies the terminating NUL
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.c_str());
  const auto size = static_cast<std::uint32_t>(data.size() + 1);
  if (system_.RegSetValueExA(key_, name, kRegSz, bytes, size) != kErrorSuccess)
    throw ERegistryException(name);
}

void TRegistry::CloseKey() {
  if (key_ == 0) return;
  system_.RegCloseKey(key_);
  key_ = 0;
}

}  // namespace platform
