#include "platform/AnsiText.h"

namespace platform {

void LeadByteSet::AddRange(unsigned char first, unsigned char last) {
  for (unsigned byte = first; byte <= last; ++byte) {
    bits_[byte] = true;
    empty_ = false;
  }
}

LeadByteSet CodePage932LeadBytes() {
  LeadByteSet leads;
  leads.AddRange(0x81, 0x9F);
  leads.AddRange(0xE0, 0xFC);
  return leads;
}

void AsciiUpper(char* text, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

void AsciiLower(char* text, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
}

bool IsSecondByte(const LeadByteSet& leads, std::string_view text, std::size_t pos) {
  std::size_t run = 0;
  while (run < pos && leads.Contains(static_cast<unsigned char>(text[pos - run - 1]))) ++run;
  return run % 2 == 1;
}

std::size_t LastDelimiter(const LeadByteSet& leads, std::string_view text,
                          std::string_view delimiters) {
  // Walking forward character by character finds the same character starts as counting lead-byte
  // runs backwards, and stays linear however long a run of lead bytes is.
  std::size_t found = std::string_view::npos;
  for (std::size_t pos = 0; pos < text.size(); pos += CharSize(leads, text, pos))
    if (delimiters.find(text[pos]) != std::string_view::npos) found = pos;
  return found;
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  CountWork(1 + begin +
            (text.size() - end));  // the blanks passed over, and the byte that ended them
  return text.substr(begin, end - begin);
}

std::string Latin1ToUtf8(std::string_view ansi) {
  std::string utf8;
  utf8.reserve(ansi.size());
  for (const char c : ansi) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::optional<std::string> Latin1FromUtf8(std::string_view utf8) {
  std::string ansi;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      ansi += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      ansi += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      return std::nullopt;
    }
  }
  return ansi;
}

}  // namespace platform
