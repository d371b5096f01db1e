#include "platform/Registry.h"

#include <string>

#include "platform/Failure.h"

namespace platform {

void TRegistry::WriteString(const char* name, std::string_view value) {
  const std::string data(value);  // c_str() supplies the terminating NUL
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.c_str());
  const auto size = static_cast<std::uint32_t>(data.size() + 1);
  if (system_.RegSetValueExA(key_.Get(), name, kRegSz, bytes, size) != kErrorSuccess)
    throw ERegistryException(name);
}

}  // namespace platform
