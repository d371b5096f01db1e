// Telling a schedule saved in a Unicode form from ANSI text, by the bytes alone. SaverPlanCheck
// tells such a file as a problem; SaverPlanEdit opens it decoded. One rule for both, so the two
// never disagree on which files are not ANSI.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiText.h"

namespace platform {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `text[i]`: 1 for ASCII, 2 to 4 for a well-formed
// multi-byte sequence (no overlong form, no surrogate, nothing past U+10FFFF), 0 when it is none.
std::size_t Utf8Length(std::string_view text, std::size_t i);

// Whether text that is also valid UTF-8 still reads as text of a double-byte code page: every
// lead byte has a trail byte behind it (0x40 and up, not 0x7F), and no other byte from 0x80
// stands alone. UTF-8's continuation bytes rarely pass this; text typed in the code page does.
bool PlausibleDoubleByteText(const LeadByteSet& leads, std::string_view text);

// Whether the text is UTF-8: it begins with a byte-order mark, or it is valid UTF-8 with
// characters beyond ASCII that does not read as text of the double-byte code page. Valid UTF-8
// with a sequence of three bytes (kana, kanji, full-width forms) counts as UTF-8 even there: text
// typed in code page 932 is almost never valid UTF-8, where Japanese saved as UTF-8 often passes
// for its lead and trail bytes.
bool ReadsAsUtf8(const LeadByteSet& leads, std::string_view text);

// Saved as UTF-16: the zero byte of its first character (after any byte-order mark) ends the
// text, so the reader keeps at most a mark and one byte. `kept` is the text up to the first zero
// byte, `givenSize` the size of the whole file. The bytes FF FE before 8-bit text with no zero
// byte there are no such file: the text reads on, and they are an odd first line like any other.
bool ReadsAsUtf16(std::string_view kept, std::size_t givenSize);

// Saved as UTF-8 without a byte-order mark: `kept` (the text the reader keeps) reads as UTF-8
// (ReadsAsUtf8), with multi-byte sequences that are not all curly quotes. The lines that hold such
// sequences (1-based), and the first of them; none when the text is not such a file.
struct Utf8Lines {
  std::vector<std::size_t> lines;
  std::string_view first;
};
Utf8Lines FindUtf8Lines(const LeadByteSet& leads, std::string_view kept);

// UTF-16 bytes (no byte-order mark) as UTF-8. When they end in half a code unit or hold a lone
// surrogate, `valid` is false and `utf8` holds what came before the fault.
struct Utf16Decoded {
  std::string utf8;
  bool valid = true;
};
Utf16Decoded Utf16ToUtf8(std::string_view bytes, bool bigEndian);

}  // namespace platform
