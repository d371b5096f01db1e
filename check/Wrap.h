// The report's long lines wrapped to a console window's width. Portable: the width is an input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace check {

// The columns a console gives the code point `c`: 2 for East Asian wide characters (CJK
// ideographs, kana, Hangul, full-width forms), 1 for any other.
std::size_t ColumnsOf(char32_t c);

// The columns a console gives the UTF-8 text `utf8` (one line): ColumnsOf each character, one for
// each byte that starts no valid sequence.
std::size_t ColumnsOfText(std::string_view utf8);

// `utf8` with every line of `width` columns or more broken into pieces shorter than `width`: a
// console moves to its next row once it writes a row's last column, so a line that filled the row
// would be followed by an empty row. A line breaks at its last blank that fits, or between two wide
// characters (Japanese has no blanks); a word longer than the room breaks after a '\' where it can
// (a long path), else where the room ends, never inside a UTF-8 sequence. The continuation is
// indented two columns beyond the line's own leading blanks, and ends as the line did ("\n" or
// "\r\n"). Lines shorter than `width` are untouched; a `width` below 2 (unknown) wraps nothing.
std::string WrapForConsole(std::string_view utf8, std::size_t width);

}  // namespace check
