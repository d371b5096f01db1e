// Reading numbers from schedule text. Conversions never fail: a text that is not a number gives
// the caller's default. The capitalised parameter names are the established declarations' own.
#pragma once

#include <cstdint>
#include <string_view>

namespace app {

// The 32-bit signed number that the whole of Text writes: leading spaces, one optional sign, then
// decimal digits, or hexadecimal digits behind "$", "x", "X", "0x" or "0X". Default otherwise,
// and also when the value does not fit in 32 bits (no wrap-around).
std::int32_t NumberOrDefault(std::string_view Text, std::int32_t Default);

// On exactly when NumberOrDefault(Text, 0) is not 0; an empty text is off.
bool FlagFromText(std::string_view Text);

}  // namespace app
