// Owners of what Windows hands out: each closes or releases what it holds on every path, the
// paths an exception takes included. One template for every _win file, in the manner of WIL's
// unique_any: the handle's type, the function that frees one and the value that is none. A
// registry key opened through the System has its owner beside the System (RegistryKey in
// platform/Registry.h), since SaverPlan's job and the checker's tests open keys through it. Below
// them, the scopes of a painting: a window's DC, BeginPaint and EndPaint, a selected object.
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
  // Frees what it held and holds `handle`; false when freeing failed. The thread's last error is
  // kept, so a close between a failing call and its GetLastError does not change what is read.
  bool Reset(Handle handle = NoneValue()) {
    const DWORD error = GetLastError();
    const bool freed = Swap(handle);
    SetLastError(error);
    return freed;
  }
  // Frees it now: false when that failed, which for a written file means the data may not all be
  // there; GetLastError then tells why.
  bool Close() { return Swap(NoneValue()); }
  // For a call that hands out a new handle: what it held is freed first, so none leaks.
  Handle* Out() {
    Reset();
    return &handle_;
  }

 private:
  bool Swap(Handle handle) {
    const Handle old = handle_;
    handle_ = handle;
    return old == NoneValue() || Free(old);
  }

  Handle handle_ = NoneValue();
};

inline bool CloseKernelHandle(HANDLE handle) {
  return CloseHandle(handle) != FALSE;
}
inline bool CloseFind(HANDLE search) {
  return FindClose(search) != FALSE;
}
inline bool FreeLoadedModule(HMODULE module) {
  return FreeLibrary(module) != FALSE;
}
template <class Object>
bool DeleteGdiObject(Object object) {
  return DeleteObject(object) != FALSE;
}
inline bool DeleteMemoryDc(HDC dc) {
  return DeleteDC(dc) != FALSE;
}
inline bool DestroyAccelerators(HACCEL table) {
  return DestroyAcceleratorTable(table) != FALSE;
}
inline bool DestroyPopupMenu(HMENU menu) {
  return DestroyMenu(menu) != FALSE;
}
inline bool FreeLocal(wchar_t* memory) {
  return LocalFree(memory) == nullptr;
}
template <class Interface>
bool ReleaseComReference(Interface* pointer) {
  pointer->Release();
  return true;
}

// A file handle, closed with CloseHandle. INVALID_HANDLE_VALUE, CreateFile's failure, is none.
using UniqueFile = UniqueOwner<HANDLE, CloseKernelHandle, -1>;

// A process, thread or other kernel handle whose failure is null, closed with CloseHandle.
using UniqueHandle = UniqueOwner<HANDLE, CloseKernelHandle>;

// A search of FindFirstFile, ended with FindClose. INVALID_HANDLE_VALUE is none.
using UniqueFind = UniqueOwner<HANDLE, CloseFind, -1>;

// A module loaded with LoadLibrary(Ex), freed with FreeLibrary.
using UniqueModule = UniqueOwner<HMODULE, FreeLoadedModule>;

// A GDI object (a font, brush, pen or bitmap), deleted with DeleteObject. It must not be selected
// into a device context when it goes.
template <class Object>
using UniqueGdi = UniqueOwner<Object, DeleteGdiObject<Object>>;

// A memory device context of CreateCompatibleDC, deleted with DeleteDC.
using UniqueMemoryDc = UniqueOwner<HDC, DeleteMemoryDc>;

// An accelerator table of CreateAcceleratorTable, destroyed with DestroyAcceleratorTable.
using UniqueAccelerators = UniqueOwner<HACCEL, DestroyAccelerators>;

// A menu of CreatePopupMenu, destroyed with DestroyMenu.
using UniqueMenu = UniqueOwner<HMENU, DestroyPopupMenu>;

// Memory the system allocated with LocalAlloc for us (FormatMessage's buffer), freed with
// LocalFree.
using UniqueLocalText = UniqueOwner<wchar_t*, FreeLocal>;

// The two handles CreateProcess hands out: the new process and its first thread.
struct UniqueProcess {
  UniqueProcess() = default;
  explicit UniqueProcess(const PROCESS_INFORMATION& started)
      : process(started.hProcess), thread(started.hThread) {}
  UniqueHandle process;
  UniqueHandle thread;
};

// A library from the system folder, loaded on first need and kept for the rest of the process:
// the process is its owner. It is never freed, not even as the process ends, since a thread of
// ours may still be inside it then (the editor's Task Scheduler and apply threads run on their
// own).
inline HMODULE KeepSystemLibrary(const wchar_t* name) {
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// What is paired inside one function (WIL's unique_hdc_window, unique_hdc_paint and
// unique_select_object): each undoes its call when its scope ends, the scope an exception leaves
// included, and keeps the thread's last error while it does. They are bound to their scope: never
// copied or moved.

// A window's device context of GetDC, given back with ReleaseDC; `window` null is the screen's.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    const DWORD error = GetLastError();
    if (dc_) ReleaseDC(window_, dc_);
    SetLastError(error);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A window's painting of WM_PAINT: BeginPaint, and EndPaint when it ends, which gives back the DC
// and shows the caret that BeginPaint hid.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() {
    const DWORD error = GetLastError();
    if (dc_) EndPaint(window_, &paint_);
    SetLastError(error);
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Dc() const { return dc_; }
  // The part of the window to paint again.
  const RECT& Area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// A font, pen, brush or bitmap selected into a DC, and the one it replaced selected again when
// the scope ends: an object still selected cannot be deleted, and a DC given back with our
// object in it would hold it.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~SelectedObject() {
    const DWORD error = GetLastError();
    if (old_) SelectObject(dc_, old_);
    SetLastError(error);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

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
