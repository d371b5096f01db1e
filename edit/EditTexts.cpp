#include "edit/EditTexts.h"

namespace {

using Rows = words::Catalogue<edit::EditText>;

// Plain constant arrays: nothing is built at start-up.
constexpr const char* kEnglish[Rows::kCount] = {
#define SP_TEXT(id, en, ja) en,
#include "edit/EditTextCatalogue.h"
#undef SP_TEXT
};

constexpr const char* kJapanese[Rows::kCount] = {
#define SP_TEXT(id, en, ja) ja,
#include "edit/EditTextCatalogue.h"
#undef SP_TEXT
};

}  // namespace

template <>
const char* const* Rows::Texts(words::Lang lang) {
  return lang == words::Lang::Ja ? kJapanese : kEnglish;
}
