#include "platform/OptionWord.h"

#include "platform/AnsiText.h"

namespace platform {

std::optional<std::string> OptionName(std::string_view word) {
  if (word.starts_with("--"))
    word.remove_prefix(2);
  else if (word.starts_with('/') || word.starts_with('-'))
    word.remove_prefix(1);
  else
    return std::nullopt;
  std::string name(word);
  AsciiLower(name.data(), name.size());
  return name;
}

}  // namespace platform
