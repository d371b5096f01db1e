// The owners of handles, keys and COM references against the real system: each frees what it
// holds exactly once, whether moved, reset, released or handed out for a new one.
#include <gtest/gtest.h>
#include <unknwn.h>

#include <utility>

#include "WineSupport.h"
#include "platform/Owners_win.h"

namespace {

using platform::ComRef;
using platform::UniqueFile;
using platform::UniqueKey;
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

TEST(UniqueKey, OutClosesTheKeyItHeldFirst) {
  UniqueKey key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel", 0, KEY_READ, key.Out()),
            ERROR_SUCCESS);
  const HKEY first = key.Get();
  ASSERT_NE(first, nullptr);
  HKEY* out = key.Out();
  EXPECT_EQ(*out, nullptr);
  // Closed already, so closing it again is refused (before anything could reuse its value).
  EXPECT_EQ(RegCloseKey(first), ERROR_INVALID_HANDLE);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, out),
            ERROR_SUCCESS);
  EXPECT_TRUE(key.Valid());
  // The owner moved from gives up the key, and the one moved to closes it.
  UniqueKey moved(std::move(key));
  const HKEY second = moved.Get();
  EXPECT_FALSE(key.Valid());
  EXPECT_TRUE(moved.Reset());
  EXPECT_EQ(RegCloseKey(second), ERROR_INVALID_HANDLE);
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
