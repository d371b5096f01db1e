#include "platform/IniFile.h"

#include <algorithm>
#include <cstring>

#include "platform/IniText.h"

namespace platform {

namespace {

// Names as lookups order them: by length, then byte for byte once upper-cased. So an entry whose
// name has no wanted name's length is passed over without being upper-cased.
bool NameBefore(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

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
    sections_.push_back({HeaderName(line.trimmed), kept.substr(line.next), line.number, line.text});
  });
}

const MemIniFile::Section* MemIniFile::ReadSection(std::string_view name) const {
  const std::string wanted = UpperName(name);
  std::string scratch;
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
    CountWork();
    if (it->name.size() != wanted.size()) continue;
    scratch.assign(it->name);
    rules_.upper(scratch.data(), scratch.size());
    if (scratch == wanted) return &*it;
  }
  return nullptr;
}

std::vector<std::optional<MemIniFile::Found>> MemIniFile::FindEach(
    std::string_view section, const std::vector<std::string>& keys) const {
  std::vector<std::optional<Found>> found(keys.size());
  const Section* read = ReadSection(section);
  if (!read || keys.empty()) return found;

  std::vector<std::string> wanted;
  wanted.reserve(keys.size());
  for (const std::string& key : keys) wanted.push_back(UpperName(key));
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return NameBefore(wanted[a], wanted[b]); });
  // A name asked for many times is looked for once, by the first of its run in `order`; the
  // others take its answer at the end, so that the cost does not grow with the repeats.
  std::vector<std::size_t> distinct;
  for (const std::size_t i : order)
    if (distinct.empty() || wanted[distinct.back()] != wanted[i]) distinct.push_back(i);

  std::string scratch;
  std::size_t number = read->line;
  LineReader lines(read->body);
  std::string_view line;
  while (lines.Next(line)) {
    ++number;
    const std::string_view trimmed = Trim(line);
    if (KindOf(trimmed) != LineKind::Entry) continue;
    const NameValue entry = SplitEntry(trimmed);
    auto at =
        std::lower_bound(distinct.begin(), distinct.end(), entry.name.size(),
                         [&](std::size_t i, std::size_t size) { return wanted[i].size() < size; });
    if (at == distinct.end() || wanted[*at].size() != entry.name.size()) continue;
    scratch.assign(entry.name);
    rules_.upper(scratch.data(), scratch.size());
    at = std::lower_bound(at, distinct.end(), scratch, [&](std::size_t i, const std::string& name) {
      return NameBefore(wanted[i], name);
    });
    // The last one in the section counts: a later entry of the name replaces an earlier one.
    if (at != distinct.end() && wanted[*at] == scratch)
      found[*at] = Found{number, line, entry.value};
  }
  for (std::size_t k = 1; k < order.size(); ++k)
    if (wanted[order[k]] == wanted[order[k - 1]]) found[order[k]] = found[order[k - 1]];
  return found;
}

std::optional<MemIniFile::Found> MemIniFile::Find(std::string_view section,
                                                  std::string_view key) const {
  return FindEach(section, {std::string(key)}).front();
}

std::string MemIniFile::ReadString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
  const std::optional<Found> found = Find(section, key);
  return std::string(found ? found->value : def);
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
