#include "words/Texts.h"

#include <cstdint>

namespace words {

namespace {

// Plain constant arrays: nothing is built at start-up.
constexpr const char* kEnglish[Catalogue<Text>::kCount] = {
#define SP_TEXT(id, en, ja) en,
#include "words/TextCatalogue.h"
#undef SP_TEXT
};

constexpr const char* kJapanese[Catalogue<Text>::kCount] = {
#define SP_TEXT(id, en, ja) ja,
#include "words/TextCatalogue.h"
#undef SP_TEXT
};

}  // namespace

template <>
const char* const* Catalogue<Text>::Texts(Lang lang) {
  return lang == Lang::Ja ? kJapanese : kEnglish;
}

std::string CodeReason(Lang lang, long code, std::string_view systemText) {
  if (code == 0 && systemText.empty()) return {};
  std::string text = "0x00000000";
  std::size_t i = text.size();
  for (auto value = static_cast<std::uint32_t>(code); value != 0; value >>= 4)
    text[--i] = "0123456789ABCDEF"[value & 0xF];
  text += ": ";
  text += systemText.empty() ? Say(lang, Text::NoSystemText) : std::string(systemText);
  return text;
}

}  // namespace words
