#include "app/Numbers.h"

#include "platform/WorkCount.h"

namespace app {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::int32_t NumberOrDefault(std::string_view Text, std::int32_t Default) {
  std::size_t pos = 0;
  while (pos < Text.size() && Text[pos] == ' ') ++pos;  // spaces only: a tab is no number
  bool negative = false;
  if (pos < Text.size() && (Text[pos] == '-' || Text[pos] == '+')) negative = Text[pos++] == '-';

  std::string_view digits = Text.substr(pos);
  // '$' and a bare 'x' mark hexadecimal as "0x" does: existing schedule files rely on $258.
  const bool hex = digits.starts_with('$') || digits.starts_with('x') || digits.starts_with('X') ||
                   digits.starts_with("0x") || digits.starts_with("0X");
  if (hex) digits.remove_prefix(digits.front() == '0' ? 2 : 1);
  if (digits.empty()) return Default;

  // Leading zeros never count, so the limit is checked as each digit comes in.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  const unsigned base = hex ? 16 : 10;
  std::uint64_t value = 0;
  for (char c : digits) {
    platform::CountWork();
    const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return Default;
    value = value * base + static_cast<unsigned>(digit);
    if (value > limit) return Default;
  }
  // Hexadecimal digits give the 32 bits as they stand; a minus negates in two's complement.
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

bool FlagFromText(std::string_view Text) {
  return NumberOrDefault(Text, 0) != 0;
}

std::int32_t TimeoutFromItem(std::string_view item) {
  return NumberOrDefault(item, 3000);
}

std::uint8_t ByteFromItem(std::string_view item) {
  return static_cast<std::uint8_t>(NumberOrDefault(item, 0));  // the low 8 bits
}

}  // namespace app
