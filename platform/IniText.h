// Cutting INI-style text into lines and telling their kinds. Pure byte rules: CR, LF and CR LF end
// a line; kinds are told on the trimmed line, so they hold in any ANSI code page.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/AnsiText.h"

namespace platform {

// Hands out the lines of a text one by one, without their line breaks.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next line, or false at the end of the text.
  bool Next(std::string_view& line);

  // Where the next line begins.
  std::size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t nextLf_ = 0;  // the first LF at or after pos_, or the text's size when none
  bool done_ = false;
};

enum class LineKind { Empty, Comment, Header, Entry, Bare };

// The kind of a trimmed line. Order matters: a ';' line is a comment even when it ends in ']',
// and "[a=b]" is a header, not an entry.
LineKind KindOf(std::string_view trimmed);

// The trimmed name between the brackets of a header line.
std::string_view HeaderName(std::string_view trimmed);

// The trimmed name and value of an entry line, split at its first '='.
struct NameValue {
  std::string_view name;
  std::string_view value;
};
NameValue SplitEntry(std::string_view trimmed);

// One line as the reader sees it.
struct IniLine {
  std::size_t number;        // 1-based
  std::size_t start;         // where the line begins in the text
  std::size_t next;          // where the line after it begins (the text's size after the last)
  std::string_view text;     // the line without its line break
  std::string_view trimmed;  // the line without blanks at its ends
  LineKind kind;
  std::string_view end;  // its line break as written: CR LF, CR, LF, or empty at the text's end
};

// Calls visit(const IniLine&) for each line of `text` in order. The reader's own walk, shared with
// SaverPlanCheck so that both see the same lines.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  LineReader lines(text);
  std::string_view line;
  std::size_t number = 0;
  std::size_t start = 0;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    const std::size_t next = lines.Position();
    const std::size_t broken = start + line.size();
    visit(IniLine{++number, start, next, line, trimmed, KindOf(trimmed),
                  text.substr(broken, next - broken)});
    start = lines.Position();
  }
}

}  // namespace platform
