// ANSI text: bytes in the system's code page, where a lead byte and the byte after it form one
// character. These helpers are pure; the system's rules come in as data (TextRules).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WorkCount.h"

namespace platform {

// The lead bytes of the ANSI code page; empty for a single-byte code page.
class LeadByteSet {
 public:
  void AddRange(unsigned char first, unsigned char last);
  // Each byte asked about is one step of the scan that asks (counted for the tests of its growth).
  bool Contains(unsigned char byte) const {
    CountWork();
    return bits_[byte];
  }
  bool Empty() const { return empty_; }

 private:
  std::array<bool, 256> bits_{};
  bool empty_ = true;
};

// Code page 932 (Japanese): 0x81-0x9F and 0xE0-0xFC.
LeadByteSet CodePage932LeadBytes();

// Changes the letter case of `size` bytes in place; the length never changes (CharUpperBuffA and
// CharLowerBuffA on Windows).
using CaseFn = void (*)(char* text, std::size_t size);

// Change a-z or A-Z only: the rule of the ASCII range, for tests and tools.
void AsciiUpper(char* text, std::size_t size);
void AsciiLower(char* text, std::size_t size);

// Converts ANSI text to UTF-8 for texts a person reads (MultiByteToWideChar on Windows).
using ToUtf8Fn = std::string (*)(std::string_view ansi);

// Converts UTF-8 text to the ANSI code page; none when a character has no form there
// (WideCharToMultiByte with WC_NO_BEST_FIT_CHARS and its used-default flag on Windows).
using FromUtf8Fn = std::optional<std::string> (*)(std::string_view utf8);

// Each byte as the character of the same code (ISO 8859-1): always valid UTF-8, for tests and
// tools.
std::string Latin1ToUtf8(std::string_view ansi);

// The way back: UTF-8 of characters up to U+00FF as one byte each; none for any other character
// (or text that is no UTF-8), as a conversion refuses what its code page lacks. For tests and
// tools.
std::optional<std::string> Latin1FromUtf8(std::string_view utf8);

// What the text logic needs from the system.
struct TextRules {
  LeadByteSet leadBytes;
  CaseFn upper = AsciiUpper;
  CaseFn lower = AsciiLower;
  ToUtf8Fn toUtf8 = Latin1ToUtf8;
};

// A byte from 1 to 32: space, tab and the other control characters.
constexpr bool IsBlank(unsigned char byte) {
  return byte >= 1 && byte <= 32;
}

// Bytes of the character that starts at `pos`: 2 for a lead byte that has a byte after it, else 1.
inline std::size_t CharSize(const LeadByteSet& leads, std::string_view text, std::size_t pos) {
  return leads.Contains(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// True when text[pos] is the second byte of a double-byte character: the lead bytes directly
// before it form a run of odd length. The first byte is never one.
bool IsSecondByte(const LeadByteSet& leads, std::string_view text, std::size_t pos);

// Position of the last byte of `delimiters` in `text` that is no second byte; npos when none.
std::size_t LastDelimiter(const LeadByteSet& leads, std::string_view text,
                          std::string_view delimiters);

// `text` without the blanks at both ends.
std::string_view Trim(std::string_view text);

}  // namespace platform
