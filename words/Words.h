// The wording both programs share: the language a text is said in, the typed arguments of a
// catalogue text, the one formatter that fills its placeholders, and the catalogue of one part
// (the shared rows here, each program's own in its folder) as a template over that part's ids, so
// that one Say serves every part. A plain C++ table rather than string resources: the code that
// makes the texts is portable and runs natively in the tests and fuzzers. Machine-read words (JSON
// keys, problem kinds, file names and values) stay outside it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace words {

enum class Lang : unsigned char { En, Ja };

// "en" or "ja", as JSON and HTML name the language.
const char* LanguageCode(Lang lang);

// One argument of a catalogue text, kept as it was given until it is written: UTF-8 text, ANSI
// text (converted as it is written), a number (written in decimal, no temporary string), or markup
// already in a writer's format (a <code> element on the page, say). It only refers to what it was
// given: make it where the text is said, as the arguments of Say are.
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

// A number in decimal, appended to `out`.
void AppendNumber(std::string& out, std::int64_t number);
void AppendNumber(std::string& out, std::uint64_t number);

// `arg` as plain text (UTF-8), appended to `out`: a number in decimal, ANSI text converted, text
// and markup as they stand.
void AppendArg(std::string& out, const Arg& arg);

// The one scan for placeholders: walks `pattern`, giving each run of its own words to `words`
// and each placeholder {1} to {9} that has an argument to `arg` (1-based); a placeholder with no
// argument, and any other brace, stays among the words.
template <class Words, class Put>
void ForEachPart(std::string_view pattern, std::span<const Arg> args, Words words, Put arg) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
    if (pattern[i] != '{' || pattern[i + 1] < '1' || pattern[i + 1] > '9' || pattern[i + 2] != '}')
      continue;
    const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
    if (n >= args.size()) continue;
    words(pattern.substr(plain, i - plain));
    arg(args[n]);
    i += 2;
    plain = i + 1;
  }
  words(pattern.substr(plain));
}

// `pattern` with each placeholder filled by its argument, as plain text.
std::string Fill(std::string_view pattern, std::span<const Arg> args);
inline std::string Fill(std::string_view pattern, std::initializer_list<Arg> args) {
  return Fill(pattern, std::span<const Arg>(args.begin(), args.size()));
}

// The catalogue of one part: the texts of `Id`'s rows (SP_TEXT(id, English, Japanese)) in one
// language, in the order of Id. Texts is defined by the part's own .cpp, which alone holds its
// arrays, so a program carries the rows of the parts it says and no others.
template <class Id>
struct Catalogue {
  static constexpr std::size_t kCount = static_cast<std::size_t>(Id::Count);
  static const char* const* Texts(Lang lang);
  static const char* TextOf(Lang lang, Id id) { return Texts(lang)[static_cast<std::size_t>(id)]; }
};

// The text `id` of its part in `lang`, filled with `args`, as plain text (UTF-8). Views write
// texts through their program's writers, which escape them for their format; this is for texts
// kept as data and for plain text.
template <class Id>
std::string Say(Lang lang, Id id, std::initializer_list<Arg> args = {}) {
  return Fill(Catalogue<Id>::TextOf(lang, id), args);
}
template <class Id>
std::string Say(Lang lang, Id id, std::span<const Arg> args) {
  return Fill(Catalogue<Id>::TextOf(lang, id), args);
}

}  // namespace words
