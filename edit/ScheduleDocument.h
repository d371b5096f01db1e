// The schedule as SaverPlanEdit's document: the file's bytes kept line by line, read with the
// reader's own rules (platform/IniText.h, platform/IniFile.h), and edited where SaverPlan reads.
// An edit rewrites only the line that SaverPlan reads for its key; every other line is kept byte
// for byte, with the file's own line ends, and a document with no edits saves the bytes it opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/ScreenSaverEntry.h"
#include "edit/EditFailure.h"
#include "platform/AnsiText.h"

namespace edit {

// How the file was saved. SaverPlan reads ANSI bytes; any other form is opened decoded to ANSI and
// saved as ANSI, which the window says before it saves.
enum class SourceForm : unsigned char { Ansi, Utf8, Utf8WithMark, Utf16Le, Utf16Be };

// A line removed because it set the key of an edit again, earlier in the section SaverPlan reads,
// where it was never read.
struct RemovedCopy {
  std::size_t line = 0;  // 1-based, in the file as opened
  std::string key;       // the key edited
  std::string text;      // the line's ANSI bytes, without its line break
  bool operator==(const RemovedCopy&) const = default;
};

struct OpenResult;

class ScheduleDocument {
 public:
  // The document of `bytes`. A file SaverPlanCheck tells as UTF-8 (with or without a byte-order
  // mark) or UTF-16 (its mark, or else the zero byte of its first character, gives the byte
  // order) is decoded line by line through `toAnsi`; a line with a character the code page lacks
  // makes opening fail. Bytes after a zero byte, which SaverPlan never reads, are kept as they
  // are behind the text it reads, and nothing is ever added behind them.
  static OpenResult Open(std::string_view bytes, const platform::TextRules& rules,
                         platform::FromUtf8Fn toAnsi);

  // The document of `ansi`, bytes this document saved, read as they are (no form is looked for:
  // they are ANSI already) with this document's rules and form, and `removed` as its earlier
  // copies removed: a state of the document taken back, for Undo and Redo.
  ScheduleDocument Reread(std::string_view ansi, std::vector<RemovedCopy> removed) const;

  SourceForm Form() const { return form_; }
  bool Converted() const { return form_ != SourceForm::Ansi; }

  // The day's entry ("MMDD", a day of a leap year) in the [Schedule] section read.
  std::optional<Failure> SetDay(std::string_view key, const app::ScreenSaverEntry& entry);
  // One entry on many days: every key is checked first, so a refusal changes nothing.
  std::optional<Failure> SetDays(const std::vector<std::string>& keys,
                                 const app::ScreenSaverEntry& entry);
  // Removes every line of the key in the section read, so the day falls back to the default.
  std::optional<Failure> RemoveDay(std::string_view key);
  // [OPTION] DefScr, and DefEnabled written as 1 or 0.
  std::optional<Failure> SetDefault(const app::ScreenSaverEntry& entry);
  void SetDefaultEnabled(bool enabled);

  // Earlier copies of edited keys that the edits removed, in the order they were removed.
  const std::vector<RemovedCopy>& RemovedCopies() const { return removed_; }

  // The file's new bytes, in the ANSI code page.
  std::string Save() const;

 private:
  // Where a line of a key stands: an original line, or a line added into a gap.
  struct KeyLines {
    std::vector<std::size_t> originals;  // in file order; after an edit only the last is left
    std::optional<std::size_t> gap;      // the gap of the line added for the key
    int order = 0;                       // its place in the gap
  };

  struct SectionState {
    bool present = false;
    std::optional<std::size_t> header;  // the original header line; none for an added section
    std::size_t addedGap = 0;           // the gap of an added section
    std::size_t lastEntry = 0;          // the last entry line, or the header when none
    std::unordered_map<std::string, KeyLines> keys;  // by the name upper-cased
  };

  // The date keys of the [Schedule] section read, by file order, so that a new key finds its
  // place without a walk over the section: for each four-digit key, the first and last line that
  // has it as a label that orders lines as the file does.
  class DateOrder {
   public:
    DateOrder();
    void Set(int key, std::optional<std::uint64_t> first, std::optional<std::uint64_t> last);
    std::optional<std::uint64_t> FirstAbove(int key) const;  // the first line of a greater key
    std::optional<std::uint64_t> Last() const;               // the last line of any date key

   private:
    static constexpr std::size_t kLeaves = 16384;
    std::vector<std::uint64_t> min_;  // UINT64_MAX: none
    std::vector<std::uint64_t> max_;  // label + 1; 0: none
  };

  struct Line {
    std::size_t start = 0;
    std::size_t size = 0;
    std::size_t endSize = 0;
    std::size_t valueBegin = 0;  // the value's place in the line, for entries of the two sections
    std::size_t valueEnd = 0;
    bool removed = false;
  };

  struct AddedSection {
    std::string header;
    std::map<int, std::string> lines;
  };

  ScheduleDocument() = default;
  // The lines and sections of `ansi`, the text in the ANSI code page.
  void Read(std::string_view ansi);

  std::string_view LineText(std::size_t index) const;
  std::map<int, std::string>& GapLines(std::size_t gap);
  std::uint64_t LabelOf(std::size_t original) const;
  void UpdateOrder(int key);
  void EnsureSection(SectionState& section, std::string_view header);
  void SetValue(SectionState& section, const std::string& upper, std::string_view key,
                const std::string& value, std::optional<int> dateKey);
  void RemoveKey(SectionState& section, const std::string& upper, std::string_view key,
                 std::optional<int> dateKey);
  std::size_t PlaceDateKey(int key) const;

  platform::TextRules rules_;
  SourceForm form_ = SourceForm::Ansi;
  std::string text_;  // the text SaverPlan reads: up to the first zero byte
  std::string tail_;  // from the first zero byte on, never read, kept as it is
  std::string newline_ = "\r\n";
  std::vector<Line> lines_;
  std::unordered_map<std::size_t, std::string> edited_;  // new texts of original lines
  // Lines added, by gap: gap i stands before original line i, gap lines_.size() after the last,
  // and the gaps beyond it are the added sections. In a gap of [Schedule], lines are ordered by
  // their date key, which is also their file order (each new key goes right before the first
  // greater one); in [OPTION], by when they were added.
  std::map<std::size_t, std::map<int, std::string>> gaps_;
  std::vector<AddedSection> added_;
  SectionState option_;
  SectionState schedule_;
  DateOrder order_;
  int nextOptionOrder_ = 10000;
  std::vector<RemovedCopy> removed_;
};

struct OpenResult {
  std::optional<ScheduleDocument> document;
  std::optional<Failure> failure;
};

// Whether `key` names a day of a leap year as four digits, month then day.
bool IsDayKey(std::string_view key);

}  // namespace edit
