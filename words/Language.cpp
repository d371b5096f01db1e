#include "words/Language.h"

#include <cstddef>

#include "platform/AnsiText.h"

namespace words {

std::string OptionName(std::string_view arg) {
  std::string name(arg.substr(arg.size() > 1 && arg[1] == '-' ? 2 : 1));
  platform::AsciiLower(name.data(), name.size());
  return name;
}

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
    if (!args[i].empty() && (args[i][0] == '/' || args[i][0] == '-') &&
        OptionName(args[i]) == "lang")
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
