#include "edit/EntryValue.h"

#include <string_view>

namespace edit {

namespace {

// Whether the split reads `file` as one plain item: no character of it (a double-byte character is
// one) is a blank, a comma or a quote.
bool ReadsPlain(const platform::LeadByteSet& leads, std::string_view file) {
  for (std::size_t pos = 0; pos < file.size(); pos += platform::CharSize(leads, file, pos)) {
    const auto byte = static_cast<unsigned char>(file[pos]);
    if (platform::IsBlank(byte) || byte == ',' || byte == '"') return false;
  }
  return true;
}

// The quoted form: a quote that begins a character is doubled; the second byte of a double-byte
// character is never one, as the split steps over it.
std::string Quoted(const platform::LeadByteSet& leads, std::string_view file) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < file.size();) {
    const std::size_t size = platform::CharSize(leads, file, pos);
    if (size == 1 && file[pos] == '"') out += '"';
    out.append(file.substr(pos, size));
    pos += size;
  }
  return out += '"';
}

}  // namespace

EntryText WriteEntryValue(const platform::TextRules& rules, const app::ScreenSaverEntry& entry) {
  const std::string_view file = entry.FileName;
  const auto refuse = [&](Refusal refusal) {
    return EntryText{{}, Failure{refusal, 0, rules.toUtf8(file)}};
  };
  if (file.empty()) return refuse(Refusal::EmptyPath);
  if (file.find_first_of("\r\n") != std::string_view::npos)
    return refuse(Refusal::PathHasLineBreak);
  if (file.find('\0') != std::string_view::npos) return refuse(Refusal::PathHasZeroByte);
  // A lead byte that is the last byte: walk by characters to see whether it is one.
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < file.size();
       pos += platform::CharSize(rules.leadBytes, file, pos))
    last = pos;
  if (rules.leadBytes.Contains(static_cast<unsigned char>(file[last])) && last + 1 == file.size())
    return refuse(Refusal::PathEndsInLeadByte);

  std::string value =
      ReadsPlain(rules.leadBytes, file) ? std::string(file) : Quoted(rules.leadBytes, file);
  value += ',' + std::to_string(entry.Timeout) + ',' + std::to_string(unsigned{entry.Active}) +
           ',' + std::to_string(unsigned{entry.Secure});
  return {std::move(value), std::nullopt};
}

}  // namespace edit
