// Whether the user may save over the schedule the editor opened: a schedule an administrator
// put in Program Files or on a read-only share is managed, and the editor says so when it opens
// rather than at the first save. The Windows part, which probes the file and its folder without
// changing either, is ScheduleAccess_win.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "words/Words.h"

namespace edit {

// What the probe found: the system's error (GetLastError) for each, 0 when allowed.
struct AccessProbe {
  bool fileExists = false;
  bool readOnlyAttribute = false;    // FILE_ATTRIBUTE_READONLY on the file
  std::uint32_t fileWriteError = 0;  // opening the file for writing, when it exists
  std::uint32_t folderAddError = 0;  // making a new file in its folder, as a save does first
};

enum class ScheduleAccess : unsigned char {
  Writable,      // as far as can be told before saving; a save still reports its own failure
  Managed,       // the folder or the file refuses this user (access denied)
  ReadOnlyFile,  // the file has the read-only attribute, which its owner may clear
};

// Access denied (5) to the folder or the file, or a read-only share or medium (65, 19), is Managed;
// the read-only attribute, in a folder the user may write, is ReadOnlyFile; anything else (another
// program holding the file, say) is Writable, for the save to report when it happens.
ScheduleAccess AccessOf(const AccessProbe& probe);

// The sentence to show at once for `access`, in `lang`, with the schedule's path (UTF-8); empty for
// Writable.
std::string AccessNotice(words::Lang lang, ScheduleAccess access, std::string_view schedule);

}  // namespace edit
