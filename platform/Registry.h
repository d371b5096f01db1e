// Our registry writer: opens one existing key below its root, sets string values in it and
// closes it. It never creates keys and never flushes them.
#pragma once

#include <string_view>

#include "platform/System.h"

namespace platform {

// Owns one open registry key and closes it (RegCloseKey) when it goes or takes another, on every
// path, failures included.
class RegistryKey {
 public:
  explicit RegistryKey(System& system) : system_(system) {}
  ~RegistryKey() { Close(); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  KeyHandle Get() const { return key_; }  // 0 when none is open
  void Reset(KeyHandle key) {
    Close();
    key_ = key;
  }
  void Close() {
    if (key_ != 0) system_.RegCloseKey(key_);
    key_ = 0;
  }

 private:
  System& system_;
  KeyHandle key_ = 0;
};

// T, as the form library's registry class that it stands in for (OpenKey, WriteString, CloseKey).
class TRegistry {
 public:
  TRegistry(System& system, KeyHandle root) : system_(system), root_(root), key_(system) {}

  // Closes the key open before, then RegOpenKeyExA(root, path, 0, KEY_ALL_ACCESS). False when
  // the system refuses: no key is open then, so the next write is refused by the system and
  // raises.
  [[nodiscard]] bool OpenKey(const char* path);

  // RegSetValueExA with REG_SZ, the text and one NUL. Raises ERegistryException on refusal.
  void WriteString(const char* name, std::string_view value);

  // RegCloseKey on the open key, if any.
  void CloseKey() { key_.Close(); }

 private:
  System& system_;
  KeyHandle root_;
  RegistryKey key_;
};

}  // namespace platform
