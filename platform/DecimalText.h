// Numbers written as decimal text, without the C library's printf family.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// `value` in decimal digits, zero-padded on the left to at least `minDigits` digits; always at
// least one digit. DecimalText(4, 2) is "04", as printf's "%.2u" writes it.
std::string DecimalText(std::uint32_t value, std::size_t minDigits = 1);

}  // namespace platform
