#include "platform/SaveFile_win.h"

#include <windows.h>

#include <algorithm>

#include "platform/Owners_win.h"
#include "platform/System_win.h"

namespace platform {

namespace {

std::uint64_t Join(DWORD high, DWORD low) {
  return std::uint64_t{high} << 32 | low;
}

SaveFailure Failed(SaveProblem problem) {
  return {problem, static_cast<std::uint32_t>(GetLastError())};
}

}  // namespace

bool SystemReplace(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup) {
  return ReplaceFileW(replaced, replacement, backup, 0, nullptr, nullptr);
}

std::optional<FileStamp> StampOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return FileStamp{Join(data.nFileSizeHigh, data.nFileSizeLow),
                   Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

std::optional<SaveFailure> SaveFile(const std::wstring& path, std::string_view bytes,
                                    const std::optional<FileStamp>& opened, bool overwrite,
                                    ReplaceFn replace) {
  const std::optional<FileStamp> now = StampOf(path);
  if (MustAskBeforeSaving(opened, now, overwrite)) return SaveFailure{SaveProblem::ChangedOnDisk};

  const std::wstring saving = path + L".saving";
  {
    platform::UniqueFile file(CreateFileW(saving.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return Failed(SaveProblem::CannotWrite);
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
      const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
      DWORD wrote = 0;
      written =
          ::WriteFile(file.Get(), bytes.data() + done, part, &wrote, nullptr) && wrote == part;
      done += wrote;
    }
    // The new file is on the disk before it takes the old one's place, so a power cut leaves
    // one whole file or the other.
    if (!written || !FlushFileBuffers(file.Get()) || !file.Close()) {
      const SaveFailure failure = Failed(SaveProblem::CannotWrite);
      DeleteFileW(saving.c_str());
      return failure;
    }
  }

  if (!now) {
    if (MoveFileExW(saving.c_str(), path.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return std::nullopt;
    const SaveFailure failure = Failed(SaveProblem::CannotReplace);
    DeleteFileW(saving.c_str());
    return failure;
  }
  const std::wstring backup = path + L".bak";
  if (replace(path.c_str(), saving.c_str(), backup.c_str())) return std::nullopt;
  const SaveFailure failure = Failed(SaveProblem::CannotReplace);
  if (failure.error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    // The old file is already the backup and the new one did not take its name: put the new one
    // in place, or else the old one back.
    if (MoveFileExW(saving.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) return std::nullopt;
    MoveFileExW(backup.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  DeleteFileW(saving.c_str());
  return failure;
}

std::optional<CopyFailure> CopyOver(const std::wstring& source, const std::wstring& target) {
  const DWORD attributes = GetFileAttributesW(source.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return CopyFailure{true, static_cast<std::uint32_t>(GetLastError())};
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return CopyFailure{true, ERROR_DIRECTORY};
  const std::optional<std::string> bytes = ReadWholeFileWide(source);
  if (!bytes) return CopyFailure{true, static_cast<std::uint32_t>(GetLastError())};
  if (const auto failure = SaveFile(target, *bytes, std::nullopt, true))
    return CopyFailure{false, failure->error};
  return std::nullopt;
}

}  // namespace platform
