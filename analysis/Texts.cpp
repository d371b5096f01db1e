#include "analysis/Texts.h"

#include "analysis/Writer.h"

namespace analysis {

namespace {

// Plain constant arrays: nothing is built at start-up.
constexpr const char* kEnglish[kTextCount] = {
#define SP_TEXT(id, en, ja) en,
#include "analysis/TextCatalogue.h"
#include "check/CheckTextCatalogue.h"
#include "edit/EditTextCatalogue.h"
#undef SP_TEXT
};

constexpr const char* kJapanese[kTextCount] = {
#define SP_TEXT(id, en, ja) ja,
#include "analysis/TextCatalogue.h"
#include "check/CheckTextCatalogue.h"
#include "edit/EditTextCatalogue.h"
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

std::string Fill(std::string_view pattern, std::initializer_list<Arg> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  Writer(out, Format::Text).Fill(pattern, args);
  return out;
}

std::string Say(Text id, std::initializer_list<Arg> args) {
  return Fill(TextsOf(current)[static_cast<std::size_t>(id)], args);
}

}  // namespace analysis
