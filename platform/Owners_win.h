// Owners of what Windows hands out: each closes or releases what it holds on every path, the
// paths an exception takes included. One small set for every _win file.
#pragma once

#include <windows.h>

namespace platform {

// A file handle, closed with CloseHandle. INVALID_HANDLE_VALUE, CreateFileA's failure, is none.
class UniqueFile {
 public:
  explicit UniqueFile(HANDLE handle) : handle_(handle) {}
  ~UniqueFile() { Close(); }
  UniqueFile(const UniqueFile&) = delete;
  UniqueFile& operator=(const UniqueFile&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Closes it now; false when CloseHandle fails, which for a written file means the data may
  // not all be there.
  bool Close() {
    if (!Valid()) return true;
    const bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// An open registry key, closed with RegCloseKey.
class UniqueKey {
 public:
  UniqueKey() = default;
  ~UniqueKey() {
    if (key_) RegCloseKey(key_);
  }
  UniqueKey(const UniqueKey&) = delete;
  UniqueKey& operator=(const UniqueKey&) = delete;
  HKEY Get() const { return key_; }
  HKEY* Out() { return &key_; }  // for RegOpenKeyExA, which hands out a new key

 private:
  HKEY key_ = nullptr;
};

// One reference to a COM object, released once.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (pointer_) pointer_->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface** Out() { return &pointer_; }  // for a call that hands out a new reference
  void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace platform
