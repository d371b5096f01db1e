// The ANSI form of a path the window's Browse gives (UTF-16, passed here as UTF-8): SaverPlan
// reads the schedule in the ANSI code page, so a path is written as the code page holds it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "edit/EditFailure.h"
#include "platform/AnsiText.h"

namespace edit {

// The short (8.3) form of a path, in UTF-8 (GetShortPathNameW on Windows); none when the volume
// keeps no short names or the path is not found.
using ShortNameFn = std::function<std::optional<std::string>(std::string_view utf8Path)>;

struct AnsiPath {
  std::string path;        // ANSI bytes
  bool shortName = false;  // the path is the short form of the one given
  std::optional<Failure> failure;
};

// The path converted when every character has an ANSI form; else its short name when that
// converts; else a refusal (PathNotInCodePage, or EmptyPath for an empty path).
AnsiPath AnsiPathFor(std::string_view utf8Path, platform::FromUtf8Fn toAnsi,
                     const ShortNameFn& shortName);

}  // namespace edit
