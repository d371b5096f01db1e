// The owners of handles, GDI objects, modules, keys and COM references against the real system:
// each frees what it holds exactly once, whether moved, reset, released or handed out for a new
// one, and keeps the thread's last error while it does; and the scopes of a painting, which give
// back the DC and what was selected into it even when the painting throws.
#include <gtest/gtest.h>
#include <unknwn.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "WineSupport.h"
#include "platform/Owners_win.h"
#include "platform/Registry.h"
#include "platform/System_win.h"

namespace {

using platform::ComRef;
using platform::PaintScope;
using platform::RegistryKey;
using platform::SelectedObject;
using platform::UniqueAccelerators;
using platform::UniqueFile;
using platform::UniqueFind;
using platform::UniqueGdi;
using platform::UniqueHandle;
using platform::UniqueMemoryDc;
using platform::UniqueModule;
using platform::WindowDc;
using wine_support::ScratchFolder;

HANDLE OpenFile(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Whether `handle` is open: a closed one is no handle to GetHandleInformation.
bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

TEST(UniqueFile, MovedTwiceClosesOnce) {
  const ScratchFolder folder;
  const HANDLE handle = OpenFile(folder / L"a.txt");
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  {
    UniqueFile last;
    {
      UniqueFile first(handle);
      UniqueFile second(std::move(first));  // the move constructor
      last = std::move(second);             // the move assignment
      EXPECT_FALSE(first.Valid());
      EXPECT_FALSE(second.Valid());
      EXPECT_EQ(first.Get(), INVALID_HANDLE_VALUE);
    }
    // The owners moved from are gone and closed nothing.
    EXPECT_TRUE(IsOpen(handle));
    EXPECT_EQ(last.Get(), handle);
  }
  EXPECT_FALSE(IsOpen(handle));
}

TEST(UniqueFile, MoveAssignmentClosesWhatTheTargetHeld) {
  const ScratchFolder folder;
  const HANDLE held = OpenFile(folder / L"held.txt");
  const HANDLE moved = OpenFile(folder / L"moved.txt");
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_NE(moved, INVALID_HANDLE_VALUE);
  UniqueFile target(held);
  UniqueFile source(moved);
  target = std::move(source);
  EXPECT_FALSE(IsOpen(held));
  EXPECT_TRUE(IsOpen(moved));
  EXPECT_EQ(target.Get(), moved);
  // Moved onto itself, it keeps its handle open.
  UniqueFile& same = target;
  target = std::move(same);
  EXPECT_TRUE(IsOpen(moved));
  EXPECT_EQ(target.Get(), moved);
}

TEST(UniqueFile, ResetClosesTheOldOneAndReleaseGivesItUpOpen) {
  const ScratchFolder folder;
  const HANDLE first = OpenFile(folder / L"first.txt");
  const HANDLE second = OpenFile(folder / L"second.txt");
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  UniqueFile file(first);
  EXPECT_TRUE(file.Reset(second));
  EXPECT_FALSE(IsOpen(first));
  EXPECT_EQ(file.Get(), second);

  const HANDLE released = file.Release();
  EXPECT_EQ(released, second);
  EXPECT_FALSE(file.Valid());
  EXPECT_TRUE(file.Close()) << "an owner of none has nothing to close";
  EXPECT_TRUE(IsOpen(second));
  EXPECT_TRUE(CloseHandle(released));
}

TEST(UniqueFile, CloseSaysWhetherItClosedAndClosesOnce) {
  const ScratchFolder folder;
  const HANDLE handle = OpenFile(folder / L"a.txt");
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  UniqueFile file(handle);
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(IsOpen(handle));
  EXPECT_FALSE(file.Valid());
  EXPECT_TRUE(file.Close());
}

// Whether `key` is an open key.
bool KeyOpen(HKEY key) {
  DWORD values = 0;
  return RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                          nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The one owner of registry keys, over the real system: moved, it closes the key once, where it
// was moved to; moved onto an owner of another key, that one is closed first.
TEST(RegistryKey, MovedClosesTheRealKeyOnce) {
  platform::WinSystem system;
  RegistryKey target(system);
  ASSERT_TRUE(target.Open(platform::kCurrentUser, "Control Panel", KEY_READ));
  const HKEY held = reinterpret_cast<HKEY>(target.Get());
  {
    RegistryKey key(system);
    ASSERT_TRUE(key.Open(platform::kCurrentUser, "Control Panel\\Desktop", KEY_READ));
    const HKEY opened = reinterpret_cast<HKEY>(key.Get());
    RegistryKey moved(std::move(key));
    EXPECT_FALSE(key.Valid());
    target = std::move(moved);
    EXPECT_FALSE(moved.Valid());
    EXPECT_FALSE(KeyOpen(held)) << "the key the target held is closed";
    EXPECT_TRUE(KeyOpen(opened)) << "the owners moved from closed nothing";
    EXPECT_EQ(target.Get(), reinterpret_cast<platform::KeyHandle>(opened));
  }
  const HKEY last = reinterpret_cast<HKEY>(target.Get());
  target.Reset();
  EXPECT_FALSE(KeyOpen(last));
}

// Moves `handle`, a real object, through three owners: it stays alive until the last one goes,
// and is freed then.
template <class Owner, class Handle, class Alive>
void ExpectMovedFreesOnce(const char* kind, Handle handle, Alive alive) {
  SCOPED_TRACE(kind);
  ASSERT_TRUE(alive(handle));
  {
    Owner last;
    {
      Owner first(handle);
      Owner second(std::move(first));
      last = std::move(second);
      EXPECT_FALSE(first.Valid());
      EXPECT_FALSE(second.Valid());
    }
    EXPECT_TRUE(alive(handle)) << "the owners moved from freed it";
    EXPECT_EQ(last.Get(), handle);
  }
  EXPECT_FALSE(alive(handle));
}

bool GdiAlive(HGDIOBJ object) {
  return GetObjectType(object) != 0;
}

TEST(Owners, EachKindMovedFreesItsObjectOnce) {
  const ScratchFolder folder;
  ASSERT_TRUE(UniqueFile(OpenFile(folder / L"a.scr")).Valid());  // one file to find
  WIN32_FIND_DATAW found;
  ExpectMovedFreesOnce<UniqueFind>(
      "find", FindFirstFileW((folder / L"*").c_str(), &found), [](HANDLE search) {
        WIN32_FIND_DATAW next;
        return FindNextFileW(search, &next) || GetLastError() == ERROR_NO_MORE_FILES;
      });
  ExpectMovedFreesOnce<UniqueHandle>("event", CreateEventW(nullptr, TRUE, FALSE, nullptr), IsOpen);
  ExpectMovedFreesOnce<UniqueGdi<HBRUSH>>("brush", CreateSolidBrush(RGB(1, 2, 3)), GdiAlive);
  ExpectMovedFreesOnce<UniqueGdi<HPEN>>("pen", CreatePen(PS_SOLID, 1, RGB(1, 2, 3)), GdiAlive);
  LOGFONTW font{};
  font.lfHeight = -12;
  ExpectMovedFreesOnce<UniqueGdi<HFONT>>("font", CreateFontIndirectW(&font), GdiAlive);
  ExpectMovedFreesOnce<UniqueMemoryDc>("memory DC", CreateCompatibleDC(nullptr), GdiAlive);
  ACCEL key{FCONTROL | FVIRTKEY, 'S', 1};
  ExpectMovedFreesOnce<UniqueAccelerators>(
      "accelerators", CreateAcceleratorTableW(&key, 1),
      [](HACCEL table) { return CopyAcceleratorTableW(table, nullptr, 0) == 1; });
  // A library nothing else here loads, so that freeing it unloads it.
  ExpectMovedFreesOnce<UniqueModule>("module", LoadLibraryW(L"msimg32.dll"), [](HMODULE module) {
    return module && GetModuleHandleW(L"msimg32.dll") == module;
  });
}

// Freeing on a reset or at the end of the scope keeps the thread's last error, so a close between
// a failing call and GetLastError does not change what is read, even a close that fails. Close(),
// asked for its answer, leaves its own error instead.
TEST(Owners, ResetAndTheEndKeepTheLastError) {
  const ScratchFolder folder;
  constexpr DWORD kError = ERROR_SHARING_VIOLATION;
  {
    UniqueFile file(OpenFile(folder / L"a.txt"));
    ASSERT_TRUE(file.Valid());
    SetLastError(kError);
    EXPECT_TRUE(file.Reset());
    EXPECT_EQ(GetLastError(), kError) << "a file closed";
  }
  {
    UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(event.Valid());
    SetLastError(kError);
  }
  EXPECT_EQ(GetLastError(), kError) << "an event closed at the end of its scope";
  {
    UniqueModule module(LoadLibraryW(L"msimg32.dll"));
    ASSERT_TRUE(module.Valid());
    SetLastError(kError);
    EXPECT_TRUE(module.Reset());
    EXPECT_EQ(GetLastError(), kError) << "a library freed";
  }
  // A close that the system refuses sets an error of its own; the one read stays. No handle of
  // this value is ever handed out here.
  const HANDLE never = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(0x0FFFFFF0));
  {
    UniqueHandle refused(never);
    SetLastError(kError);
    EXPECT_FALSE(refused.Reset());
    EXPECT_EQ(GetLastError(), kError) << "a refused close";
    refused.Reset(never);
    SetLastError(kError);
    EXPECT_FALSE(refused.Close());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << "Close tells why";
    refused.Reset(never);
    SetLastError(kError);
  }
  EXPECT_EQ(GetLastError(), kError) << "a refused close at the end of the scope";
}

// Painting code that fails half-way, as a paint that meets an exception does.
[[noreturn]] void FailPainting() {
  throw std::runtime_error("painting failed");
}

// A bitmap, a font and a pen selected into a memory DC by painting code that throws: each
// scope puts back what was there, so that the objects can be deleted for good. An object still
// selected is not deleted (Windows refuses; Wine only marks it), so it would stay a GDI object.
TEST(SelectedObject, PutsBackWhatWasSelectedSoTheObjectCanBeDeletedEvenAfterAThrow) {
  const UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(memory.Valid());
  const HDC dc = memory.Get();
  LOGFONTW look{};
  look.lfHeight = -12;
  const struct {
    const char* kind;
    UINT type;
    HGDIOBJ object;
  } objects[] = {{"bitmap", OBJ_BITMAP, CreateCompatibleBitmap(dc, 8, 8)},
                 {"font", OBJ_FONT, CreateFontIndirectW(&look)},
                 {"pen", OBJ_PEN, CreatePen(PS_SOLID, 2, RGB(1, 2, 3))}};
  for (const auto& object : objects) {
    SCOPED_TRACE(object.kind);
    ASSERT_TRUE(GdiAlive(object.object));
    const HGDIOBJ before = GetCurrentObject(dc, object.type);
    EXPECT_THROW(
        {
          const SelectedObject selected(dc, object.object);
          EXPECT_EQ(GetCurrentObject(dc, object.type), object.object);
          FailPainting();
        },
        std::runtime_error);
    EXPECT_EQ(GetCurrentObject(dc, object.type), before);
    EXPECT_TRUE(DeleteObject(object.object));
    EXPECT_FALSE(GdiAlive(object.object)) << "still a GDI object after DeleteObject";
  }
}

// Scopes keep the thread's last error as they end, as the other owners do.
TEST(SelectedObject, KeepsTheLastError) {
  const UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
  {
    const SelectedObject selected(memory.Get(), GetStockObject(BLACK_PEN));
    SetLastError(ERROR_SHARING_VIOLATION);
  }
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

// A plain window of this thread to paint and draw in, destroyed with the scope.
class ScratchWindow {
 public:
  ScratchWindow()
      : window_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr)) {}
  ~ScratchWindow() { DestroyWindow(window_); }
  ScratchWindow(const ScratchWindow&) = delete;
  ScratchWindow& operator=(const ScratchWindow&) = delete;
  HWND Get() const { return window_; }

 private:
  HWND window_;
};

// Whether the window has anything left to paint.
bool Unpainted(HWND window) {
  return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

// A window's DC taken by GetDC and by BeginPaint is given back when the scope ends, an exception
// included: the system's cache then hands the same DC out again, which it never does while the
// first is held. The painting also leaves the window painted.
TEST(WindowDcAndPaintScope, GiveTheDcBackEvenAfterAThrow) {
  const ScratchWindow window;
  ASSERT_TRUE(window.Get());
  HDC held = nullptr, other = nullptr;
  {
    const WindowDc first(window.Get());
    const WindowDc second(window.Get());
    held = first.Get();
    other = second.Get();
    ASSERT_TRUE(held);
    EXPECT_NE(other, held) << "a DC held is handed out again";
  }
  // Both given back: the cache hands out one of them, the same one each time nothing holds it.
  HDC free = nullptr;
  {
    const WindowDc dc(window.Get());
    free = dc.Get();
    EXPECT_TRUE(free == held || free == other);
  }
  EXPECT_THROW(
      {
        const WindowDc dc(window.Get());
        EXPECT_EQ(dc.Get(), free);
        FailPainting();
      },
      std::runtime_error);
  InvalidateRect(window.Get(), nullptr, FALSE);
  ASSERT_TRUE(Unpainted(window.Get()));
  EXPECT_THROW(
      {
        const PaintScope paint(window.Get());
        EXPECT_EQ(paint.Dc(), free);
        EXPECT_EQ(paint.Area().right, 64);
        FailPainting();
      },
      std::runtime_error);
  EXPECT_FALSE(Unpainted(window.Get()));
  const WindowDc after(window.Get());
  EXPECT_EQ(after.Get(), free) << "the painting kept its DC";
}

// A COM object that counts its references.
class Counted final : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  ULONG references = 1;
};

TEST(ComRef, MovedTwiceReleasesOnceAndOutReleasesFirst) {
  Counted object;
  {
    ComRef<IUnknown> last;
    {
      ComRef<IUnknown> first;
      *first.Out() = &object;
      ComRef<IUnknown> second(std::move(first));
      last = std::move(second);
    }
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(last->AddRef(), 2u);  // through operator->
    Counted other;
    *last.OutVoid() = &other;  // released one reference of `object` first
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(other.references, 1u);
    *last.Out() = &object;
    EXPECT_EQ(other.references, 0u);
  }
  EXPECT_EQ(object.references, 0u);
}

}  // namespace
