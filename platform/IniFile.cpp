#include "platform/IniFile.h"

#include <cstring>

#include "platform/IniText.h"

namespace platform {

namespace {

// Matches names as the system does: both upper-cased, then compared byte for byte. Upper-casing
// keeps the length, so names of another length are passed over without being upper-cased.
class NameMatcher {
 public:
  NameMatcher(const TextRules& rules, std::string_view wanted) : rules_(rules), wanted_(wanted) {
    rules_.upper(wanted_.data(), wanted_.size());
  }

  bool Matches(std::string_view name) {
    if (name.size() != wanted_.size()) return false;
    scratch_.assign(name);
    rules_.upper(scratch_.data(), scratch_.size());
    return scratch_ == wanted_;
  }

 private:
  const TextRules& rules_;
  std::string wanted_;
  std::string scratch_;
};

}  // namespace

MemIniFile::MemIniFile(std::string text, const TextRules& rules)
    : rules_(rules), text_(std::move(text)), givenSize_(text_.size()) {
  // No byte-order mark is skipped: its bytes begin the first line, so a header there is none.
  // Existing schedule files rely on their bytes being taken as they stand.
  if (const void* zero = std::memchr(text_.data(), '\0', text_.size()))
    text_.resize(static_cast<std::size_t>(static_cast<const char*>(zero) - text_.data()));

  const std::string_view kept = text_;
  ForEachLine(kept, [&](const IniLine& line) {
    if (line.kind != LineKind::Header) return;
    if (!sections_.empty()) {
      std::string_view& body = sections_.back().body;
      body = body.substr(0, line.start - static_cast<std::size_t>(body.data() - kept.data()));
    }
    sections_.push_back({HeaderName(line.trimmed), kept.substr(line.next)});
  });
}

const MemIniFile::Section* MemIniFile::LastSection(std::string_view name) const {
  NameMatcher sectionName(rules_, name);
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it)
    if (sectionName.Matches(it->name)) return &*it;
  return nullptr;
}

std::string MemIniFile::ReadString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
  const Section* found = LastSection(section);
  if (!found) return std::string(def);

  NameMatcher keyName(rules_, key);
  std::string_view value;
  bool hasValue = false;
  LineReader lines(found->body);
  std::string_view line;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (KindOf(trimmed) != LineKind::Entry) continue;
    const NameValue entry = SplitEntry(trimmed);
    if (keyName.Matches(entry.name)) {
      value = entry.value;  // the last one in the section counts
      hasValue = true;
    }
  }
  return std::string(hasValue ? value : def);
}

std::string MemIniFile::UpperName(std::string_view name) const {
  std::string upper(name);
  rules_.upper(upper.data(), upper.size());
  return upper;
}

std::vector<std::string_view> MemIniFile::SectionNames() const {
  std::vector<std::string_view> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

}  // namespace platform
