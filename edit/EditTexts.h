// SaverPlanEdit's part of the catalogue (edit/EditTextCatalogue.h), by id. Its arrays are
// compiled into SaverPlanEdit alone.
#pragma once

#include "words/Words.h"

namespace edit {

enum class EditText : unsigned short {
#define SP_TEXT(id, en, ja) id,
#include "edit/EditTextCatalogue.h"
#undef SP_TEXT
  Count
};

}  // namespace edit

template <>
const char* const* words::Catalogue<edit::EditText>::Texts(words::Lang lang);
