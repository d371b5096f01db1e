// Saving bytes over a file (the editor's schedule, the checker's copy): what is known of the file
// when it was opened, and why a save is refused. The Windows part is SaveFile_win.h.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The file as it stood: its size and last-write time (FILETIME's 100 ns ticks). A save compares
// the stamp taken when the document was opened with the file's stamp now.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t lastWrite = 0;
  bool operator==(const FileStamp&) const = default;
};

enum class SaveProblem : unsigned char {
  ChangedOnDisk,  // the file changed (or appeared, or went) since it was opened
  CannotWrite,    // no new file can be written beside it
  CannotReplace,  // the new file cannot take the old one's place; the old one stays
};

struct SaveFailure {
  SaveProblem problem;
  std::uint32_t error = 0;  // the system's error code (GetLastError); 0 for ChangedOnDisk
};

// Whether a save must stop to ask: the file's stamp now differs from the one taken at opening
// (none: there was no file), and the user has not said to overwrite it.
inline bool MustAskBeforeSaving(const std::optional<FileStamp>& opened,
                                const std::optional<FileStamp>& now, bool overwrite) {
  return !overwrite && opened != now;
}

}  // namespace platform
