#include "check/Texts.h"

namespace check {

namespace {

// Plain constant arrays: nothing is built at start-up.
constexpr const char* kEnglish[kTextCount] = {
#define SP_TEXT(id, en, ja) en,
#include "check/TextCatalogue.h"
#undef SP_TEXT
};

constexpr const char* kJapanese[kTextCount] = {
#define SP_TEXT(id, en, ja) ja,
#include "check/TextCatalogue.h"
#undef SP_TEXT
};

Lang current = Lang::En;

}  // namespace

const char* const* TextsOf(Lang lang) {
  return lang == Lang::Ja ? kJapanese : kEnglish;
}

void SetLanguage(Lang lang) {
  current = lang;
}

Lang Language() {
  return current;
}

const char* LanguageCode(Lang lang) {
  return lang == Lang::Ja ? "ja" : "en";
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < args.size()) {
        out += args.begin()[n];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string Say(Text id, std::initializer_list<std::string_view> args) {
  return Fill(TextsOf(current)[static_cast<std::size_t>(id)], args);
}

}  // namespace check
