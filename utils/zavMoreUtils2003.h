// Making one schedule entry the current user's screen-saver settings. zavMoreUtils2003 is the
// module's established name, kept on purpose (see Names in README.md), and so are its routines'
// capitalised parameter names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/System.h"

namespace utils {

// The file name as "SCRNSAVE.EXE" is written: unchanged when its base name (the part after the
// last '\' or ':', up to its last '.') is at most 8 bytes, else the system's short form of the
// whole name. When the system gives no short form, FileName itself.
std::string ShortScreenSaverPath(platform::System& system, std::string_view FileName);

// Writes "SCRNSAVE.EXE" and "ScreenSaverIsSecure" to HKCU "Control Panel\Desktop", then sets the
// time-out (stored) and the on/off state (stored and broadcast), in that order. A refused write
// raises ERegistryException and nothing after it happens. The established argument order differs
// from the entry's fields (FileName, Timeout, Active, Secure); Secure and Timeout both take
// numbers, so a swap compiles: pass each by its field's name.
void SetScreenSaver(platform::System& system, std::string_view FileName, std::uint8_t Secure,
                    std::int32_t Timeout, std::uint8_t Active);

}  // namespace utils
