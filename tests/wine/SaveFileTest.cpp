// Saving the editor's document under Wine: the old file kept as .bak, a new file made, a file
// changed since it was opened left alone unless told to overwrite, and refusals that leave the
// file as it was (a read-only file, a file held open without sharing, a folder that cannot hold
// the new file, a replace that fails half way).
#include "edit/ScheduleAccess_win.h"
#include "platform/SaveFile_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "WineSupport.h"

namespace {

using namespace wine_support;
using platform::SaveFile;
using platform::SaveProblem;
using platform::StampOf;

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(SaveFile, ReplacesTheFileAndKeepsTheOldOneAsBak) {
  ScratchFolder folder;
  const std::wstring path = folder / L"Schedule.txt";
  WriteFile(path, "old\r\n");
  WriteFile(path + L".bak", "older\r\n");
  const auto opened = platform::StampOf(path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->size, 5u);
  EXPECT_FALSE(platform::SaveFile(path, "new\r\n[Schedule]\r\n", opened, false));
  EXPECT_EQ(ReadFile(path), "new\r\n[Schedule]\r\n");
  EXPECT_EQ(ReadFile(path + L".bak"), "old\r\n");
  EXPECT_FALSE(Exists(path + L".saving"));
  // Saved again with the stamp the save left.
  const auto saved = platform::StampOf(path);
  ASSERT_TRUE(saved);
  EXPECT_FALSE(platform::SaveFile(path, "newer", saved, false));
  EXPECT_EQ(ReadFile(path), "newer");
  EXPECT_EQ(ReadFile(path + L".bak"), "new\r\n[Schedule]\r\n");
}

TEST(SaveFile, MakesANewFile) {
  ScratchFolder folder;
  const std::wstring path = folder / L"Schedule.txt";
  ASSERT_FALSE(platform::StampOf(path));
  EXPECT_FALSE(
      platform::SaveFile(path, std::string("[Schedule]\r\n\0tail", 17), std::nullopt, false));
  EXPECT_EQ(ReadFile(path), std::string("[Schedule]\r\n\0tail", 17));
  EXPECT_FALSE(Exists(path + L".bak"));
  EXPECT_FALSE(Exists(path + L".saving"));
}

TEST(SaveFile, AFileChangedSinceItWasOpenedIsLeftAloneUnlessOverwritten) {
  ScratchFolder folder;
  const std::wstring path = folder / L"Schedule.txt";
  WriteFile(path, "mine\r\n");
  const auto opened = platform::StampOf(path);
  WriteFile(path, "theirs, longer\r\n");
  const auto refused = platform::SaveFile(path, "edited\r\n", opened, false);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->problem, platform::SaveProblem::ChangedOnDisk);
  EXPECT_EQ(ReadFile(path), "theirs, longer\r\n");

  // The same size, written at another time.
  WriteFile(path, "mine\r\n");
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME later{};
  later.dwHighDateTime = 0x01F00000;
  ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &later));
  CloseHandle(file);
  ASSERT_TRUE(platform::SaveFile(path, "edited\r\n", opened, false));

  // A file that appeared where there was none, and one that went.
  EXPECT_TRUE(platform::SaveFile(path, "edited\r\n", std::nullopt, false));
  EXPECT_TRUE(platform::SaveFile(folder / L"gone.txt", "edited\r\n", opened, false));
  EXPECT_FALSE(Exists(folder / L"gone.txt"));

  EXPECT_FALSE(platform::SaveFile(path, "edited\r\n", opened, true));
  EXPECT_EQ(ReadFile(path), "edited\r\n");
  EXPECT_EQ(ReadFile(path + L".bak"), "mine\r\n");
}

TEST(SaveFile, ARefusedReplaceLeavesTheFileAsItWas) {
  ScratchFolder folder;
  const std::wstring path = folder / L"Schedule.txt";
  WriteFile(path, "old\r\n");
  {
    // Held open by another program without sharing.
    HeldFile held(path, GENERIC_READ, 0);
    ASSERT_TRUE(held.Open());
    const auto failure = platform::SaveFile(path, "new\r\n", platform::StampOf(path), false);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->problem, platform::SaveProblem::CannotReplace);
    EXPECT_NE(failure->error, 0u);
  }
  EXPECT_EQ(ReadFile(path), "old\r\n");
  EXPECT_FALSE(Exists(path + L".saving"));

  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  const auto failure = platform::SaveFile(path, "new\r\n", platform::StampOf(path), false);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->problem, platform::SaveProblem::CannotReplace);
  EXPECT_EQ(failure->error, static_cast<std::uint32_t>(ERROR_ACCESS_DENIED));
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFile(path), "old\r\n");
  EXPECT_FALSE(Exists(path + L".saving"));
}

// Stand-ins for ReplaceFileW failing half way, as Windows can and Wine never does.
bool OldMovedNewNot(const wchar_t* replaced, const wchar_t*, const wchar_t* backup) {
  MoveFileExW(replaced, backup, MOVEFILE_REPLACE_EXISTING);
  SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return false;
}

bool OldMovedNewGone(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
  MoveFileExW(replaced, backup, MOVEFILE_REPLACE_EXISTING);
  DeleteFileW(replacement);  // taken away by another program
  SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return false;
}

bool OldNotMoved(const wchar_t*, const wchar_t*, const wchar_t*) {
  SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
  return false;
}

bool NewNotMoved(const wchar_t*, const wchar_t*, const wchar_t*) {
  SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
  return false;
}

// Whatever step of the replace fails, a whole file is at the path: the new one when it can still
// take its place, else the old one, moved back from the backup where Windows had already put it.
TEST(SaveFile, AReplaceThatFailsHalfWayLeavesAWholeFileAtThePath) {
  const struct Case {
    const char* name;
    platform::ReplaceFn replace;
    std::uint32_t error;  // 0: saved
    std::string atPath;
    std::optional<std::string> backup;
  } cases[] = {
      {"the old file became the backup, the new one did not move", OldMovedNewNot, 0, "new\r\n",
       "old\r\n"},
      {"the old file became the backup, the new one is gone", OldMovedNewGone,
       ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, "old\r\n", std::nullopt},
      {"the old file could not be moved", OldNotMoved, ERROR_UNABLE_TO_REMOVE_REPLACED, "old\r\n",
       "older\r\n"},
      {"the new file could not be moved", NewNotMoved, ERROR_UNABLE_TO_MOVE_REPLACEMENT, "old\r\n",
       "older\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::wstring path = folder / L"Schedule.txt";
    WriteFile(path, "old\r\n");
    WriteFile(path + L".bak", "older\r\n");
    const auto failure =
        platform::SaveFile(path, "new\r\n", platform::StampOf(path), false, c.replace);
    if (c.error) {
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->problem, platform::SaveProblem::CannotReplace);
      EXPECT_EQ(failure->error, c.error);
    } else {
      EXPECT_FALSE(failure);
    }
    EXPECT_EQ(ReadFile(path), c.atPath);
    EXPECT_EQ(Exists(path + L".bak"), c.backup.has_value());
    if (c.backup) EXPECT_EQ(ReadFile(path + L".bak"), *c.backup);
    EXPECT_FALSE(Exists(path + L".saving"));
  }
}

TEST(SaveFile, NoNewFileBesideItIsCannotWrite) {
  ScratchFolder folder;
  // A folder that is not there.
  const auto missing =
      platform::SaveFile(folder / L"none\\Schedule.txt", "new", std::nullopt, false);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->problem, platform::SaveProblem::CannotWrite);
  EXPECT_EQ(missing->error, static_cast<std::uint32_t>(ERROR_PATH_NOT_FOUND));
  // A folder where the new file would go.
  const std::wstring path = folder / L"Schedule.txt";
  WriteFile(path, "old\r\n");
  MakeFolder(path + L".saving");
  const auto blocked = platform::SaveFile(path, "new", platform::StampOf(path), false);
  ASSERT_TRUE(blocked);
  EXPECT_EQ(blocked->problem, platform::SaveProblem::CannotWrite);
  EXPECT_NE(blocked->error, 0u);
  EXPECT_EQ(ReadFile(path), "old\r\n");
}

// The editor's probe of whether it may save over the schedule changes nothing it probes: not the
// file's bytes nor its stamp, and a file another program holds stays held. The read-only attribute
// is told apart from a file in use; a folder that refuses new files needs an access list, which
// Wine running as root does not enforce, so that case is the native test's.
TEST(ScheduleAccess, TheProbeTellsAReadOnlyFileAndChangesNothing) {
  using edit::ScheduleAccess;
  ScratchFolder folder;
  const std::wstring path = folder / L"Schedule.txt";
  EXPECT_EQ(edit::AccessOf(edit::ProbeScheduleAccess(path)), ScheduleAccess::Writable);  // none yet
  EXPECT_FALSE(Exists(path));
  WriteFileFrom1979(path);  // a stamp any write would change
  const auto before = platform::StampOf(path);
  const std::string bytes = ReadFile(path);
  EXPECT_EQ(edit::AccessOf(edit::ProbeScheduleAccess(path)), ScheduleAccess::Writable);
  EXPECT_EQ(edit::ScheduleAccessNotice(words::Lang::En, path), "");
  {
    HeldFile held(path, GENERIC_READ, 0);
    ASSERT_TRUE(held.Open());
    const edit::AccessProbe probe = edit::ProbeScheduleAccess(path);
    EXPECT_EQ(probe.fileWriteError, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(edit::AccessOf(probe), ScheduleAccess::Writable);  // the save will say
  }
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(edit::AccessOf(edit::ProbeScheduleAccess(path)), ScheduleAccess::ReadOnlyFile);
  EXPECT_NE(edit::ScheduleAccessNotice(words::Lang::En, path).find("is a read-only file"),
            std::string::npos);
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(platform::StampOf(path), before);
  EXPECT_EQ(ReadFile(path), bytes);
}

}  // namespace
