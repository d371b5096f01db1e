// Our registry writer: opens one existing key below its root, sets string values in it and
// closes it. It never creates keys and never flushes them. Its owner of an open key is the one
// every reader of keys through the System uses too.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/System.h"

namespace platform {

// Owns one registry key opened through the System and closes it there (RegCloseKey) when it goes
// or takes another, on every path, failures included. Movable, never copied: the key is closed
// once, by the owner it was last moved to.
class RegistryKey {
 public:
  explicit RegistryKey(System& system) : system_(&system) {}
  ~RegistryKey() { Close(); }
  RegistryKey(RegistryKey&& other) noexcept : system_(other.system_), key_(other.Release()) {}
  // Closes what this held, then takes the other's key and the system it was opened through.
  RegistryKey& operator=(RegistryKey&& other) noexcept {
    if (this != &other) {
      Close();
      system_ = other.system_;
      key_ = other.Release();
    }
    return *this;
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  KeyHandle Get() const { return key_; }  // 0 when none is open
  bool Valid() const { return key_ != 0; }
  // Gives the key up unclosed; the owner then holds none.
  KeyHandle Release() {
    const KeyHandle key = key_;
    key_ = 0;
    return key;
  }
  void Reset(KeyHandle key = 0) {
    Close();
    key_ = key;
  }
  void Close() {
    if (key_ != 0) system_->RegCloseKey(key_);
    key_ = 0;
  }
  // Closes the key held before, then RegOpenKeyExA(root, path, 0, access). False when the system
  // refuses: none is held then.
  bool Open(KeyHandle root, const char* path, std::uint32_t access) {
    Close();
    KeyHandle opened = 0;
    if (system_->RegOpenKeyExA(root, path, 0, access, &opened) != kErrorSuccess) return false;
    key_ = opened;
    return true;
  }

 private:
  System* system_;
  KeyHandle key_ = 0;
};

// T, as the form library's registry class that it stands in for (OpenKey, WriteString, CloseKey).
class TRegistry {
 public:
  TRegistry(System& system, KeyHandle root) : system_(system), root_(root), key_(system) {}

  // Closes the key open before, then RegOpenKeyExA(root, path, 0, KEY_ALL_ACCESS). False when
  // the system refuses: no key is open then, so the next write is refused by the system and
  // raises.
  [[nodiscard]] bool OpenKey(const char* path) { return key_.Open(root_, path, kKeyAllAccess); }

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
