#include "words/Language.h"

#include <cstddef>

#include "platform/AnsiText.h"
#include "platform/OptionWord.h"

namespace words {

std::optional<Lang> LanguageNamed(std::string_view value) {
  std::string lower(value);
  platform::AsciiLower(lower.data(), lower.size());
  if (lower == "ja") return Lang::Ja;
  if (lower == "en") return Lang::En;
  return std::nullopt;
}

std::optional<Lang> LanguageAsked(const std::vector<std::string_view>& args) {
  std::optional<Lang> lang;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (platform::OptionName(args[i]) == "lang")
      if (const std::optional<Lang> named = LanguageNamed(args[i + 1])) lang = named;
  return lang;
}

Lang LanguageOfUiLanguage(unsigned short langId) {
  // PRIMARYLANGID(langId) == LANG_JAPANESE.
  return (langId & 0x3FF) == 0x11 ? Lang::Ja : Lang::En;
}

Lang ChosenLanguage(const std::vector<std::string_view>& args, unsigned short uiLanguage) {
  return LanguageAsked(args).value_or(LanguageOfUiLanguage(uiLanguage));
}

}  // namespace words
