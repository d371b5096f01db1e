// The language every text is made in, for both programs: the one /lang names on the command line,
// else that of the user's interface language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/Words.h"

namespace words {

// The language "ja" or "en" names, in any letter case; none for any other value.
std::optional<Lang> LanguageNamed(std::string_view value);

// The language /lang (as platform::OptionName reads option words) names among `args`, even where
// another option is wrong, so that the error and the usage are told in it; none when no /lang names
// one.
std::optional<Lang> LanguageAsked(const std::vector<std::string_view>& args);

// The language of a user interface language id (GetUserDefaultUILanguage): Japanese for any
// Japanese (primary language 0x11), English for every other.
Lang LanguageOfUiLanguage(unsigned short langId);

// The language of every text: the one /lang names in `args`, else that of the user's interface
// language `uiLanguage`.
Lang ChosenLanguage(const std::vector<std::string_view>& args, unsigned short uiLanguage);

}  // namespace words
