#include "edit/ScheduleDocument.h"

#include <cstring>
#include <limits>

#include "app/Calendar.h"
#include "edit/EntryValue.h"
#include "platform/IniFile.h"
#include "platform/IniText.h"
#include "platform/TextEncoding.h"
#include "platform/WorkCount.h"

namespace edit {

namespace {

// Every four-digit key, "0000" to "9999", orders as a date by its number (app::KeyNumber). A
// label orders lines as the file does: gap g's added line of key k is g * kSlots + k, and original
// line i, which follows gap i, is i * kSlots + kSlots - 1.
constexpr std::uint64_t kSlots = 16384;
constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

// The line of `text` (1-based) in which `pos` stands, counted as the reader counts lines.
std::size_t LineAt(std::string_view text, std::size_t pos) {
  std::size_t number = 0;
  platform::ForEachLine(text.substr(0, pos),
                        [&](const platform::IniLine& line) { number = line.number; });
  return number;
}

// UTF-8 text as ANSI, line by line so that a failure names its line; line breaks are kept.
std::optional<Failure> ConvertLines(std::string_view utf8, platform::FromUtf8Fn toAnsi, bool check,
                                    std::string& ansi) {
  std::optional<Failure> failure;
  ansi.reserve(utf8.size());
  platform::ForEachLine(utf8, [&](const platform::IniLine& line) {
    if (failure) return;
    if (check) {
      for (std::size_t i = 0; i < line.text.size();) {
        const std::size_t length = platform::Utf8Length(line.text, i);
        if (!length) {
          failure = Failure{Refusal::InvalidUtf8, line.number, {}};
          return;
        }
        i += length;
      }
    }
    const std::optional<std::string> converted = toAnsi(line.text);
    if (!converted) {
      failure = Failure{Refusal::LineNotInCodePage, line.number, std::string(line.text)};
      return;
    }
    ansi += *converted;
    ansi += line.end;
  });
  return failure;
}

}  // namespace

bool IsDayKey(std::string_view key) {
  return app::DateOfKey(key).has_value();
}

// ---- DateOrder

ScheduleDocument::DateOrder::DateOrder() : min_(2 * kLeaves, kNone), max_(2 * kLeaves, 0) {}

void ScheduleDocument::DateOrder::Set(int key, std::optional<std::uint64_t> first,
                                      std::optional<std::uint64_t> last) {
  std::size_t at = kLeaves + static_cast<std::size_t>(key);
  min_[at] = first ? *first : kNone;
  max_[at] = last ? *last + 1 : 0;
  for (at /= 2; at >= 1; at /= 2) {
    platform::CountWork();
    min_[at] = std::min(min_[2 * at], min_[2 * at + 1]);
    max_[at] = std::max(max_[2 * at], max_[2 * at + 1]);
  }
}

std::optional<std::uint64_t> ScheduleDocument::DateOrder::FirstAbove(int key) const {
  std::uint64_t best = kNone;
  // The minimum over the leaves key + 1 to kLeaves - 1, bottom up.
  for (std::size_t lo = kLeaves + static_cast<std::size_t>(key) + 1, hi = 2 * kLeaves; lo < hi;
       lo /= 2, hi /= 2) {
    platform::CountWork();
    if (lo & 1) best = std::min(best, min_[lo++]);
    if (hi & 1) best = std::min(best, min_[--hi]);
  }
  if (best == kNone) return std::nullopt;
  return best;
}

std::optional<std::uint64_t> ScheduleDocument::DateOrder::Last() const {
  if (max_[1] == 0) return std::nullopt;
  return max_[1] - 1;
}

// ---- Opening

OpenResult ScheduleDocument::Open(std::string_view bytes, const platform::TextRules& rules,
                                  platform::FromUtf8Fn toAnsi) {
  ScheduleDocument doc;
  doc.rules_ = rules;

  // The form, by SaverPlanCheck's rules, on the text the reader keeps.
  const void* zero = std::memchr(bytes.data(), '\0', bytes.size());
  const std::size_t keptSize =
      zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data()) : bytes.size();
  const std::string_view kept = bytes.substr(0, keptSize);
  std::string ansi;
  std::optional<Failure> failure;
  if (platform::ReadsAsUtf16(kept, bytes.size())) {
    // A mark tells the byte order; without one, the zero byte of the first character does.
    std::string_view units = bytes;
    const bool bigEndian = units.starts_with("\xFE\xFF") ||
                           (!units.starts_with("\xFF\xFE") && !units.empty() && units[0] == '\0');
    if (units.starts_with("\xFF\xFE") || units.starts_with("\xFE\xFF")) units.remove_prefix(2);
    doc.form_ = bigEndian ? SourceForm::Utf16Be : SourceForm::Utf16Le;
    const platform::Utf16Decoded decoded = platform::Utf16ToUtf8(units, bigEndian);
    if (!decoded.valid) {
      const std::size_t line = LineAt(decoded.utf8, decoded.utf8.size());
      return {std::nullopt, Failure{Refusal::InvalidUtf16, line == 0 ? 1 : line, {}}};
    }
    failure = ConvertLines(decoded.utf8, toAnsi, false, ansi);
  } else if (kept.starts_with(platform::kUtf8Mark)) {
    doc.form_ = SourceForm::Utf8WithMark;
    failure = ConvertLines(kept.substr(platform::kUtf8Mark.size()), toAnsi, true, ansi);
    ansi.append(bytes.substr(keptSize));
  } else if (!platform::FindUtf8Lines(rules.leadBytes, kept).lines.empty()) {
    doc.form_ = SourceForm::Utf8;
    failure = ConvertLines(kept, toAnsi, false, ansi);
    ansi.append(bytes.substr(keptSize));
  } else {
    ansi.assign(bytes);
  }
  if (failure) return {std::nullopt, std::move(failure)};
  doc.Read(ansi);
  return {std::move(doc), std::nullopt};
}

ScheduleDocument ScheduleDocument::Reread(std::string_view ansi,
                                          std::vector<RemovedCopy> removed) const {
  ScheduleDocument doc;
  doc.rules_ = rules_;
  doc.form_ = form_;
  doc.Read(ansi);
  doc.removed_ = std::move(removed);
  return doc;
}

void ScheduleDocument::Read(std::string_view ansi) {
  ScheduleDocument& doc = *this;
  const platform::TextRules& rules = rules_;
  // The reader's store decides which sections are read; its text is the part SaverPlan reads.
  const platform::MemIniFile store(std::string(ansi), rules);
  doc.text_.assign(store.Text());
  doc.tail_.assign(std::string_view(ansi).substr(doc.text_.size()));
  const auto& sections = store.Sections();
  const auto indexOf = [&](const platform::MemIniFile::Section* read) -> std::size_t {
    return read ? static_cast<std::size_t>(read - sections.data()) : sections.size();
  };
  const std::size_t optionRead = indexOf(store.ReadSection("OPTION"));
  const std::size_t scheduleRead = indexOf(store.ReadSection("Schedule"));
  const std::string defScr = store.UpperName("DefScr");
  const std::string defEnabled = store.UpperName("DefEnabled");

  bool newlineFound = false;
  std::size_t section = 0;  // 1 + the index of the current section; 0 before the first header
  std::string upper;
  platform::ForEachLine(std::string_view(doc.text_), [&](const platform::IniLine& line) {
    const std::size_t index = doc.lines_.size();
    doc.lines_.push_back({line.start, line.text.size(), line.end.size()});
    if (!newlineFound && !line.end.empty()) {
      doc.newline_.assign(line.end);
      newlineFound = true;
    }
    if (line.kind == platform::LineKind::Header) {
      ++section;
      SectionState* state = section - 1 == optionRead     ? &doc.option_
                            : section - 1 == scheduleRead ? &doc.schedule_
                                                          : nullptr;
      if (state) {
        state->present = true;
        state->header = index;
        state->lastEntry = index;
      }
      return;
    }
    if (line.kind != platform::LineKind::Entry || section == 0) return;
    const bool inOption = section - 1 == optionRead;
    if (!inOption && section - 1 != scheduleRead) return;
    const platform::NameValue entry = platform::SplitEntry(line.trimmed);
    Line& stored = doc.lines_.back();
    // An empty value is written behind the blanks after the '=', where a person would type it.
    stored.valueBegin = entry.value.empty()
                            ? line.text.size()
                            : static_cast<std::size_t>(entry.value.data() - line.text.data());
    stored.valueEnd = stored.valueBegin + entry.value.size();
    if (inOption) {
      doc.option_.lastEntry = index;
      if (entry.name.size() != defScr.size() && entry.name.size() != defEnabled.size()) return;
      upper = store.UpperName(entry.name);
      if (upper == defScr || upper == defEnabled)
        doc.option_.keys[upper].originals.push_back(index);
    } else if (app::KeyNumber(entry.name)) {
      doc.schedule_.keys[std::string(entry.name)].originals.push_back(index);
    }
  });
  for (const auto& [key, lines] : doc.schedule_.keys) doc.UpdateOrder(*app::KeyNumber(key));
}

// ---- Edits

std::string_view ScheduleDocument::LineText(std::size_t index) const {
  platform::CountWork();
  if (const auto found = edited_.find(index); found != edited_.end()) return found->second;
  return std::string_view(text_).substr(lines_[index].start, lines_[index].size);
}

std::map<int, std::string>& ScheduleDocument::GapLines(std::size_t gap) {
  if (gap > lines_.size()) return added_[gap - lines_.size() - 1].lines;
  return gaps_[gap];
}

std::uint64_t ScheduleDocument::LabelOf(std::size_t original) const {
  return original * kSlots + kSlots - 1;
}

void ScheduleDocument::UpdateOrder(int key) {
  char name[5];
  name[0] = static_cast<char>('0' + key / 1000);
  name[1] = static_cast<char>('0' + key / 100 % 10);
  name[2] = static_cast<char>('0' + key / 10 % 10);
  name[3] = static_cast<char>('0' + key % 10);
  name[4] = '\0';
  const auto found = schedule_.keys.find(name);
  if (found == schedule_.keys.end()) {
    order_.Set(key, std::nullopt, std::nullopt);
    return;
  }
  const KeyLines& lines = found->second;
  if (lines.gap) {
    const std::uint64_t label = *lines.gap * kSlots + static_cast<std::uint64_t>(key);
    order_.Set(key, label, label);
  } else if (!lines.originals.empty()) {
    order_.Set(key, LabelOf(lines.originals.front()), LabelOf(lines.originals.back()));
  } else {
    order_.Set(key, std::nullopt, std::nullopt);
  }
}

void ScheduleDocument::EnsureSection(SectionState& section, std::string_view header) {
  if (section.present) return;
  section.present = true;
  added_.push_back({std::string(header), {}});
  section.addedGap = lines_.size() + added_.size();
}

// The gap a new date key goes into: before the first line of a greater date key, else after the
// last date key, else right after the header. Within the gap, the key's order places it.
std::size_t ScheduleDocument::PlaceDateKey(int key) const {
  if (const std::optional<std::uint64_t> next = order_.FirstAbove(key))
    return static_cast<std::size_t>(*next / kSlots);
  if (const std::optional<std::uint64_t> last = order_.Last())
    return static_cast<std::size_t>(*last / kSlots + (*last % kSlots == kSlots - 1 ? 1 : 0));
  if (schedule_.header) return *schedule_.header + 1;
  return schedule_.addedGap;
}

void ScheduleDocument::SetValue(SectionState& section, const std::string& upper,
                                std::string_view key, const std::string& value,
                                std::optional<int> dateKey) {
  KeyLines& lines = section.keys[upper];
  if (lines.gap) {
    GapLines(*lines.gap)[lines.order] = std::string(key) + '=' + value;
    return;
  }
  if (!lines.originals.empty()) {
    // The last line is the one read: its value is replaced in place, its indentation, key and
    // anything behind the value kept. The earlier ones were never read, and go.
    for (std::size_t i = 0; i + 1 < lines.originals.size(); ++i) {
      const std::size_t index = lines.originals[i];
      removed_.push_back({index + 1, std::string(key), std::string(LineText(index))});
      lines_[index].removed = true;
    }
    lines.originals.erase(lines.originals.begin(), lines.originals.end() - 1);
    const std::size_t index = lines.originals.back();
    Line& line = lines_[index];
    const std::string_view text = LineText(index);
    std::string replaced(text.substr(0, line.valueBegin));
    replaced += value;
    replaced.append(text.substr(line.valueEnd));
    line.valueEnd = line.valueBegin + value.size();
    edited_[index] = std::move(replaced);
    if (dateKey) UpdateOrder(*dateKey);
    return;
  }
  std::size_t gap = 0;
  if (dateKey) {
    EnsureSection(section, "[Schedule]");
    gap = PlaceDateKey(*dateKey);
    lines.order = *dateKey;
  } else {
    // After the last entry of the section, so comments and blank lines that lead to the next
    // section stay where they are.
    EnsureSection(section, "[OPTION]");
    gap = section.header ? section.lastEntry + 1 : section.addedGap;
    lines.order = nextOptionOrder_++;
  }
  lines.gap = gap;
  GapLines(gap)[lines.order] = std::string(key) + '=' + value;
  if (dateKey) UpdateOrder(*dateKey);
}

void ScheduleDocument::RemoveKey(SectionState& section, const std::string& upper,
                                 std::string_view key, std::optional<int> dateKey) {
  const auto found = section.keys.find(upper);
  if (found == section.keys.end()) return;
  KeyLines& lines = found->second;
  if (lines.gap) GapLines(*lines.gap).erase(lines.order);
  for (std::size_t i = 0; i < lines.originals.size(); ++i) {
    const std::size_t index = lines.originals[i];
    if (i + 1 < lines.originals.size())
      removed_.push_back({index + 1, std::string(key), std::string(LineText(index))});
    lines_[index].removed = true;
  }
  section.keys.erase(found);
  if (dateKey) UpdateOrder(*dateKey);
}

std::optional<Failure> ScheduleDocument::SetDay(std::string_view key,
                                                const app::ScreenSaverEntry& entry) {
  return SetDays({std::string(key)}, entry);
}

std::optional<Failure> ScheduleDocument::SetDays(const std::vector<std::string>& keys,
                                                 const app::ScreenSaverEntry& entry) {
  for (const std::string& key : keys)
    if (!IsDayKey(key)) return Failure{Refusal::NotADay, 0, rules_.toUtf8(key)};
  EntryText written = WriteEntryValue(rules_, entry);
  if (written.failure) return written.failure;
  for (const std::string& key : keys)
    SetValue(schedule_, key, key, written.value, app::KeyNumber(key));
  return std::nullopt;
}

std::optional<Failure> ScheduleDocument::RemoveDay(std::string_view key) {
  if (!IsDayKey(key)) return Failure{Refusal::NotADay, 0, rules_.toUtf8(key)};
  RemoveKey(schedule_, std::string(key), key, app::KeyNumber(key));
  return std::nullopt;
}

std::optional<Failure> ScheduleDocument::SetDefault(const app::ScreenSaverEntry& entry) {
  EntryText written = WriteEntryValue(rules_, entry);
  if (written.failure) return written.failure;
  std::string upper = "DefScr";
  rules_.upper(upper.data(), upper.size());
  SetValue(option_, upper, "DefScr", written.value, std::nullopt);
  return std::nullopt;
}

void ScheduleDocument::SetDefaultEnabled(bool enabled) {
  std::string upper = "DefEnabled";
  rules_.upper(upper.data(), upper.size());
  SetValue(option_, upper, "DefEnabled", enabled ? "1" : "0", std::nullopt);
}

// ---- Saving

std::string ScheduleDocument::Save() const {
  std::string out;
  out.reserve(text_.size() + tail_.size() + 64);
  // A line is added only where the text stands at a line's start: behind a last line with no
  // line break, one is put first.
  const auto add = [&](std::string_view line) {
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += newline_;
    out.append(line);
    out += newline_;
  };
  auto gap = gaps_.begin();
  for (std::size_t i = 0; i <= lines_.size(); ++i) {
    if (gap != gaps_.end() && gap->first == i) {
      platform::CountWork(gap->second.size());
      for (const auto& [order, line] : gap->second) add(line);
      ++gap;
    }
    if (i == lines_.size()) break;
    const Line& line = lines_[i];
    if (line.removed) continue;
    out.append(LineText(i));
    out.append(std::string_view(text_).substr(line.start + line.size, line.endSize));
  }
  for (const AddedSection& section : added_) {
    add(section.header);
    for (const auto& [order, line] : section.lines) add(line);
  }
  out += tail_;
  return out;
}

}  // namespace edit
