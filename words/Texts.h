// The shared part of the catalogue: the rows both programs say (words/TextCatalogue.h), by id.
#pragma once

#include "words/Words.h"

namespace words {

enum class Text : unsigned short {
#define SP_TEXT(id, en, ja) id,
#include "words/TextCatalogue.h"
#undef SP_TEXT
  Count
};

template <>
const char* const* Catalogue<Text>::Texts(Lang lang);

// A code the system gave for a failure, as one reason: the code in hex and the system's text for
// it, "0x80070005: Access is denied", or a word for its having none. Empty for 0 with no text: no
// failure was told (a task not asked about, say).
std::string CodeReason(Lang lang, long code, std::string_view systemText);

}  // namespace words
