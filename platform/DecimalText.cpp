#include "platform/DecimalText.h"

namespace platform {

std::string DecimalText(std::uint32_t value, std::size_t minDigits) {
  char reversed[10];  // 4294967295 has ten digits
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::string text(minDigits > count ? minDigits - count : 0, '0');
  while (count > 0) text += reversed[--count];
  return text;
}

}  // namespace platform
