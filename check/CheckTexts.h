// SaverPlanCheck's part of the catalogue (check/CheckTextCatalogue.h), by id. Its arrays are
// compiled into SaverPlanCheck alone.
#pragma once

#include "words/Words.h"

namespace check {

enum class CheckText : unsigned short {
#define SP_TEXT(id, en, ja) id,
#include "check/CheckTextCatalogue.h"
#undef SP_TEXT
  Count
};

}  // namespace check

template <>
const char* const* words::Catalogue<check::CheckText>::Texts(words::Lang lang);
