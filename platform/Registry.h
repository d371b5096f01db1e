// Our registry writer: opens one existing key below its root, sets string values in it and
// closes it. It never creates keys and never flushes them.
#pragma once

#include <string_view>

#include "platform/System.h"

namespace platform {

class TRegistry {
 public:
  TRegistry(System& system, KeyHandle root) : system_(system), root_(root) {}
  ~TRegistry() { CloseKey(); }
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // RegOpenKeyExA(root, path, 0, KEY_ALL_ACCESS). A refused open leaves no key open, so the next
  // write is refused by the system and raises.
  void OpenKey(const char* path);

  // RegSetValueExA with REG_SZ, the text and one NUL. Raises ERegistryException on refusal.
  void WriteString(const char* name, std::string_view value);

  // RegCloseKey on the open key, if any.
  void CloseKey();

 private:
  System& system_;
  KeyHandle root_;
  KeyHandle key_ = 0;
};

}  // namespace platform
