// Why the editor's document refuses to open a file or to make an edit. The window turns a failure
// into a sentence of the catalogue (DocumentTexts.h); the kinds themselves are for code.
#pragma once

#include <cstddef>
#include <string>

namespace edit {

enum class Refusal : unsigned char {
  InvalidUtf8,         // a file with a UTF-8 byte-order mark holds bytes that are no UTF-8
  InvalidUtf16,        // a UTF-16 file ends in half a character or holds a lone surrogate
  LineNotInCodePage,   // a line of a UTF-8 or UTF-16 file has a character the code page lacks
  EmptyPath,           // an entry with no screen-saver file
  PathHasLineBreak,    // a CR or LF in the file name would split the line
  PathHasZeroByte,     // a zero byte in the file name would end the text SaverPlan reads
  PathEndsInLeadByte,  // half a double-byte character would swallow the comma behind it
  NotADay,             // a key that names no day of a leap year
  PathNotInCodePage,   // neither the path nor its short name has a form in the code page
};

struct Failure {
  Refusal refusal;
  std::size_t line = 0;  // 1-based, for the failures of opening; 0 otherwise
  std::string text;      // the line, the file name or the key, in UTF-8 for the window
};

}  // namespace edit
