#include "analysis/Diagnose.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "app/Numbers.h"
#include "app/Unit1.h"
#include "platform/AnsiText.h"
#include "platform/IniText.h"
#include "platform/TextEncoding.h"

namespace analysis {

namespace {

using platform::FileTestResult;
using platform::MemIniFile;

bool IsNumber(std::string_view text) {
  // No number converts to both defaults.
  return app::NumberOrDefault(text, 0) != 0 || app::NumberOrDefault(text, 1) != 1;
}

// Saved as UTF-16 (the rule of platform/TextEncoding.h): no line of it is read.
bool ReadsAsUtf16(const MemIniFile& store) {
  return platform::ReadsAsUtf16(store.Text(), store.GivenSize());
}

// Where a curly double quote stands in ANSI text: “ and ” as the single bytes 0x93 and 0x94 of
// code page 1252 (only where they are no lead bytes), as their UTF-8 bytes E2 80 9C and E2 80 9D,
// or as a double-byte character of the code page that converts to one of them (81 67 and 81 68 in
// code page 932, what the Japanese input method types for a quote). In a file saved as UTF-8
// (`utf8`), 93 and 94 within another UTF-8 character (the last byte of 間, say) are none. Gives
// the position and length, or npos.
std::pair<std::size_t, std::size_t> FindCurlyQuote(const platform::TextRules& rules, bool utf8,
                                                   std::string_view text, std::size_t from = 0) {
  const platform::LeadByteSet& leads = rules.leadBytes;
  for (std::size_t i = from; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (text.substr(i, 3) == "\xE2\x80\x9C" || text.substr(i, 3) == "\xE2\x80\x9D") return {i, 3};
    if (const std::size_t length = utf8 ? platform::Utf8Length(text, i) : 0; length > 1) {
      i += length - 1;
      continue;
    }
    if (leads.Empty() && (c == 0x93 || c == 0x94)) return {i, 1};
    if (leads.Contains(c) && i + 1 < text.size()) {
      const std::string converted = rules.toUtf8(text.substr(i, 2));
      if (converted == "\xE2\x80\x9C" || converted == "\xE2\x80\x9D") return {i, 2};
      ++i;
    }
  }
  return {std::string_view::npos, 0};
}

std::string StraightQuotes(const platform::TextRules& rules, bool utf8, std::string_view text) {
  std::string out;
  std::size_t done = 0;
  for (auto at = FindCurlyQuote(rules, utf8, text); at.first != std::string_view::npos;
       at = FindCurlyQuote(rules, utf8, text, done)) {
    out.append(text.substr(done, at.first - done));
    out += '"';
    done = at.first + at.second;
  }
  return out.append(text.substr(done));
}

// A character that the input method types in full width where the format needs the half-width
// one, in UTF-8 (the ideographic space, U+FF0C and the rest of the full-width forms), with that
// half-width character; 0 when `text` holds none at `i`.
char HalfWidthAt(std::string_view text, std::size_t i) {
  if (text.substr(i, 3) == "\xE3\x80\x80") return ' ';
  if (text.substr(i, 2) != "\xEF\xBC" || i + 2 >= text.size()) return 0;
  const auto c = static_cast<unsigned char>(text[i + 2]);
  if (c >= 0x90 && c <= 0x99) return static_cast<char>('0' + (c - 0x90));
  switch (c) {
    case 0x8C:
      return ',';
    case 0x9D:
      return '=';
    case 0x82:
      return '"';
    case 0x9B:
      return ';';
    case 0xBB:
      return '[';
    case 0xBD:
      return ']';
    default:
      return 0;
  }
}

// A line typed with full-width characters where the format needs half-width ones, as it should
// read.
struct HalfWidthLine {
  std::string line;                // UTF-8, trimmed
  std::vector<std::string> chars;  // the full-width characters it replaces, each once, in order
  bool header = false;             // the line is a section header
};

// The line (its UTF-8 reading) with the full-width characters that stand where the format needs
// half-width ones replaced: ideographic spaces at its ends and in its key, a full-width ';' that
// opens it, full-width brackets round a header, a full-width '=', digits in the key and in items
// made of digits alone, and outside quotes the commas, blanks and quotes between the items (curly
// quotes there are straightened too). The file item keeps its digits: a file may be named so.
// None when the line holds no such character.
// The full-width characters found, each once, in the order met.
void NoteWide(HalfWidthLine& out, std::string_view wide) {
  if (std::find(out.chars.begin(), out.chars.end(), wide) == out.chars.end())
    out.chars.emplace_back(wide);
}

// The line without the blanks and ideographic spaces at its ends.
std::string_view TrimWideSpaces(std::string_view t, HalfWidthLine& out) {
  constexpr std::string_view kSpace = "\xE3\x80\x80";
  for (bool trimmed = true; trimmed;) {
    t = platform::Trim(t);
    trimmed = false;
    if (t.starts_with(kSpace)) {
      t.remove_prefix(3);
      trimmed = true;
    }
    if (t.ends_with(kSpace)) {
      t.remove_suffix(3);
      trimmed = true;
    }
    if (trimmed) NoteWide(out, kSpace);
  }
  return t;
}

// An entry's value with the separators and quotes between its items half-width (outside quotes;
// curly quotes straightened too).
std::string HalfWidthSeparators(std::string_view value, HalfWidthLine& out) {
  std::string items;
  bool quoted = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char half = HalfWidthAt(value, i);
    const bool curly = value.substr(i, 3) == "\xE2\x80\x9C" || value.substr(i, 3) == "\xE2\x80\x9D";
    if (value[i] == '"' || half == '"' || curly) {
      if (half == '"') NoteWide(out, value.substr(i, 3));
      items += '"';
      quoted = !quoted;
      if (value[i] != '"') i += 2;
    } else if (!quoted && (half == ',' || half == ' ')) {
      NoteWide(out, value.substr(i, 3));
      items += half;
      i += 2;
    } else {
      items += value[i];
    }
  }
  return items;
}

// An item made of digits alone, some of them full-width, in half-width digits; any other item as
// it is (a file may be named with full-width digits).
void AppendItem(std::string_view item, HalfWidthLine& out) {
  bool digits = !item.empty();
  bool wide = false;
  for (std::size_t k = 0; digits && k < item.size(); ++k) {
    const char half = HalfWidthAt(item, k);
    wide = wide || (half >= '0' && half <= '9');
    if (half >= '0' && half <= '9')
      k += 2;
    else
      digits = item[k] >= '0' && item[k] <= '9';
  }
  if (!digits || !wide) {
    out.line += item;
    return;
  }
  for (std::size_t k = 0; k < item.size(); ++k) {
    const char half = HalfWidthAt(item, k);
    if (half) {
      NoteWide(out, item.substr(k, 3));
      out.line += half;
      k += 2;
    } else {
      out.line += item[k];
    }
  }
}

// An entry line, its '=' at `equals`: the key's digits and blanks, the '=', the separators and the
// items of digits alone in half-width.
void HalfWidthEntry(std::string_view t, std::size_t equals, HalfWidthLine& out) {
  for (std::size_t i = 0; i < equals; ++i) {
    const char half = HalfWidthAt(t, i);
    if (half == ' ' || (half >= '0' && half <= '9')) {
      NoteWide(out, t.substr(i, 3));
      out.line += half;
      i += 2;
    } else {
      out.line += t[i];
    }
  }
  if (t[equals] != '=') NoteWide(out, t.substr(equals, 3));
  out.line += '=';
  const std::string items = HalfWidthSeparators(t.substr(equals + (t[equals] == '=' ? 1 : 3)), out);
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i <= items.size(); ++i) {
    const bool end =
        i == items.size() ||
        (!quoted && (items[i] == ',' || platform::IsBlank(static_cast<unsigned char>(items[i]))));
    if (i < items.size() && items[i] == '"') quoted = !quoted;
    if (!end) continue;
    AppendItem(std::string_view(items).substr(start, i - start), out);
    if (i < items.size()) out.line += items[i];
    start = i + 1;
  }
}

std::optional<HalfWidthLine> HalfWidthOf(std::string_view line) {
  HalfWidthLine out;
  const std::string_view t = TrimWideSpaces(line, out);
  if (t.empty()) return std::nullopt;
  const auto wideAt = [&t](std::size_t i, char half) { return HalfWidthAt(t, i) == half; };
  if (wideAt(0, ';')) {
    NoteWide(out, t.substr(0, 3));
    out.line = ";" + std::string(t.substr(3));
  } else if (t[0] == ';') {
    out.line = t;
  } else if ((t[0] == '[' || wideAt(0, '[')) &&
             (t.back() == ']' || (t.size() >= 3 && wideAt(t.size() - 3, ']')))) {
    const std::size_t open = t[0] == '[' ? 1 : 3;
    const std::size_t close = t.back() == ']' ? 1 : 3;
    if (open == 3) NoteWide(out, t.substr(0, 3));
    if (close == 3) NoteWide(out, t.substr(t.size() - 3));
    out.line = "[" + std::string(t.substr(open, t.size() - open - close)) + "]";
    out.header = true;
  } else {
    std::size_t equals = 0;
    while (equals < t.size() && t[equals] != '=' && !wideAt(equals, '=')) ++equals;
    if (equals == t.size())
      out.line = t;
    else
      HalfWidthEntry(t, equals, out);
  }
  if (out.chars.empty()) return std::nullopt;
  return out;
}

// The number of seconds a time-out written with a unit means ("10m", "10min", "5 minutes",
// "1h", "10分", "30秒"), or none. `number` and `unit` may stand in one item or two; `unit` is
// UTF-8.
std::optional<std::int64_t> SecondsWithUnit(std::string_view number, std::string_view unit) {
  if (number.empty() || number.size() > 6 ||
      number.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::string lower(unit);
  platform::AsciiLower(lower.data(), lower.size());
  std::int64_t factor = 0;
  for (const char* word : {"s", "sec", "secs", "second", "seconds"})
    if (lower == word) factor = 1;
  for (const char* word : {"m", "min", "mins", "minute", "minutes"})
    if (lower == word) factor = 60;
  for (const char* word : {"h", "hr", "hrs", "hour", "hours"})
    if (lower == word) factor = 3600;
  for (const char* word : {"秒", "秒間"})
    if (lower == word) factor = 1;
  for (const char* word : {"分", "分間"})
    if (lower == word) factor = 60;
  if (lower == "時間") factor = 3600;
  if (!factor) return std::nullopt;
  std::int64_t value = 0;  // at most six digits: no overflow, and no library parser that throws
  for (const char digit : number) value = value * 10 + (digit - '0');
  return value * factor;
}

std::optional<std::int64_t> SecondsWithUnit(std::string_view item) {
  const std::size_t digits = item.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return std::nullopt;
  std::string_view unit = item.substr(digits);
  while (unit.starts_with(' ') || unit.starts_with("\xE3\x80\x80"))
    unit.remove_prefix(unit.front() == ' ' ? 1 : 3);
  return SecondsWithUnit(item.substr(0, digits), unit);
}

// The date key a key that names no day most plainly means: "12/16", "12-16" or "12.16" gives
// "1216", "216" gives "0216", and "1612" (day first) gives "1216". None where no key is plain.
std::optional<std::string> KeyMeant(std::string_view key) {
  const auto digits = [](std::string_view t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
  };
  std::string meant;
  if (const std::size_t cut = key.find_first_of("/-."); cut != std::string_view::npos) {
    const std::string_view month = key.substr(0, cut);
    const std::string_view day = key.substr(cut + 1);
    if (!digits(month) || !digits(day) || month.size() > 2 || day.size() > 2) return std::nullopt;
    meant = (month.size() == 1 ? "0" : "") + std::string(month) + (day.size() == 1 ? "0" : "") +
            std::string(day);
  } else if (digits(key) && key.size() == 3) {
    meant = "0" + std::string(key);
  } else if (app::KeyNumber(key) && !app::DayOfKey(key)) {
    meant = std::string(key.substr(2, 2)) + std::string(key.substr(0, 2));
  } else {
    return std::nullopt;
  }
  if (!app::DayOfKey(meant)) return std::nullopt;
  return meant;
}

// A file named with its whole path: a drive and a delimiter ("D:\", "D:/") or a UNC path.
bool IsFullPath(std::string_view file) {
  if (file.starts_with("\\\\") || file.starts_with("//")) return true;
  return file.size() >= 3 && ((file[0] | 0x20) >= 'a' && (file[0] | 0x20) <= 'z') &&
         file[1] == ':' && (file[2] == '\\' || file[2] == '/');
}

// A word a person writes for on or off, true or false, yes or no, in English or Japanese (the
// words of Windows' own dialogs: オン, はい, 有効): its number, or none. `item` is UTF-8.
std::optional<int> FlagWord(std::string_view item) {
  std::string lower(item);
  platform::AsciiLower(lower.data(), lower.size());
  for (const char* word : {"on", "yes", "true", "y", "オン", "はい", "有効"})
    if (lower == word) return 1;
  for (const char* word : {"off", "no", "false", "n", "オフ", "いいえ", "無効"})
    if (lower == word) return 0;
  return std::nullopt;
}

// An entry of a section a run reads, as the walk over the lines meets it.
struct SeenEntry {
  std::size_t line;
  std::string_view text;
  std::string_view name;
  std::string upper;  // the name upper-cased, as names are compared
  std::string_view value;
  const MemIniFile::Section* section;
};

// What SaverPlan makes of a finding, with its values.
struct Told {
  Message message;
  std::vector<Value> values = {};
};

// How to put it right, where that says more than the usual fix of its kind.
struct Mend {
  Fix fix = Fix::Usual;
  std::vector<Value> values = {};
};

// The passes over one schedule, each adding the problems of its concern: the file as a whole,
// its lines, its sections, [OPTION], [Schedule], and last the problems put into line order.
class Diagnoser {
 public:
  Diagnoser(platform::System& system, const MemIniFile& store, const ScheduleIndex& index)
      : system_(system),
        store_(store),
        index_(index),
        toUtf8_(system.Rules().toUtf8),
        utf8File_(platform::ReadsAsUtf8(system.Rules().leadBytes, store.Text())) {
    for (std::size_t day = 0; day < app::kYearDays; ++day)
      if (index.days[day]) dayOfLine_.emplace(index.days[day]->line, day);
  }

  Diagnosis Run() {
    if (ReadsAsUtf16(store_)) {
      // Nothing of the file is read; its lines would only tell of the zero bytes' debris, so the
      // problem is of no line.
      Add(0, {}, ProblemKind::Utf16, {Message::Utf16});
      return {std::move(problems_), {}};
    }
    EncodingPass();
    LinesPass();
    SectionsPass();
    OptionPass();
    SchedulePass();
    ZeroBytePass();
    FullWidthPass();
    Diagnosis diagnosis{InLineOrder(problems_), InLineOrder(warnings_)};
    return diagnosis;
  }

 private:
  std::string U(std::string_view ansi) const { return toUtf8_(ansi); }
  // Text of the file as its characters were typed, in UTF-8: the bytes themselves in a file saved
  // as UTF-8, else converted from the code page.
  std::string Typed(std::string_view ansi) const {
    return utf8File_ ? std::string(ansi) : toUtf8_(ansi);
  }

  // A problem (or a warning, by its kind) with its kind's usual fix, or with `mend` where it says
  // more. A line that a broken header or a byte-order mark hides gets no problem of its own for
  // being never read: that cause is told once, with the lines it hides.
  void Add(std::size_t line, std::string_view text, ProblemKind kind, Told told, Mend mend = {},
           EntryFault fault = {}) {
    const bool neverRead = kind == ProblemKind::BeforeFirstHeader ||
                           kind == ProblemKind::UnknownOptionKey || kind == ProblemKind::NoEquals ||
                           kind == ProblemKind::NotADateKey || kind == ProblemKind::NoSuchDay ||
                           kind == ProblemKind::DuplicateKey;
    if (neverRead && hiddenBy_.count(line)) return;
    Finding finding;
    finding.line = line;
    finding.kind = kind;
    if (line) finding.text = U(text);
    finding.key = KeyOfLine(line, finding.text);
    finding.message = told.message;
    finding.values = std::move(told.values);
    finding.fix = mend.fix;
    finding.fixValues = std::move(mend.values);
    finding.fault = std::move(fault);
    (InfoOf(kind).warning ? warnings_ : problems_).push_back(std::move(finding));
  }

  // The date key of the day a line sets: the day whose entry the reader finds there, else the key
  // it is written with where that names a day (an earlier copy of a key, say, never read).
  std::string KeyOfLine(std::size_t line, std::string_view text) const {
    if (line == 0) return {};
    if (const auto found = dayOfLine_.find(line); found != dayOfLine_.end())
      return app::DayKeys()[found->second];
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view key = text.substr(0, equals);
    while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    return app::DayOfKey(key) ? std::string(key) : std::string();
  }

  // Saved as UTF-8 without a byte-order mark (the rule of platform/TextEncoding.h). A
  // byte-order mark is told by the lines pass.
  void EncodingPass() {
    const platform::Utf8Lines found =
        platform::FindUtf8Lines(system_.Rules().leadBytes, store_.Text());
    const std::vector<std::size_t>& lines = found.lines;
    if (lines.empty()) return;
    Add(lines.front(), found.first, ProblemKind::Utf8,
        {Message::Utf8, {lines.size(), lines.front()}});
  }

  // Lines that are never read, and the entries of the two sections a run reads.
  // What the lines pass knows as it walks the file.
  struct LinesState {
    bool bom = false;
    const MemIniFile::Section* option = nullptr;
    const MemIniFile::Section* schedule = nullptr;
    std::size_t section = 0;  // 1 + the index of the current section; 0 before the first header
    std::size_t hider = 0;    // the broken header whose lines these are; 0 when none
  };

  void LinesPass() {
    LinesState state;
    state.bom = store_.Text().starts_with(platform::kUtf8Mark);
    state.option = store_.ReadSection("OPTION");
    state.schedule = store_.ReadSection("Schedule");
    platform::ForEachLine(store_.Text(), [&](const platform::IniLine& line) { Line(line, state); });
    MarkWhatCounts(state.option);
    MarkWhatCounts(state.schedule);
    BrokenHeaders(state.option, state.schedule);
    DuplicateKeys();
  }

  // The first line behind a UTF-8 byte-order mark: the header it spoils (which then hides the
  // lines under it), or the mark alone.
  void MarkedFirstLine(const platform::IniLine& line, LinesState& state) {
    const std::string_view behind = platform::Trim(line.trimmed.substr(3));
    if (platform::KindOf(behind) == platform::LineKind::Header) {
      broken_.push_back(
          {1, line.text, std::string(platform::HeaderName(behind)), true, {}, {}, {}});
      state.hider = 1;
    } else {
      Add(1, line.text, ProblemKind::ByteOrderMark, {Message::ByteOrderMark});
    }
  }

  // Typed with the input method on: a header with full-width brackets hides the lines under it as
  // a broken header does (true); the problems of any other such line are told as one.
  bool TellFullWidth(const platform::IniLine& line, LinesState& state) {
    if (!BeyondAscii(line.text)) return false;
    std::optional<HalfWidthLine> half = HalfWidthOf(Typed(line.text));
    if (!half) return false;
    if (half->header) {
      broken_.push_back({line.number, line.text, {}, false, {}, {}, std::move(half)});
      state.hider = line.number;
      return true;
    }
    fullWidth_.push_back({line.number, line.text, std::move(*half)});
    return false;
  }

  // One line of the file: where it stands and what a run makes of it.
  void Line(const platform::IniLine& line, LinesState& state) {
    lastLine_ = line.number;
    lastText_ = line.text;
    using platform::LineKind;
    if (line.kind == LineKind::Header) {
      ++state.section;
      state.hider = 0;
      return;
    }
    if (line.kind == LineKind::Empty || line.kind == LineKind::Comment) return;
    if (line.number == 1 && state.bom) return MarkedFirstLine(line, state);
    if (TellFullWidth(line, state)) return;
    if (state.hider && line.trimmed.front() != '[') {
      hiddenBy_[line.number] = state.hider;
      broken_.back().hidden.push_back(line.number);
    }
    const auto& sections = store_.Sections();
    // The section the line now belongs to; empty before the first header.
    const std::string where = state.section ? U(sections[state.section - 1].name) : std::string();
    if (line.trimmed.front() == '[') {
      // "[Schedule] ; my days": the name meant is what stands between the brackets.
      const std::size_t close = line.trimmed.find(']');
      std::string meant;
      if (close != std::string_view::npos)
        meant = std::string(platform::Trim(line.trimmed.substr(1, close - 1)));
      broken_.push_back({line.number, line.text, meant, false, where, {}, {}});
      state.hider = line.number;
      return;
    }
    if (!state.section) {
      Add(line.number, line.text, ProblemKind::BeforeFirstHeader, {Message::BeforeFirstHeader});
      return;
    }
    const MemIniFile::Section* current = &sections[state.section - 1];
    if (current != state.option && current != state.schedule) return;  // told once per section
    if (line.kind == LineKind::Bare) {
      Add(line.number, line.text, ProblemKind::NoEquals, {Message::NoEquals});
      return;
    }
    const platform::NameValue entry = platform::SplitEntry(line.trimmed);
    entries_.push_back(
        {line.number, line.text, entry.name, store_.UpperName(entry.name), entry.value, current});
  }

  // Each header that opens no section, told once with the lines it hides: the lines up to the
  // next header that no run reads where they now stand.
  void BrokenHeaders(const MemIniFile::Section* option, const MemIniFile::Section* schedule) {
    std::map<std::size_t, bool> read;  // line -> a run reads that entry
    for (const std::size_t i : counts_) {
      const SeenEntry& entry = entries_[i];
      read[entry.line] = entry.section == option
                             ? entry.upper == "DEFENABLED" || entry.upper == "DEFSCR"
                             : entry.section == schedule && app::DayOfKey(entry.upper).has_value();
    }
    for (BrokenHeader& broken : broken_) {
      std::vector<std::size_t> hidden;
      for (const std::size_t line : broken.hidden) {
        if (read[line])
          hiddenBy_.erase(line);  // read where it stands: its own problems are told
        else
          hidden.push_back(line);
      }
      const std::size_t first = hidden.empty() ? 0 : hidden.front();
      const std::size_t last = hidden.empty() ? 0 : hidden.back();
      if (broken.halfWidth) {
        Add(broken.line, broken.text, ProblemKind::FullWidth,
            {Message::FullWidthHeader, WideValues(broken.halfWidth->chars)},
            {Fix::HalfWidth, {broken.halfWidth->line}});
        continue;
      }
      if (broken.bom) {
        Add(1, broken.text, ProblemKind::ByteOrderMark,
            {Message::ByteOrderMarkHeader,
             {"[" + U(broken.name) + "]", hidden.size(), first, last}});
        continue;
      }
      Mend mend;
      if (!broken.name.empty()) mend = {Fix::HeaderAlone, {U(broken.name)}};
      Told told{Message::NotAHeaderIn, {broken.where}};
      if (!hidden.empty())
        told = {Message::NotAHeaderHides, {hidden.size(), first, last}};
      else if (broken.where.empty())
        told = {Message::NotAHeaderFirst};
      Add(broken.line, broken.text, ProblemKind::NotAHeader, std::move(told), std::move(mend));
    }
  }

  // Which entries of `section` a lookup finds, asked of the reader's own Find.
  void MarkWhatCounts(const MemIniFile::Section* section) {
    if (!section) return;
    std::vector<std::string> names;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].section != section) continue;
      names.push_back(entries_[i].upper);
      at.push_back(i);
    }
    const std::vector<std::optional<Located>> found = store_.FindEach(section->name, names);
    for (std::size_t j = 0; j < at.size(); ++j)
      if (found[j] && found[j]->line == entries_[at[j]].line) counts_.push_back(at[j]);
  }

  // An entry that no lookup finds is hidden by a later one of its name; the message names the
  // next one.
  void DuplicateKeys() {
    std::vector<bool> counts(entries_.size(), false);
    for (const std::size_t i : counts_) counts[i] = true;
    std::map<std::pair<const MemIniFile::Section*, std::string>, std::size_t> next;
    for (std::size_t i = entries_.size(); i-- > 0;) {
      const SeenEntry& entry = entries_[i];
      const auto key = std::make_pair(entry.section, entry.upper);
      const auto later = next.find(key);
      if (!counts[i] && later != next.end()) {
        const SeenEntry& again = entries_[later->second];
        Add(entry.line, entry.text, ProblemKind::DuplicateKey,
            {Message::DuplicateKey, {U(again.name), again.line}});
      }
      next[key] = i;
    }
  }

  // Sections that are never read: unknown names, and every one but the last of a name.
  void SectionsPass() {
    for (const MemIniFile::Section& section : store_.Sections()) {
      const std::string name = "[" + U(section.name) + "]";
      const std::string upper = store_.UpperName(section.name);
      if (upper != "OPTION" && upper != "SCHEDULE") {
        Add(section.line, section.header, ProblemKind::UnknownSection,
            {Message::UnknownSection, {name}});
      } else if (const MemIniFile::Section* read = store_.ReadSection(section.name);
                 read != &section) {
        Add(section.line, section.header, ProblemKind::DuplicateSection,
            {Message::DuplicateSection, {name, read->line}});
      }
    }
  }

  // The live entries of [OPTION]: keys SaverPlan never reads, DefEnabled and DefScr.
  void OptionPass() {
    for (const std::size_t i : counts_) {
      const SeenEntry& entry = entries_[i];
      if (entry.section != store_.ReadSection("OPTION")) continue;
      if (entry.upper != "DEFENABLED" && entry.upper != "DEFSCR")
        Add(entry.line, entry.text, ProblemKind::UnknownOptionKey, {Message::UnknownOptionKey});
    }
    if (const auto& on = index_.defEnabled) {
      if (const std::string_view kept = WithoutComment(on->value); kept != on->value) {
        // One mistake, one problem: the comment is why DefEnabled is no number.
        SemicolonInValue(*on, IsNumber(kept) && !IsNumber(on->value) ? Message::SemicolonDefEnabled
                                                                     : Message::SemicolonInValue);
        if (!IsNumber(kept))
          Add(on->line, on->text, ProblemKind::DefEnabledNotANumber,
              {Message::DefEnabledNotANumber, {U(on->value)}});
      } else if (!IsNumber(on->value)) {
        Add(on->line, on->text, ProblemKind::DefEnabledNotANumber,
            {Message::DefEnabledNotANumber, {U(on->value)}});
      }
    } else if (const auto& def = index_.defScr) {
      Add(0, {}, ProblemKind::DefEnabledMissing, {Message::DefEnabledMissing, {def->line}});
    }
    if (const auto& def = index_.defScr) CheckEntry(*def, {});
  }

  // The live entries of [Schedule]: each day's entry, and keys that never match a day.
  void SchedulePass() {
    for (const std::size_t i : counts_) {
      const SeenEntry& entry = entries_[i];
      if (entry.section != store_.ReadSection("Schedule")) continue;
      const std::string& name = entry.upper;
      const std::string written = U(entry.name);  // echoed as the user wrote it
      const Located at{entry.line, entry.text, entry.value};
      const std::optional<std::string> meant = KeyMeant(entry.name);
      if (app::DayOfKey(name)) {
        CheckEntry(at, name);
      } else if (app::KeyNumber(name)) {  // four digits that name no day
        Add(at.line, at.text, ProblemKind::NoSuchDay, {Message::NoSuchDay, {written}},
            meant ? Mend{Fix::MonthFirst, {*meant, written}} : Mend{});
      } else {
        Add(at.line, at.text, ProblemKind::NotADateKey, {Message::NotADateKey, {written}},
            meant ? Mend{Fix::WriteInPlace, {*meant, written}} : Mend{});
      }
    }
  }

  // A line typed with full-width characters where the format needs half-width ones is told once,
  // in place of the problems they cause on it (a file's encoding and a zero byte are no such
  // problems). A line that reads well all the same is left alone: a file may be named with them.
  // So is a time-out with an ideographic space before its unit ("10　分"): the fix in seconds
  // mends the whole item, where the half-width line would still carry the unit.
  void FullWidthPass() {
    for (const FullWidthLine& wide : fullWidth_) {
      if (wide.half.chars == std::vector<std::string>{"\xE3\x80\x80"} &&
          std::find(unitLines_.begin(), unitLines_.end(), wide.line) != unitLines_.end())
        continue;
      const auto spoiled = [&wide](const Finding& p) {
        return p.line == wide.line && p.kind != ProblemKind::Utf8 &&
               p.kind != ProblemKind::ByteOrderMark && p.kind != ProblemKind::ZeroByte;
      };
      if (std::none_of(problems_.begin(), problems_.end(), spoiled) &&
          std::none_of(warnings_.begin(), warnings_.end(), spoiled))
        continue;
      std::erase_if(problems_, spoiled);
      std::erase_if(warnings_, spoiled);
      Add(wide.line, wide.text, ProblemKind::FullWidth,
          {Message::FullWidth, WideValues(wide.half.chars)}, {Fix::HalfWidth, {wide.half.line}});
    }
  }

  // The full-width characters, each followed by its half-width form.
  static std::vector<Value> WideValues(const std::vector<std::string>& chars) {
    std::vector<Value> values;
    for (const std::string& c : chars) {
      values.emplace_back(c);
      values.emplace_back(std::string(1, HalfWidthAt(c, 0)));
    }
    return values;
  }

  static bool BeyondAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  }

  void ZeroBytePass() {
    if (!store_.CutAtZeroByte()) return;
    Add(lastLine_, lastText_, ProblemKind::ZeroByte,
        {Message::ZeroByte, {lastLine_, store_.GivenSize() - store_.Text().size()}});
  }

  // Into line order, problems of one line in the order they were found.
  static std::vector<Finding> InLineOrder(std::vector<Finding>& problems) {
    std::vector<std::size_t> order(problems.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&problems](std::size_t a, std::size_t b) {
      return problems[a].line < problems[b].line;
    });
    std::vector<Finding> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(problems[i]));
    return sorted;
  }

  // The value without a comment behind it: up to its first ';', trimmed.
  static std::string_view WithoutComment(std::string_view value) {
    const std::size_t semicolon = value.find(';');
    return semicolon == std::string_view::npos ? value : platform::Trim(value.substr(0, semicolon));
  }

  // The comment is told once, with the line as it reads without it.
  void SemicolonInValue(const Located& at, Message message = Message::SemicolonInValue) {
    const std::size_t semicolon = at.text.find(';');
    const std::string_view kept = platform::Trim(at.text.substr(0, semicolon));
    Add(at.line, at.text, ProblemKind::SemicolonInValue, {message},
        {Fix::WithoutComment, {U(kept)}});
  }

  // Problems of a value that a run reads: `key` is its date key, empty for the default entry.
  // Each mistake is told once: a comment behind the value, curly quotes and a unit behind the
  // time-out each explain the items they spoil, so those are not told again.
  void CheckEntry(const Located& at, const std::string& key) {
    const platform::TextRules& rules = system_.Rules();
    const platform::LeadByteSet& leads = rules.leadBytes;
    if (FindCurlyQuote(rules, utf8File_, at.value).first != std::string_view::npos) {
      Add(at.line, at.text, ProblemKind::CurlyQuotes, {Message::CurlyQuotes},
          {Fix::StraightQuotes, {U(StraightQuotes(rules, utf8File_, platform::Trim(at.text)))}});
      return;
    }
    const std::string_view value = WithoutComment(at.value);
    if (value != at.value) SemicolonInValue(at);
    const EntryVerdict verdict = ExamineEntry(system_, at.value);
    app::ItemList items;
    app::SplitCommaList(leads, std::string(value), items);
    const std::size_t n = items.size();
    if (n == 5 && IsNumber(items[1]) && SecondsWithUnit(items[1], Typed(items[2]))) {
      const std::int64_t seconds = *SecondsWithUnit(items[1], Typed(items[2]));
      Add(at.line, at.text, ProblemKind::NotANumber,
          {Message::TimeoutWithUnit, {Typed(items[1] + " " + items[2])}},
          {Fix::SecondsWithoutUnit, {seconds}});
      return;
    }
    if (n > 4 && IsNumber(items[n - 3]) && IsNumber(items[n - 2]) && IsNumber(items[n - 1])) {
      // An unquoted path with blanks is cut at each blank: its pieces become extra items, and
      // quoting it mends the file test and the numbers alike.
      std::string path;
      for (std::size_t i = 0; i + 3 < n; ++i) path += (i ? " " : "") + items[i];
      const std::string quoted =
          "\"" + path + "\"," + items[n - 3] + "," + items[n - 2] + "," + items[n - 1];
      Add(at.line, at.text, ProblemKind::TooManyItems, {Message::TooManyItemsBlanks, {n}},
          {Fix::QuoteThePath, {U(quoted)}});
      return;
    }
    if (n > 4) Add(at.line, at.text, ProblemKind::TooManyItems, {Message::TooManyItems, {n}});
    const bool relative = n > 0 && !items[0].empty() && !IsFullPath(items[0]);
    if (relative)
      Add(at.line, at.text, ProblemKind::RelativePath, {Message::RelativePath, {U(items[0])}},
          {Fix::FullPath, {U(items[0])}});
    // A bare name that is not found is the same mistake as the missing folder.
    if (!verdict.usable && !(relative && verdict.kind == ProblemKind::FileNotFound))
      Add(at.line, at.text, verdict.kind,
          key.empty() ? Told{Message::CannotUseDefault} : Told{Message::CannotUseDated, {key}}, {},
          verdict.fault);
    if (n < 4) return;
    CheckTimeout(at, items[1]);
    CheckFlag(at, items[2], false);
    CheckFlag(at, items[3], true);
    // '*' and '?' both make a pattern: FindFirstFileA takes either as a wildcard.
    if (verdict.usable && items[0].find_first_of("*?") != std::string::npos)
      Add(at.line, at.text, ProblemKind::WildcardFile, {Message::Wildcard, {U(items[0])}});
  }

  // The time-out: seconds, as a number; a unit written behind it is converted for the fix.
  void CheckTimeout(const Located& at, const std::string& item) {
    if (!IsNumber(item)) {
      const std::optional<std::int64_t> seconds = SecondsWithUnit(Typed(item));
      if (seconds) unitLines_.push_back(at.line);
      Add(at.line, at.text, ProblemKind::NotANumber, {Message::TimeoutNotANumber, {Typed(item)}},
          seconds ? Mend{Fix::SecondsWithoutUnit, {*seconds}} : Mend{Fix::TimeoutInSeconds});
      return;
    }
    const std::int32_t value = app::NumberOrDefault(item, 0);
    if (value <= 0)
      Add(at.line, at.text, ProblemKind::UnlikelyValue, {Message::TimeoutZero, {value}},
          {Fix::IdleSeconds});
    else if (value < 60)
      Add(at.line, at.text, ProblemKind::UnlikelyValue, {Message::TimeoutUnder60, {value}},
          {Fix::MinutesMeant, {value * 60, value}});
  }

  // The on/off item (`secure` false) or the secure item: what it means and its two values.
  void CheckFlag(const Located& at, const std::string& item, bool secure) {
    const Fix plain = secure ? Fix::Secure : Fix::Active;
    if (!IsNumber(item)) {
      const std::string shown = Typed(item);  // as the user typed it, to be found in the file
      const std::optional<int> word = FlagWord(shown);
      Add(at.line, at.text, ProblemKind::NotANumber,
          {secure ? Message::SecureNotANumber : Message::ActiveNotANumber, {shown}},
          word ? Mend{secure ? Fix::SecureWord : Fix::ActiveWord, {*word, shown}} : Mend{plain});
      return;
    }
    const std::int32_t value = app::NumberOrDefault(item, 0);
    if (value < 0 || value > 255) {
      const std::int32_t low = value & 0xFF;
      Add(at.line, at.text, ProblemKind::Low8Bits,
          {secure ? Message::SecureLow8 : Message::ActiveLow8, {value, low}}, {plain});
      return;
    }
    if (secure && value > 1)
      Add(at.line, at.text, ProblemKind::UnlikelyValue, {Message::SecureAbove1, {value}},
          {Fix::Secure});
  }

  platform::System& system_;
  const MemIniFile& store_;
  const ScheduleIndex& index_;
  platform::ToUtf8Fn toUtf8_;
  bool utf8File_;                                 // the file is saved as UTF-8 (ReadsAsUtf8)
  std::map<std::size_t, std::size_t> dayOfLine_;  // line -> the day whose entry it holds
  std::vector<Finding> problems_;
  std::vector<Finding> warnings_;
  // A header line that opens no section (or the one a byte-order mark spoils), with the lines of
  // content up to the next header.
  struct BrokenHeader {
    std::size_t line;
    std::string_view text;
    std::string name;  // the section meant; empty when the line does not tell
    bool bom;
    std::string where;  // the section the line now belongs to; empty before the first header
    std::vector<std::size_t> hidden;
    std::optional<HalfWidthLine> halfWidth;  // a header typed with full-width brackets
  };
  // A line typed with full-width characters, as it should read.
  struct FullWidthLine {
    std::size_t line;
    std::string_view text;
    HalfWidthLine half;
  };
  std::vector<FullWidthLine> fullWidth_;
  std::vector<std::size_t> unitLines_;  // lines whose time-out was told with its unit converted
  std::vector<BrokenHeader> broken_;
  std::map<std::size_t, std::size_t> hiddenBy_;  // line -> the broken header above it
  std::vector<SeenEntry> entries_;               // of the sections a run reads, in line order
  std::vector<std::size_t> counts_;              // the entries_ a lookup finds, section by section
  std::size_t lastLine_ = 0;
  std::string_view lastText_;
};

}  // namespace

ScheduleIndex IndexSchedule(const MemIniFile& store) {
  ScheduleIndex index;
  if (const MemIniFile::Section* option = store.ReadSection("OPTION"))
    index.optionLine = option->line;
  if (const MemIniFile::Section* schedule = store.ReadSection("Schedule"))
    index.scheduleLine = schedule->line;
  index.defEnabled = store.Find("OPTION", "DefEnabled");
  index.defScr = store.Find("OPTION", "DefScr");
  const std::vector<std::optional<Located>> days = store.FindEach("Schedule", app::DayKeys());
  std::copy(days.begin(), days.end(), index.days.begin());
  return index;
}

EntryVerdict ExamineEntry(platform::System& system, std::string_view value) {
  // The verdict is the run's own entry test; only the reason is added here.
  EntryVerdict verdict;
  app::ScreenSaverEntry entry;
  verdict.usable = app::EntryTest(system, std::string(value), entry, verdict.items);
  if (verdict.usable) return verdict;
  if (value.empty()) {
    verdict.kind = ProblemKind::EmptyValue;
    verdict.fault = {Fault::EmptyValue, 0, {}};
    return verdict;
  }
  if (verdict.items.size() < 4) {
    verdict.kind = ProblemKind::TooFewItems;
    verdict.fault = {Fault::TooFewItems, verdict.items.size(), {}};
    return verdict;
  }
  const std::string file = system.Rules().toUtf8(verdict.items[0]);
  switch (system.FileTest(verdict.items[0])) {
    case FileTestResult::Present:  // only a file that changed during the check
    case FileTestResult::NotFound:
      verdict.kind = ProblemKind::FileNotFound;
      verdict.fault = {verdict.items[0].empty() ? Fault::NoFileName : Fault::FileNotFound, 0, file};
      break;
    case FileTestResult::Folder:
      verdict.kind = ProblemKind::FileIsFolder;
      verdict.fault = {Fault::FileIsFolder, 0, file};
      break;
    case FileTestResult::NoDosDate:
      verdict.kind = ProblemKind::FileTooOld;
      verdict.fault = {Fault::FileTooOld, 0, file};
      break;
  }
  return verdict;
}

Diagnosis Diagnose(platform::System& system, const MemIniFile& store, const ScheduleIndex& index) {
  return Diagnoser(system, store, index).Run();
}

}  // namespace analysis
