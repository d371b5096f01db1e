#include "platform/TextEncoding.h"

#include "platform/IniText.h"

namespace platform {

std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto b = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  const unsigned c = b(0);
  const auto tail = [&](std::size_t k) { return (b(k) & 0xC0) == 0x80; };
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!tail(1) || !tail(2) || (c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F)) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!tail(1) || !tail(2) || !tail(3) || (c == 0xF0 && b(1) < 0x90) ||
        (c == 0xF4 && b(1) > 0x8F))
      return 0;
    return 4;
  }
  return 0;
}

bool PlausibleDoubleByteText(const LeadByteSet& leads, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) continue;
    if (!leads.Contains(c)) return false;
    if (i + 1 >= text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (trail < 0x40 || trail == 0x7F) return false;
  }
  return true;
}

bool ReadsAsUtf8(const LeadByteSet& leads, std::string_view text) {
  if (text.starts_with(kUtf8Mark)) return true;
  bool beyondAscii = false;
  bool threeBytes = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Length(text, i);
    if (!length) return false;
    beyondAscii = beyondAscii || length > 1;
    threeBytes = threeBytes || length > 2;
    i += length;
  }
  if (!beyondAscii) return false;
  return leads.Empty() || threeBytes || !PlausibleDoubleByteText(leads, text);
}

bool ReadsAsUtf16(std::string_view kept, std::size_t givenSize) {
  if (givenSize < 2 || givenSize <= kept.size()) return false;
  if (kept.starts_with("\xFF\xFE") || kept.starts_with("\xFE\xFF")) kept.remove_prefix(2);
  return kept.size() < 2;
}

Utf8Lines FindUtf8Lines(const LeadByteSet& leads, std::string_view kept) {
  Utf8Lines found;
  if (kept.starts_with(kUtf8Mark) || !ReadsAsUtf8(leads, kept)) return found;
  ForEachLine(kept, [&](const IniLine& line) {
    bool wide = false;
    for (std::size_t i = 0; i < line.text.size();) {
      const std::size_t length = Utf8Length(line.text, i);
      const std::string_view sequence = line.text.substr(i, length);
      if (length > 1 && sequence != "\xE2\x80\x9C" && sequence != "\xE2\x80\x9D") wide = true;
      i += length;
    }
    if (wide) {
      if (found.lines.empty()) found.first = line.text;
      found.lines.push_back(line.number);
    }
  });
  return found;
}

Utf16Decoded Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  Utf16Decoded out;
  out.utf8.reserve(bytes.size() + bytes.size() / 2);
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (unsigned{a} << 8 | b) : (unsigned{b} << 8 | a);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    unsigned code = unit(i);
    if (code >= 0xDC00 && code <= 0xDFFF) break;  // a low surrogate with no high one before it
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 3 >= bytes.size()) break;
      const unsigned low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) break;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    std::string& u = out.utf8;
    if (code < 0x80) {
      u += static_cast<char>(code);
    } else if (code < 0x800) {
      u += static_cast<char>(0xC0 | code >> 6);
      u += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      u += static_cast<char>(0xE0 | code >> 12);
      u += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      u += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      u += static_cast<char>(0xF0 | code >> 18);
      u += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      u += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      u += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  out.valid = i == bytes.size();
  return out;
}

}  // namespace platform
