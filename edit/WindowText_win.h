// The texts of SaverPlanEdit's window in UTF-16: the catalogue's (analysis/TextCatalogue.h) in the
// user's language, and UTF-8 made wide.
#pragma once

#include <initializer_list>
#include <string>

#include "analysis/Texts.h"
#include "platform/System_win.h"

namespace edit {

inline std::wstring W(const std::string& utf8) {
  return platform::Utf8ToWide(utf8);
}
inline std::wstring T(check::Text id, std::initializer_list<check::Arg> args = {}) {
  return W(check::Say(id, args));
}

}  // namespace edit
