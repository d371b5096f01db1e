// The application title, taken from the executable's path.
#pragma once

#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace platform {

// The file name after the last '\', cut before its first '.', with every character after the
// first lower-cased by rules.lower: "C:\Tools\SAVERPLAN.EXE" gives "Saverplan". Both searches
// pass over second bytes.
std::string ApplicationTitle(const TextRules& rules, std::string_view modulePath);

}  // namespace platform
