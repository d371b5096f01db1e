#pragma once

#include <string>
#include <string_view>

#include "platform/AnsiText.h"

namespace app {

// The folder of `path`: up to and including its last '\' or ':' that is no second byte (a folder
// ending in a character whose second byte is 0x5C keeps that character); empty when it has none.
std::string FolderOf(const platform::LeadByteSet& leads, std::string_view path);

// The executable's folder (FolderOf), then "Schedule.txt".
std::string SchedulePath(const platform::LeadByteSet& leads, std::string_view modulePath);

}  // namespace app
