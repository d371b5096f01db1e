// The text of the error box.
#pragma once

#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace platform {

// The message with one '.' appended when it is not empty and its last character is greater than
// '.' by unsigned byte; a double-byte last character counts by its lead byte, so it always gets
// one. A message ending in '.', ' ', '!', ')' or ',' stays as it is.
std::string WithFullStop(const LeadByteSet& leads, std::string_view message);

}  // namespace platform
