#include "edit/AnsiPath.h"

namespace edit {

AnsiPath AnsiPathFor(std::string_view utf8Path, platform::FromUtf8Fn toAnsi,
                     const ShortNameFn& shortName) {
  if (utf8Path.empty()) return {{}, false, Failure{Refusal::EmptyPath, 0, {}}};
  if (std::optional<std::string> ansi = toAnsi(utf8Path)) return {std::move(*ansi), false, {}};
  if (const std::optional<std::string> shortPath = shortName(utf8Path))
    if (std::optional<std::string> ansi = toAnsi(*shortPath)) return {std::move(*ansi), true, {}};
  return {{}, false, Failure{Refusal::PathNotInCodePage, 0, std::string(utf8Path)}};
}

}  // namespace edit
