// Writing bytes over a file in one step: a new file beside it, flushed to the disk, then put in
// the old one's place, which is kept as NAME.bak.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/SaveFile.h"

namespace platform {

// The file's size and last-write time; none when there is no such file.
std::optional<FileStamp> StampOf(const std::wstring& path);

// Puts `replacement` in the place of `replaced`, which becomes `backup`; false, with the system's
// error set (GetLastError), when it cannot. SystemReplace is ReplaceFileW; a test puts a stand-in
// in its place to fail as Windows can, half way, where Wine never does.
using ReplaceFn = bool (*)(const wchar_t* replaced, const wchar_t* replacement,
                           const wchar_t* backup);
bool SystemReplace(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup);

// Saves `bytes` as `path`: written to PATH.saving, flushed (FlushFileBuffers), then put in place
// by `replace` with the old file kept as PATH.bak, or by MoveFileExW (write-through) when there
// was none. Refuses (ChangedOnDisk) when the file's stamp is not `opened` unless `overwrite`. On a
// failure PATH.saving is gone and the file at `path` is as it was (in the one case where Windows
// has already moved it to PATH.bak and it cannot be moved back, it is there). When the replace
// fails after the old file became PATH.bak, the new file is moved in place: the save is done.
std::optional<SaveFailure> SaveFile(const std::wstring& path, std::string_view bytes,
                                    const std::optional<FileStamp>& opened, bool overwrite,
                                    ReplaceFn replace = SystemReplace);

// Why CopyOver failed: the source could not be read whole (a folder, missing, locked), or the
// save over the target failed; with the system's error code.
struct CopyFailure {
  bool unread = false;  // the source; otherwise the save over the target
  std::uint32_t error = 0;
};

// Copies the file at `source` over `target`, as SaveFile saves (written beside it, flushed, put
// in place, the file there before kept as TARGET.bak): read whole first, so only its bytes move,
// and a source that cannot be read whole leaves the target as it was. (The checker's
// /copy-schedule and the editor's, which the package's custom action runs.)
std::optional<CopyFailure> CopyOver(const std::wstring& source, const std::wstring& target);

}  // namespace platform
