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

// An entry's items as the job keeps them (EntryTest in app/Unit1.h), for every program that shows
// them: the time-out in seconds, 3000 when it is no number; on/off and secure as the low 8 bits of
// their number, 0 when it is none.
std::int32_t TimeoutFromItem(std::string_view item);
std::uint8_t ByteFromItem(std::string_view item);

}  // namespace app
