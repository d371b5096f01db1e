#include "check/Diagnose.h"

#include <algorithm>
#include <map>

#include "app/Numbers.h"
#include "app/Unit1.h"
#include "platform/IniText.h"

namespace check {

namespace {

using platform::FileTestResult;
using platform::MemIniFile;

constexpr std::string_view kItemsHelp = "file,timeout,on/off,secure";

bool IsNumber(std::string_view text) {
  // No number converts to both defaults.
  return app::NumberOrDefault(text, 0) != 0 || app::NumberOrDefault(text, 1) != 1;
}

// Saved as UTF-16: the zero byte of its first character (after any byte-order mark) ends the
// text, so the reader keeps at most a mark and one byte, and no line of it is read. The bytes
// FF FE before 8-bit text with no zero byte there are no such file: the text reads on, and they
// are an odd first line like any other.
bool ReadsAsUtf16(const MemIniFile& store) {
  if (store.GivenSize() < 2 || !store.CutAtZeroByte()) return false;
  std::string_view kept = store.Text();
  if (kept.starts_with("\xFF\xFE") || kept.starts_with("\xFE\xFF")) kept.remove_prefix(2);
  return kept.size() < 2;
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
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

// The passes over one schedule, each adding the problems of its concern: the file as a whole,
// its lines, its sections, [OPTION], [Schedule], and last the problems put into line order.
class Diagnoser {
 public:
  Diagnoser(platform::System& system, const MemIniFile& store, const ScheduleIndex& index)
      : system_(system), store_(store), index_(index), toUtf8_(system.Rules().toUtf8) {}

  std::vector<Problem> Run() {
    if (ReadsAsUtf16(store_)) {
      // Nothing of the file is read; its lines would only tell of the zero bytes' debris.
      Add(1, {}, ProblemKind::Utf16,
          "The file is saved as UTF-16 (Unicode): its zero bytes end the text at once, so "
          "SaverPlan reads it as empty and applies nothing.");
      return std::move(problems_);
    }
    LinesPass();
    SectionsPass();
    OptionPass();
    SchedulePass();
    ZeroBytePass();
    return InLineOrder();
  }

 private:
  std::string U(std::string_view ansi) const { return toUtf8_(ansi); }

  // A problem with its kind's usual fix, or with `fix` where it says more.
  void Add(std::size_t line, std::string_view text, ProblemKind kind, std::string message,
           std::string fix = {}) {
    const ProblemKindInfo& info = InfoOf(kind);
    problems_.push_back({line, info.name, line ? U(text) : std::string(), std::move(message),
                         fix.empty() ? std::string(info.fix) : std::move(fix)});
  }

  // Lines that are never read, and the entries of the two sections a run reads.
  void LinesPass() {
    const bool bom = store_.Text().starts_with("\xEF\xBB\xBF");
    const auto& sections = store_.Sections();
    const MemIniFile::Section* option = store_.ReadSection("OPTION");
    const MemIniFile::Section* schedule = store_.ReadSection("Schedule");
    std::size_t section = 0;  // 1 + the index of the current section; 0 before the first header
    platform::ForEachLine(store_.Text(), [&](const platform::IniLine& line) {
      lastLine_ = line.number;
      lastText_ = line.text;
      using platform::LineKind;
      if (line.kind == LineKind::Header) {
        ++section;
        return;
      }
      if (line.kind == LineKind::Empty || line.kind == LineKind::Comment) return;
      if (line.number == 1 && bom) {
        Add(1, line.text, ProblemKind::ByteOrderMark,
            "The file begins with a UTF-8 byte-order mark, which SaverPlan takes as part of line "
            "1: the header there opens no section, and every line up to the next header is never "
            "read.");
        return;
      }
      const std::string where =
          section ? "a line of [" + U(sections[section - 1].name) + "]" : "before the first header";
      if (line.trimmed.front() == '[') {
        Add(line.number, line.text, ProblemKind::NotAHeader,
            "This line begins with '[' but does not end with ']', so it opens no section; it is " +
                where + " and is never read.");
        return;
      }
      if (!section) {
        Add(line.number, line.text, ProblemKind::BeforeFirstHeader,
            "This line stands before the first section header, so SaverPlan never reads it.");
        return;
      }
      const MemIniFile::Section* current = &sections[section - 1];
      if (current != option && current != schedule) return;  // told once per section
      if (line.kind == LineKind::Bare) {
        Add(line.number, line.text, ProblemKind::NoEquals,
            "This line has no '=', so no lookup ever finds it.");
        return;
      }
      const platform::NameValue entry = platform::SplitEntry(line.trimmed);
      entries_.push_back(
          {line.number, line.text, entry.name, store_.UpperName(entry.name), entry.value, current});
    });
    MarkWhatCounts(option);
    MarkWhatCounts(schedule);
    DuplicateKeys();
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
            "\"" + U(again.name) + "\" is set again on line " + std::to_string(again.line) +
                "; only the last one counts, so this value is never read.");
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
            "SaverPlan reads only [OPTION] and [Schedule]; " + name + " is never read (a typo?).");
      } else if (const MemIniFile::Section* read = store_.ReadSection(section.name);
                 read != &section) {
        Add(section.line, section.header, ProblemKind::DuplicateSection,
            name + " appears again on line " + std::to_string(read->line) +
                "; SaverPlan reads only the last one, so this section is never read.");
      }
    }
  }

  // The live entries of [OPTION]: keys SaverPlan never reads, DefEnabled and DefScr.
  void OptionPass() {
    for (const std::size_t i : counts_) {
      const SeenEntry& entry = entries_[i];
      if (entry.section != store_.ReadSection("OPTION")) continue;
      if (entry.upper != "DEFENABLED" && entry.upper != "DEFSCR")
        Add(entry.line, entry.text, ProblemKind::UnknownOptionKey,
            "SaverPlan reads only DefEnabled and DefScr in [OPTION]; this key is never read (a "
            "typo?).");
    }
    if (const auto& on = index_.defEnabled) {
      if (on->value.find(';') != std::string_view::npos) SemicolonInValue(*on);
      if (!IsNumber(on->value))
        Add(on->line, on->text, ProblemKind::DefEnabledNotANumber,
            "DefEnabled \"" + U(on->value) + "\" is not a number, so the default entry is off.");
    } else if (const auto& def = index_.defScr) {
      Add(0, {}, ProblemKind::DefEnabledMissing,
          "[OPTION] has no DefEnabled, so the default entry (DefScr, line " +
              std::to_string(def->line) + ") is never used.");
    }
    if (const auto& def = index_.defScr) CheckEntry(*def, "the default entry");
  }

  // The live entries of [Schedule]: each day's entry, and keys that never match a day.
  void SchedulePass() {
    for (const std::size_t i : counts_) {
      const SeenEntry& entry = entries_[i];
      if (entry.section != store_.ReadSection("Schedule")) continue;
      const std::string& name = entry.upper;
      const Located at{entry.line, entry.text, entry.value};
      if (DayIndex(name)) {
        CheckEntry(at, "the entry for " + name);
      } else if (name.size() == 4 && name.find_first_not_of("0123456789") == std::string::npos) {
        Add(at.line, at.text, ProblemKind::NoSuchDay,
            name + " names no day of the year, so it never matches.");
      } else {
        Add(at.line, at.text, ProblemKind::NotADateKey,
            "\"" + U(name) +
                "\" is no date key, so it never matches: a date key is four digits, month then "
                "day.");
      }
    }
  }

  void ZeroBytePass() {
    if (!store_.CutAtZeroByte()) return;
    Add(lastLine_, lastText_, ProblemKind::ZeroByte,
        "A zero byte on line " + std::to_string(lastLine_) + " ends the text: SaverPlan reads " +
            "nothing from there on (" +
            Plural(store_.GivenSize() - store_.Text().size(), "byte", "bytes") + " never read).");
  }

  // Into line order, problems of one line in the order they were found.
  std::vector<Problem> InLineOrder() {
    std::vector<std::size_t> order(problems_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
      return problems_[a].line < problems_[b].line;
    });
    std::vector<Problem> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(problems_[i]));
    return sorted;
  }

  void SemicolonInValue(const Located& at) {
    Add(at.line, at.text, ProblemKind::SemicolonInValue,
        "The ';' and what follows it belong to the value: a comment behind a value is part of "
        "it.");
  }

  // Problems of a value that a run reads: `what` names it for the user ("the default entry").
  void CheckEntry(const Located& at, const std::string& what) {
    if (at.value.find(';') != std::string_view::npos) SemicolonInValue(at);
    const EntryVerdict verdict = ExamineEntry(system_, at.value);
    const app::ItemList& items = verdict.items;
    const std::size_t n = items.size();
    if (n > 4 && IsNumber(items[n - 3]) && IsNumber(items[n - 2]) && IsNumber(items[n - 1])) {
      // An unquoted path with blanks is cut at each blank: its pieces become extra items, and
      // quoting it mends the file test and the numbers alike.
      std::string path;
      for (std::size_t i = 0; i + 3 < n; ++i) path += (i ? " " : "") + items[i];
      const std::string quoted =
          "\"" + path + "\"," + items[n - 3] + "," + items[n - 2] + "," + items[n - 1];
      Add(at.line, at.text, ProblemKind::TooManyItems,
          Plural(n, "item", "items") + " where four are expected (" + std::string(kItemsHelp) +
              "): the path has blanks and is not quoted, so it is cut at each blank.",
          "Quote the path: " + U(quoted));
      return;
    }
    if (n > 4)
      Add(at.line, at.text, ProblemKind::TooManyItems,
          Plural(n, "item", "items") + " where four are expected (" + std::string(kItemsHelp) +
              "); items after the fourth are ignored.");
    if (!verdict.usable)
      Add(at.line, at.text, verdict.kind,
          "SaverPlan cannot use " + what + ": " + verdict.reason + ".");
    if (n < 4) return;
    CheckNumber(at, items[1], "The time-out", "so 3000 seconds is used", false);
    CheckNumber(at, items[2], "The on/off item", "so the screen saver is turned OFF (0)", true);
    CheckNumber(at, items[3], "The secure item", "so ScreenSaverIsSecure is 0", true);
    // '*' and '?' both make a pattern: FindFirstFileA takes either as a wildcard.
    if (verdict.usable && items[0].find_first_of("*?") != std::string::npos)
      Add(at.line, at.text, ProblemKind::WildcardFile,
          "\"" + U(items[0]) +
              "\" is a pattern: it passes the file test because a file matches it, but SaverPlan "
              "writes the pattern itself as SCRNSAVE.EXE, which names no file.");
  }

  void CheckNumber(const Located& at, const std::string& item, const char* what,
                   const char* otherwise, bool eightBits) {
    if (!IsNumber(item)) {
      Add(at.line, at.text, ProblemKind::NotANumber,
          std::string(what) + " \"" + U(item) + "\" is not a number, " + otherwise + ".");
      return;
    }
    const std::int32_t value = app::NumberOrDefault(item, 0);
    if (eightBits && (value < 0 || value > 255))
      Add(at.line, at.text, ProblemKind::Low8Bits,
          std::string(what) + " " + std::to_string(value) +
              " is kept as its low 8 bits: " + std::to_string(value & 0xFF) +
              ((value & 0xFF) == 0 && std::string_view(what) == "The on/off item"
                   ? ", which turns the screen saver OFF."
                   : "."));
  }

  platform::System& system_;
  const MemIniFile& store_;
  const ScheduleIndex& index_;
  platform::ToUtf8Fn toUtf8_;
  std::vector<Problem> problems_;
  std::vector<SeenEntry> entries_;   // of the sections a run reads, in line order
  std::vector<std::size_t> counts_;  // the entries_ a lookup finds, section by section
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
  const std::vector<std::optional<Located>> days = store.FindEach("Schedule", LeapYearKeys());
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
    verdict.reason = "its value is empty";
    return verdict;
  }
  if (verdict.items.size() < 4) {
    verdict.kind = ProblemKind::TooFewItems;
    verdict.reason = "it has " + Plural(verdict.items.size(), "item", "items") +
                     " where four are needed (" + std::string(kItemsHelp) + ")";
    return verdict;
  }
  const std::string file = "\"" + system.Rules().toUtf8(verdict.items[0]) + "\"";
  switch (system.FileTest(verdict.items[0])) {
    case FileTestResult::Present:  // only a file that changed during the check
    case FileTestResult::NotFound:
      verdict.kind = ProblemKind::FileNotFound;
      verdict.reason = verdict.items[0].empty() ? "its file name is empty"
                                                : "its file " + file + " is not found";
      break;
    case FileTestResult::Folder:
      verdict.kind = ProblemKind::FileIsFolder;
      verdict.reason = file + " is a folder, not a file";
      break;
    case FileTestResult::NoDosDate:
      verdict.kind = ProblemKind::FileTooOld;
      verdict.reason = file + " was last written before 1980, and the file test rejects such files";
      break;
  }
  return verdict;
}

std::vector<Problem> Diagnose(platform::System& system, const MemIniFile& store,
                              const ScheduleIndex& index) {
  return Diagnoser(system, store, index).Run();
}

}  // namespace check
