// Every text SaverPlanCheck shows a person, in English and Japanese, kept in one table
// (check/TextCatalogue.h) and filled by one formatter. A plain C++ table rather than string
// resources: the code that makes the texts is portable and runs natively in the tests and fuzzers.
// Machine-read words (JSON keys, problem kinds, file names and values) stay outside it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace check {

enum class Lang : unsigned char { En, Ja };

enum class Text : unsigned short {
#define SP_TEXT(id, en, ja) id,
#include "check/TextCatalogue.h"
#undef SP_TEXT
  Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(Text::Count);

// The texts of one language, in the order of Text.
const char* const* TextsOf(Lang lang);

// The language every text is made in: chosen once by the program before it makes any text
// (English until then, as in the native tests).
void SetLanguage(Lang lang);
Lang Language();
// "en" or "ja", as JSON and HTML name the language.
const char* LanguageCode(Lang lang);

// For tests: the language set for the scope, and the one before it back afterwards.
class LanguageScope {
 public:
  explicit LanguageScope(Lang lang) : before_(Language()) { SetLanguage(lang); }
  ~LanguageScope() { SetLanguage(before_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Lang before_;
};

// `pattern` with each placeholder {1} to {9} replaced by that argument (1-based); a placeholder
// with no argument, and any other brace, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// The text `id` in the current language, filled with `args`.
std::string Say(Text id, std::initializer_list<std::string_view> args = {});

}  // namespace check
