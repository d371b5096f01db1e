// Owners of what Windows hands out: each closes or releases what it holds on every path, the
// paths an exception takes included. One template for every _win file, in the manner of WIL's
// unique_any: the handle's type, the function that frees one and the value that is none.
#pragma once

#include <windows.h>

#include <cstdint>

namespace platform {

// Owns one `Handle` and frees it with `Free` (true when that succeeded) unless it is the none
// value, the integer `None` as a `Handle`. Movable, never copied: the handle is freed once.
template <typename Handle, bool (*Free)(Handle), std::intptr_t None = 0>
class UniqueOwner {
 public:
  static Handle NoneValue() {
    if constexpr (None == 0)
      return Handle{};
    else
      return reinterpret_cast<Handle>(None);
  }

  UniqueOwner() = default;
  explicit UniqueOwner(Handle handle) : handle_(handle) {}
  ~UniqueOwner() { Reset(); }
  UniqueOwner(UniqueOwner&& other) noexcept : handle_(other.Release()) {}
  // Frees what this held, then takes the other's.
  UniqueOwner& operator=(UniqueOwner&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueOwner(const UniqueOwner&) = delete;
  UniqueOwner& operator=(const UniqueOwner&) = delete;

  Handle Get() const { return handle_; }
  bool Valid() const { return handle_ != NoneValue(); }
  // Gives the handle up unfreed; the owner then holds none.
  Handle Release() {
    const Handle handle = handle_;
    handle_ = NoneValue();
    return handle;
  }
  // Frees what it held and holds `handle`; false when freeing failed.
  bool Reset(Handle handle = NoneValue()) {
    const Handle old = handle_;
    handle_ = handle;
    return old == NoneValue() || Free(old);
  }
  // Frees it now: false when that failed, which for a written file means the data may not all be
  // there.
  bool Close() { return Reset(); }
  // For a call that hands out a new handle: what it held is freed first, so none leaks.
  Handle* Out() {
    Reset();
    return &handle_;
  }

 private:
  Handle handle_ = NoneValue();
};

inline bool CloseFileHandle(HANDLE handle) {
  return CloseHandle(handle) != FALSE;
}
inline bool CloseRegistryKey(HKEY key) {
  return RegCloseKey(key) == ERROR_SUCCESS;
}
template <class Interface>
bool ReleaseComReference(Interface* pointer) {
  pointer->Release();
  return true;
}

// A file handle, closed with CloseHandle. INVALID_HANDLE_VALUE, CreateFileA's failure, is none.
using UniqueFile = UniqueOwner<HANDLE, CloseFileHandle, -1>;

// An open registry key, closed with RegCloseKey.
using UniqueKey = UniqueOwner<HKEY, CloseRegistryKey>;

// One reference to a COM object, released once.
template <class Interface>
class ComRef : public UniqueOwner<Interface*, ReleaseComReference<Interface>> {
 public:
  using UniqueOwner<Interface*, ReleaseComReference<Interface>>::UniqueOwner;
  Interface* operator->() const { return this->Get(); }
  // For CoCreateInstance and QueryInterface, which hand out the reference as a void*.
  void** OutVoid() { return reinterpret_cast<void**>(this->Out()); }
};

}  // namespace platform
