// The decoders of Unicode text over every code point, against encoders written here from the
// definitions of UTF-8 and UTF-16: the length of a UTF-8 sequence, UTF-16 in both byte orders, and
// the editor's document opening each form, with and without its byte-order mark. What is no text
// (surrogates alone or out of order, overlong forms, values beyond U+10FFFF) is refused.
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "edit/ScheduleDocument.h"

namespace platform {
namespace {

constexpr char32_t kLast = 0x10FFFF;

bool IsSurrogate(char32_t code) {
  return code >= 0xD800 && code <= 0xDFFF;
}

// UTF-8 of a code point by its definition (RFC 3629), appended to `out`; surrogates are encoded
// as their bits, as no decoder must take them.
void AppendUtf8(char32_t code, std::string& out) {
  const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) {
    out += byte(code);
  } else if (code < 0x800) {
    out += byte(0xC0 | code >> 6);
    out += byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += byte(0xE0 | code >> 12);
    out += byte(0x80 | (code >> 6 & 0x3F));
    out += byte(0x80 | (code & 0x3F));
  } else {
    out += byte(0xF0 | code >> 18);
    out += byte(0x80 | (code >> 12 & 0x3F));
    out += byte(0x80 | (code >> 6 & 0x3F));
    out += byte(0x80 | (code & 0x3F));
  }
}
std::string Utf8Of(char32_t code) {
  std::string out;
  AppendUtf8(code, out);
  return out;
}

// The UTF-16 code units of a code point (RFC 2781), appended to `units`; and units as bytes in
// either order.
void AppendUnits(char32_t code, std::vector<std::uint16_t>& units) {
  if (code < 0x10000) {
    units.push_back(static_cast<std::uint16_t>(code));
    return;
  }
  const std::uint32_t v = code - 0x10000;
  units.push_back(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
  units.push_back(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
}
std::string Bytes(const std::vector<std::uint16_t>& units, bool bigEndian) {
  std::string bytes;
  bytes.reserve(2 * units.size());
  for (const std::uint16_t unit : units) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

std::string Hex(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

// The code point whose encoding stands at byte `at` of `utf8`, the encoding of `codes` in order.
char32_t CodeAt(const std::vector<char32_t>& codes, std::size_t at) {
  std::size_t pos = 0;
  for (const char32_t code : codes) {
    pos += Utf8Of(code).size();
    if (pos > at) return code;
  }
  return 0;
}

// Every code point, the surrogates left out, in one text each way: each decoded where the one
// before it ended.
TEST(TextEncoding, EveryCodePointDecodesAsItsEncoding) {
  std::vector<char32_t> codes;
  std::string utf8;
  std::vector<std::uint16_t> units;
  codes.reserve(kLast + 1);
  utf8.reserve(4 * (kLast + 1));
  units.reserve(2 * (kLast + 1));
  for (char32_t code = 0; code <= kLast; ++code) {
    if (IsSurrogate(code)) continue;
    codes.push_back(code);
    AppendUtf8(code, utf8);
    AppendUnits(code, units);
  }
  std::vector<std::string> wrong;  // the first few code points read otherwise
  std::size_t at = 0;
  for (const char32_t code : codes) {
    const std::size_t size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    if (Utf8Length(utf8, at) != size && wrong.size() < 8) wrong.push_back(Hex(code) + " UTF-8");
    at += size;
  }
  for (const bool bigEndian : {false, true}) {
    const Utf16Decoded decoded = Utf16ToUtf8(Bytes(units, bigEndian), bigEndian);
    EXPECT_TRUE(decoded.valid) << (bigEndian ? "BE" : "LE");
    const auto differ =
        std::mismatch(decoded.utf8.begin(), decoded.utf8.end(), utf8.begin(), utf8.end());
    if (differ.first != decoded.utf8.end() || differ.second != utf8.end())
      wrong.push_back(Hex(CodeAt(codes, static_cast<std::size_t>(differ.second - utf8.begin()))) +
                      (bigEndian ? " UTF-16 BE" : " UTF-16 LE"));
  }
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

// A surrogate that is not the first half of a pair followed by its second is refused, with what
// came before it decoded; so is half a unit at the end.
TEST(TextEncoding, LoneAndMisorderedSurrogatesAreRefused) {
  const std::vector<std::uint16_t> before = {'k', '=', 0x65E5};  // "k=日"
  for (char32_t surrogate = 0xD800; surrogate <= 0xDFFF; ++surrogate) {
    const auto unit = static_cast<std::uint16_t>(surrogate);
    const bool high = surrogate < 0xDC00;
    std::vector<std::vector<std::uint16_t>> faults = {
        {unit},       // alone, at the end
        {unit, 'x'},  // followed by no surrogate
        {unit, unit},
    };
    if (high) {
      faults.push_back({unit, 0xD800});  // followed by another first half
      faults.push_back({0xDC00, unit});  // a second half before it
    } else {
      faults.push_back({unit, 0xDBFF});  // a second half before a first
    }
    for (const bool bigEndian : {false, true})
      for (std::vector<std::uint16_t> units : faults) {
        units.insert(units.begin(), before.begin(), before.end());
        const Utf16Decoded decoded = Utf16ToUtf8(Bytes(units, bigEndian), bigEndian);
        EXPECT_FALSE(decoded.valid) << Hex(surrogate);
        EXPECT_EQ(decoded.utf8, "k=\xE6\x97\xA5") << Hex(surrogate);
      }
    // Its bits in UTF-8 are no UTF-8.
    EXPECT_EQ(Utf8Length(Utf8Of(surrogate), 0), 0u) << Hex(surrogate);
  }
  const Utf16Decoded half = Utf16ToUtf8(Bytes(before, false) + "0", false);
  EXPECT_FALSE(half.valid);
  EXPECT_EQ(half.utf8, "k=\xE6\x97\xA5");
}

// Every sequence of a lead byte and continuation bytes is UTF-8 exactly when it is the encoding of
// a code point, so no overlong form, no surrogate and nothing beyond U+10FFFF passes; a lead byte
// without its continuation bytes is none either.
TEST(TextEncoding, EveryLeadAndContinuationSequenceIsUtf8OnlyAsAnEncoding) {
  std::vector<std::string> wrong;
  std::string encoding;
  const auto check = [&](std::string_view sequence, char32_t code) {
    encoding.clear();
    AppendUtf8(code, encoding);
    const bool valid = !IsSurrogate(code) && code <= kLast && encoding == sequence;
    if ((Utf8Length(sequence, 0) == sequence.size()) != valid && wrong.size() < 8)
      wrong.push_back(Hex(code) + " as " + std::to_string(sequence.size()) + " bytes");
    if (Utf8Length(sequence.substr(0, sequence.size() - 1), 0) != 0 && wrong.size() < 8)
      wrong.push_back(Hex(code) + " cut short");
  };
  char bytes[4];
  for (unsigned lead = 0xC0; lead <= 0xFF; ++lead) {
    bytes[0] = static_cast<char>(lead);
    for (unsigned b1 = 0x80; b1 <= 0xBF; ++b1) {
      bytes[1] = static_cast<char>(b1);
      if (lead < 0xE0) {
        check({bytes, 2}, (lead & 0x1F) << 6 | (b1 & 0x3F));
        continue;
      }
      for (unsigned b2 = 0x80; b2 <= 0xBF; ++b2) {
        bytes[2] = static_cast<char>(b2);
        if (lead < 0xF0) {
          check({bytes, 3}, (lead & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F));
          continue;
        }
        if (lead > 0xF7) continue;
        for (unsigned b3 = 0x80; b3 <= 0xBF; ++b3) {
          bytes[3] = static_cast<char>(b3);
          check({bytes, 4},
                (lead & 0x07) << 18 | (b1 & 0x3F) << 12 | (b2 & 0x3F) << 6 | (b3 & 0x3F));
        }
      }
    }
  }
  EXPECT_EQ(wrong, std::vector<std::string>{});
  // Continuation bytes and the bytes that begin no sequence stand for nothing alone.
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
    if (byte < 0xC2 || byte > 0xF4) {
      EXPECT_EQ(Utf8Length(std::string(1, static_cast<char>(byte)) + "\x80\x80\x80", 0), 0u)
          << byte;
    }
}

// The editor's document opens every form of a text beyond ASCII as that text: UTF-16 with its
// mark in either order, or without one where the zero byte of the first character tells the
// order, and UTF-8 with its mark or without. The code points: those at each length's bounds and
// the surrogates', and a spread of the others (the decoders meet every one above).
TEST(TextEncoding, TheDocumentOpensEveryFormOfTheText) {
  std::vector<char32_t> codes;
  for (const char32_t bound :
       {0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFEFFu, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu})
    codes.push_back(bound);
  for (char32_t code = 0x81; code < kLast; code += 61)
    if (!IsSurrogate(code)) codes.push_back(code);
  // Comment lines of 64 characters each; the document's conversion to the code page is left out,
  // so the text it would convert is what it saves.
  std::string utf8;
  std::vector<std::uint16_t> units;
  int inLine = 0;
  for (const char32_t code : codes) {
    if (inLine == 0) {
      utf8 += "; ";
      units.insert(units.end(), {';', ' '});
    }
    AppendUtf8(code, utf8);
    AppendUnits(code, units);
    if (++inLine == 64) {
      utf8 += "\r\n";
      units.insert(units.end(), {'\r', '\n'});
      inLine = 0;
    }
  }
  const platform::FromUtf8Fn asItIs = [](std::string_view text) {
    return std::optional<std::string>(text);
  };
  const struct Form {
    const char* name;
    std::string bytes;
    edit::SourceForm form;
  } forms[] = {
      {"UTF-16 LE with its mark", "\xFF\xFE" + Bytes(units, false), edit::SourceForm::Utf16Le},
      {"UTF-16 BE with its mark", "\xFE\xFF" + Bytes(units, true), edit::SourceForm::Utf16Be},
      {"UTF-16 LE without a mark", Bytes(units, false), edit::SourceForm::Utf16Le},
      {"UTF-16 BE without a mark", Bytes(units, true), edit::SourceForm::Utf16Be},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, edit::SourceForm::Utf8WithMark},
      {"UTF-8 without a mark", utf8, edit::SourceForm::Utf8},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const edit::OpenResult opened = edit::ScheduleDocument::Open(form.bytes, TextRules{}, asItIs);
    ASSERT_TRUE(opened.document) << opened.failure->line;
    EXPECT_EQ(opened.document->Form(), form.form);
    EXPECT_TRUE(opened.document->Save() == utf8);
  }
}

}  // namespace
}  // namespace platform
