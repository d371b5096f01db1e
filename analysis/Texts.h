// Every text SaverPlanCheck shows a person, in English and Japanese, kept in one table
// (analysis/TextCatalogue.h) and filled by one formatter. A plain C++ table rather than string
// resources: the code that makes the texts is portable and runs natively in the tests and fuzzers.
// Machine-read words (JSON keys, problem kinds, file names and values) stay outside it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace analysis {

enum class Lang : unsigned char { En, Ja };

enum class Text : unsigned short {
#define SP_TEXT(id, en, ja) id,
#include "analysis/TextCatalogue.h"
#include "check/CheckTextCatalogue.h"
#include "edit/EditTextCatalogue.h"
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

// One argument of a catalogue text, kept as it was given until a writer writes it: UTF-8 text,
// ANSI text (converted as it is written), a number (written in decimal, no temporary string), or
// markup already in the writer's format (a <code> element on the page, say). It only refers to
// what it was given: make it where the text is said, as the arguments of Say are.
class Arg {
 public:
  enum class Kind : unsigned char { Utf8, Ansi, Signed, Unsigned, Markup };

  Arg(std::string_view utf8) : text_(utf8), kind_(Kind::Utf8) {}
  Arg(const std::string& utf8) : Arg(std::string_view(utf8)) {}
  Arg(const char* utf8) : Arg(std::string_view(utf8)) {}
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) Arg(T number) : signed_(number), kind_(Kind::Signed) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Arg(T number)
      : unsigned_(number), kind_(Kind::Unsigned) {}

  static Arg Ansi(std::string_view ansi, platform::ToUtf8Fn toUtf8) {
    Arg arg(ansi);
    arg.kind_ = Kind::Ansi;
    arg.toUtf8_ = toUtf8;
    return arg;
  }
  static Arg Markup(std::string_view markup) {
    Arg arg(markup);
    arg.kind_ = Kind::Markup;
    return arg;
  }

  Kind kind() const { return kind_; }
  // Each for its kind only: text for Utf8, Ansi and Markup, toUtf8 for Ansi, the numbers for
  // theirs.
  std::string_view text() const { return text_; }
  platform::ToUtf8Fn toUtf8() const { return toUtf8_; }
  std::int64_t signedNumber() const { return signed_; }
  std::uint64_t unsignedNumber() const { return unsigned_; }

 private:
  // Small, since every argument of every text is made where it is said: only what its kind reads
  // is set.
  union {
    std::string_view text_;
    std::int64_t signed_;
    std::uint64_t unsigned_;
  };
  platform::ToUtf8Fn toUtf8_ = nullptr;
  Kind kind_;
};

// `pattern` with each placeholder {1} to {9} replaced by that argument (1-based); a placeholder
// with no argument, and any other brace, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<Arg> args);

// The text `id` in the current language, filled with `args`, as plain text. Views write texts
// through a Writer (analysis/Writer.h), which escapes them for its format; this is for texts kept
// as data (a problem's message and fix, the reasons).
std::string Say(Text id, std::initializer_list<Arg> args = {});

}  // namespace analysis
