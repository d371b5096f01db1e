#include "check/Diagnose.h"

#include <algorithm>
#include <map>

#include "app/Numbers.h"
#include "app/Unit1.h"
#include "platform/IniText.h"

namespace check {

namespace {

using platform::FileTestResult;

constexpr std::string_view kItemsHelp = "file,timeout,on/off,secure";

bool IsNumber(std::string_view text) {
  // No number converts to both defaults.
  return app::NumberOrDefault(text, 0) != 0 || app::NumberOrDefault(text, 1) != 1;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A byte-order mark of UTF-16, or a zero byte among the first two (the high byte of an ASCII
// character), which the reader takes for the end of the text.
bool LooksUtf16(const platform::MemIniFile& store) {
  const std::string_view text = store.Text();
  if (store.GivenSize() < 2) return false;
  if (store.CutAtZeroByte() && text.size() < 2) return true;
  return StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF");
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

class Diagnoser {
 public:
  Diagnoser(platform::System& system, const platform::MemIniFile& store)
      : system_(system), store_(store), toUtf8_(system.Rules().toUtf8) {}

  std::string U(std::string_view ansi) const { return toUtf8_(ansi); }

  void Add(std::size_t line, std::string_view text, const char* kind, std::string message,
           std::string fix) {
    problems_.push_back(
        {line, kind, line ? U(text) : std::string(), std::move(message), std::move(fix)});
  }

  // Problems of a value that a run reads: `what` names it for the user ("the default entry").
  void CheckEntry(const Located& at, const std::string& what) {
    if (at.value.find(';') != std::string_view::npos)
      Add(at.line, at.text, "semicolon-in-value",
          "The ';' and what follows it belong to the value: a comment behind a value is part of "
          "it.",
          "Put the comment on a line of its own.");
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
      Add(at.line, at.text, "too-many-items",
          Plural(n, "item", "items") + " where four are expected (" + std::string(kItemsHelp) +
              "): the path has blanks and is not quoted, so it is cut at each blank.",
          "Quote the path: " + U(quoted));
      return;
    }
    if (n > 4)
      Add(at.line, at.text, "too-many-items",
          Plural(n, "item", "items") + " where four are expected (" + std::string(kItemsHelp) +
              "); items after the fourth are ignored.",
          "Remove the extra items.");
    if (!verdict.usable) {
      Add(at.line, at.text, verdict.kind,
          "SaverPlan cannot use " + what + ": " + verdict.reason + ".",
          n < 4 ? "Give all four items: " + std::string(kItemsHelp) + "."
                : "Name a screen-saver file that exists.");
    }
    if (items.size() < 4) return;
    CheckNumber(at, items[1], "The time-out", "so 3000 seconds is used", false);
    CheckNumber(at, items[2], "The on/off item", "so the screen saver is turned OFF (0)", true);
    CheckNumber(at, items[3], "The secure item", "so ScreenSaverIsSecure is 0", true);
    if (verdict.usable && items[0].find_first_of("*?") != std::string::npos)
      Add(at.line, at.text, "wildcard-file",
          "\"" + U(items[0]) +
              "\" is a pattern: it passes the file test because a file matches it, but SaverPlan "
              "writes the pattern itself as SCRNSAVE.EXE, which names no file.",
          "Name one screen-saver file.");
  }

  void CheckNumber(const Located& at, const std::string& item, const char* what,
                   const char* otherwise, bool eightBits) {
    if (!IsNumber(item)) {
      Add(at.line, at.text, "not-a-number",
          std::string(what) + " \"" + U(item) + "\" is not a number, " + otherwise + ".",
          "Write a whole number, such as 600 (hexadecimal with $ or 0x).");
      return;
    }
    const std::int32_t value = app::NumberOrDefault(item, 0);
    if (eightBits && (value < 0 || value > 255))
      Add(at.line, at.text, "low-8-bits",
          std::string(what) + " " + std::to_string(value) +
              " is kept as its low 8 bits: " + std::to_string(value & 0xFF) +
              ((value & 0xFF) == 0 && std::string_view(what) == "The on/off item"
                   ? ", which turns the screen saver OFF."
                   : "."),
          "Write a number from 0 to 255 (on/off: 0 off, 1 on).");
  }

  Diagnosis Run() {
    Diagnosis diagnosis;
    if (LooksUtf16(store_)) {
      Add(1, {}, "utf16",
          "The file is saved as UTF-16 (Unicode): its zero bytes end the text at once, so "
          "SaverPlan reads it as empty and applies nothing.",
          "Save the file as ANSI text.");
      diagnosis.problems = std::move(problems_);
      return diagnosis;
    }
    const bool bom = StartsWith(store_.Text(), "\xEF\xBB\xBF");
    const auto& sections = store_.Sections();
    std::vector<std::string> upper;
    std::map<std::string, std::size_t> lastOf;  // upper-cased name -> index of its last section
    for (std::size_t i = 0; i < sections.size(); ++i) {
      upper.push_back(store_.UpperName(sections[i].name));
      lastOf[upper.back()] = i;
    }
    std::vector<std::size_t> headerLine(sections.size());
    std::vector<std::string_view> headerText(sections.size());
    std::string_view lastText;
    // The live entries of the two sections a run reads: upper-cased name -> the last of them.
    std::map<std::string, Located> option;
    std::map<std::string, Located> schedule;

    std::size_t section = 0;  // 1 + the index of the current section; 0 before the first header
    std::size_t lines = 0;
    platform::ForEachLine(store_.Text(), [&](const platform::IniLine& line) {
      lines = line.number;
      lastText = line.text;
      using platform::LineKind;
      if (line.kind == LineKind::Header) {
        headerText[section] = line.text;
        headerLine[section++] = line.number;
        return;
      }
      if (line.kind == LineKind::Empty || line.kind == LineKind::Comment) return;
      if (line.number == 1 && bom) {
        Add(1, line.text, "byte-order-mark",
            "The file begins with a UTF-8 byte-order mark, which SaverPlan takes as part of line "
            "1: the header there opens no section, and every line up to the next header is never "
            "read.",
            "Save the file as ANSI text, without a byte-order mark.");
        return;
      }
      const std::string where =
          section ? "a line of [" + U(sections[section - 1].name) + "]" : "before the first header";
      if (line.trimmed.front() == '[') {
        Add(line.number, line.text, "not-a-header",
            "This line begins with '[' but does not end with ']', so it opens no section; it is " +
                where + " and is never read.",
            "End the header with ']' and put any comment on a line of its own.");
        return;
      }
      if (!section) {
        Add(line.number, line.text, "before-first-header",
            "This line stands before the first section header, so SaverPlan never reads it.",
            "Move it under the [OPTION] or [Schedule] header it belongs to.");
        return;
      }
      const std::size_t index = section - 1;
      const bool read = lastOf[upper[index]] == index;
      const bool isOption = upper[index] == "OPTION";
      if (!read || (!isOption && upper[index] != "SCHEDULE")) return;  // told once per section
      if (line.kind == LineKind::Bare) {
        Add(line.number, line.text, "no-equals",
            "This line has no '=', so no lookup ever finds it.",
            "Write it as name=value, such as 0704=D:\\Savers\\Snow.scr,600,1,0.");
        return;
      }
      const platform::NameValue entry = platform::SplitEntry(line.trimmed);
      auto& live = isOption ? option : schedule;
      const Located here{line.number, line.text, entry.value};
      const auto [found, added] = live.try_emplace(store_.UpperName(entry.name), here);
      if (!added) {
        const Located& earlier = found->second;
        Add(earlier.line, earlier.text, "duplicate-key",
            "\"" + U(entry.name) + "\" is set again on line " + std::to_string(line.number) +
                "; only the last one counts, so this value is never read.",
            "Delete this line or the later one.");
        found->second = here;
      }
    });

    for (std::size_t i = 0; i < sections.size(); ++i) {
      const std::string name = "[" + U(sections[i].name) + "]";
      const bool known = upper[i] == "OPTION" || upper[i] == "SCHEDULE";
      if (!known) {
        Add(headerLine[i], headerText[i], "unknown-section",
            "SaverPlan reads only [OPTION] and [Schedule]; " + name + " is never read (a typo?).",
            "Rename the header to [OPTION] or [Schedule], or delete the section.");
      } else if (lastOf[upper[i]] != i) {
        Add(headerLine[i], headerText[i], "duplicate-section",
            name + " appears again on line " + std::to_string(headerLine[lastOf[upper[i]]]) +
                "; SaverPlan reads only the last one, so this section is never read.",
            "Merge the two sections into one.");
      }
      if (known && lastOf[upper[i]] == i)
        (upper[i] == "OPTION" ? diagnosis.index.optionLine : diagnosis.index.scheduleLine) =
            headerLine[i];
    }

    for (const auto& [name, at] : option) {
      if (name == "DEFENABLED") {
        diagnosis.index.defEnabled = at;
      } else if (name == "DEFSCR") {
        diagnosis.index.defScr = at;
      } else {
        Add(at.line, at.text, "unknown-option-key",
            "SaverPlan reads only DefEnabled and DefScr in [OPTION]; this key is never read (a "
            "typo?).",
            "Spell it DefEnabled or DefScr, or delete the line.");
      }
    }
    if (const auto& on = diagnosis.index.defEnabled) {
      if (on->value.find(';') != std::string_view::npos)
        Add(on->line, on->text, "semicolon-in-value",
            "The ';' and what follows it belong to the value: a comment behind a value is part "
            "of it.",
            "Put the comment on a line of its own.");
      if (!IsNumber(on->value))
        Add(on->line, on->text, "defenabled-not-a-number",
            "DefEnabled \"" + U(on->value) + "\" is not a number, so the default entry is off.",
            "Write DefEnabled=1 to use the default entry, or DefEnabled=0.");
    } else if (const auto& def = diagnosis.index.defScr) {
      Add(0, {}, "defenabled-missing",
          "[OPTION] has no DefEnabled, so the default entry (DefScr, line " +
              std::to_string(def->line) + ") is never used.",
          "Add DefEnabled=1 under [OPTION].");
    }
    if (const auto& def = diagnosis.index.defScr) CheckEntry(*def, "the default entry");

    for (const auto& [name, at] : schedule) {
      const std::optional<std::size_t> day = DayIndex(name);
      if (day) {
        diagnosis.index.days[*day] = at;
        CheckEntry(at, "the entry for " + name);
      } else if (name.size() == 4 && name.find_first_not_of("0123456789") == std::string::npos) {
        Add(at.line, at.text, "no-such-day",
            name + " names no day of the year, so it never matches.",
            "Write month then day, such as 0704 for 4 July (0229 is read in leap years).");
      } else {
        Add(at.line, at.text, "not-a-date-key",
            "\"" + U(name) +
                "\" is no date key, so it never matches: a date key is four digits, month then "
                "day.",
            "Write it as four digits, such as 0704 for 4 July.");
      }
    }

    if (store_.CutAtZeroByte())
      Add(lines, lastText, "zero-byte",
          "A zero byte on line " + std::to_string(lines) + " ends the text: SaverPlan reads " +
              "nothing from there on (" +
              Plural(store_.GivenSize() - store_.Text().size(), "byte", "bytes") + " never read).",
          "Remove the zero byte; the file may be damaged or saved in another encoding.");

    // Into line order: an order of indexes is sorted, then each problem is moved once.
    std::vector<std::size_t> order(problems_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
      return problems_[a].line < problems_[b].line;
    });
    diagnosis.problems.reserve(order.size());
    for (const std::size_t i : order) diagnosis.problems.push_back(std::move(problems_[i]));
    return diagnosis;
  }

 private:
  platform::System& system_;
  const platform::MemIniFile& store_;
  platform::ToUtf8Fn toUtf8_;
  std::vector<Problem> problems_;
};

}  // namespace

EntryVerdict ExamineEntry(platform::System& system, std::string_view value) {
  // The verdict is the run's own entry test; only the reason is added here.
  EntryVerdict verdict;
  app::ScreenSaverEntry entry;
  verdict.usable = app::EntryTest(system, std::string(value), entry, verdict.items);
  if (verdict.usable) return verdict;
  if (value.empty()) {
    verdict.kind = "empty-value";
    verdict.reason = "its value is empty";
    return verdict;
  }
  if (verdict.items.size() < 4) {
    verdict.kind = "too-few-items";
    verdict.reason = "it has " + Plural(verdict.items.size(), "item", "items") +
                     " where four are needed (" + std::string(kItemsHelp) + ")";
    return verdict;
  }
  const std::string file = "\"" + system.Rules().toUtf8(verdict.items[0]) + "\"";
  switch (system.FileTest(verdict.items[0])) {
    case FileTestResult::Present:  // only a file that changed during the check
    case FileTestResult::NotFound:
      verdict.kind = "file-not-found";
      verdict.reason = verdict.items[0].empty() ? "its file name is empty"
                                                : "its file " + file + " is not found";
      break;
    case FileTestResult::Folder:
      verdict.kind = "file-is-folder";
      verdict.reason = file + " is a folder, not a file";
      break;
    case FileTestResult::NoDosDate:
      verdict.kind = "file-too-old";
      verdict.reason = file + " was last written before 1980, and the file test rejects such files";
      break;
  }
  return verdict;
}

Diagnosis Diagnose(platform::System& system, const platform::MemIniFile& store) {
  return Diagnoser(system, store).Run();
}

}  // namespace check
