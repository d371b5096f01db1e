#include "check/Wrap.h"

#include <algorithm>
#include <vector>

namespace check {

namespace {

// One character of a line: where its bytes start, how many there are, its columns on a console.
struct Glyph {
  std::size_t at;
  std::size_t bytes;
  std::size_t columns;
  char32_t code;
};

// The characters of `line`. A byte that starts no valid UTF-8 sequence is one character of one
// column, so no sequence is ever cut and bad bytes still move on.
std::vector<Glyph> GlyphsOf(std::string_view line) {
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                         : lead >= 0xE0                ? 3
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                                                       : 0;
    char32_t code = length == 1   ? lead
                    : length == 2 ? lead & 0x1Fu
                    : length == 3 ? lead & 0x0Fu
                                  : lead & 0x07u;
    if (length == 0 || i + length > line.size()) length = 0;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(line[i + k]);
      if ((next & 0xC0) != 0x80) {
        length = 0;
        break;
      }
      code = (code << 6) | (next & 0x3Fu);
    }
    if (length == 0) {
      glyphs.push_back({i, 1, 1, lead});
      ++i;
      continue;
    }
    glyphs.push_back({i, length, ColumnsOf(code), code});
    i += length;
  }
  return glyphs;
}

}  // namespace

std::size_t ColumnsOfText(std::string_view utf8) {
  std::size_t columns = 0;
  for (const Glyph& glyph : GlyphsOf(utf8)) columns += glyph.columns;
  return columns;
}

namespace {

std::size_t LeadingBlanks(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// `line` (no line end) in pieces of at most `room` columns, joined by `end` and the
// continuation's indentation.
void AppendWrapped(std::string& out, std::string_view line, std::string_view end,
                   std::size_t room) {
  const std::vector<Glyph> glyphs = GlyphsOf(line);
  std::size_t total = 0;
  for (const Glyph& glyph : glyphs) total += glyph.columns;
  if (total <= room) {
    out += line;
    return;
  }
  const std::size_t indent = LeadingBlanks(line);
  // Half the room at most, so that a deeply indented line still has room to go on.
  const std::size_t continuation = std::min(indent + 2, room / 2);
  std::size_t first = indent;  // the glyph the current row's text starts with
  std::size_t column = indent;
  out.append(line.substr(0, indent));
  while (first < glyphs.size()) {
    // The glyphs [first, fit) fit the row.
    std::size_t fit = first;
    std::size_t used = column;
    while (fit < glyphs.size() && used + glyphs[fit].columns <= room) used += glyphs[fit++].columns;
    if (fit == glyphs.size()) {
      out.append(line.substr(glyphs[first].at));
      return;
    }
    // The last break that fits: before a blank, or between two wide glyphs; else after a '\'.
    std::size_t cut = first;
    for (std::size_t g = first + 1; g <= fit; ++g) {
      const bool blank = glyphs[g].code == ' ' && glyphs[g - 1].code != ' ';
      const bool wide = glyphs[g].columns == 2 && glyphs[g - 1].columns == 2;
      if (blank || wide) cut = g;
    }
    std::size_t from = first + 1;  // where a '\\' may end the row
    if (cut > first) {
      // The word after the break is too long for any row: it breaks anyway, so begin it here.
      std::size_t next = cut;
      while (next < glyphs.size() && glyphs[next].code == ' ') ++next;
      std::size_t word = 0;
      for (std::size_t g = next; g < glyphs.size() && glyphs[g].code != ' '; ++g)
        word += glyphs[g].columns;
      from = word > room - continuation ? next + 1 : fit + 1;
    }
    for (std::size_t g = from; g <= fit; ++g)
      if (glyphs[g - 1].code == '\\') cut = g;
    // No break in the row: cut where the room ends, and move on by one glyph at least.
    if (cut == first) cut = std::max(fit, first + 1);
    out.append(line.substr(glyphs[first].at,
                           glyphs[cut - 1].at + glyphs[cut - 1].bytes - glyphs[first].at));
    first = cut;
    while (first < glyphs.size() && glyphs[first].code == ' ') ++first;
    if (first == glyphs.size()) return;
    out += end;
    out.append(continuation, ' ');
    column = continuation;
  }
}

}  // namespace

std::size_t ColumnsOf(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

std::string WrapForConsole(std::string_view utf8, std::size_t width) {
  if (width < 2) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 16);
  for (std::size_t start = 0; start < utf8.size();) {
    const std::size_t newline = utf8.find('\n', start);
    const std::size_t stop = newline == std::string_view::npos ? utf8.size() : newline;
    // A CR before the LF belongs to the line end, not to the line's columns.
    const std::size_t textEnd = stop > start && utf8[stop - 1] == '\r' ? stop - 1 : stop;
    const std::string_view end = newline == std::string_view::npos ? std::string_view("\n")
                                 : textEnd < stop                  ? std::string_view("\r\n")
                                                                   : std::string_view("\n");
    AppendWrapped(out, utf8.substr(start, textEnd - start), end, width - 1);
    out.append(
        utf8.substr(textEnd, (newline == std::string_view::npos ? stop : stop + 1) - textEnd));
    start = newline == std::string_view::npos ? utf8.size() : newline + 1;
  }
  return out;
}

}  // namespace check
