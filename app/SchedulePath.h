#pragma once

#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace app {

// The executable's folder, up to and including its last '\' or ':' that is no second byte, then
// "Schedule.txt". A folder ending in a character whose second byte is 0x5C keeps that character.
std::string SchedulePath(const platform::LeadByteSet& leads, std::string_view modulePath);

}  // namespace app
