// Our in-memory INI reader: the file's bytes are kept whole and its sections indexed once; a
// lookup reads only the lines of the section it searches.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiText.h"

namespace platform {

// No T: it stands in for no class of the form library. The library's TMemIniFile opens its file
// itself; this store is given the file's bytes and never touches the file system.
class MemIniFile {
 public:
  // The store of `text`, taken byte for byte up to its first zero byte.
  MemIniFile(std::string text, const TextRules& rules);

  // Sections point into text_, so the store stays where it was made.
  MemIniFile(const MemIniFile&) = delete;
  MemIniFile& operator=(const MemIniFile&) = delete;

  // Where a value stands: its line (1-based, counted from the start of the file), the whole line
  // and the value, trimmed and quotes and all.
  struct Found {
    std::size_t line = 0;
    std::string_view text;
    std::string_view value;
  };

  // The lookup, the one place that decides it: the last entry `key` in the last section
  // `section` (names compared upper-cased by the system's rule); none when either is missing.
  // An earlier section of the same name is never searched.
  std::optional<Found> Find(std::string_view section, std::string_view key) const;

  // Find for several keys of one section in one pass over it: the result's element i is
  // Find(section, keys[i]).
  std::vector<std::optional<Found>> FindEach(std::string_view section,
                                             const std::vector<std::string>& keys) const;

  // Find's value, or `def` when it finds none.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;

  // The section names in file order, repeated names included (for tests and tools).
  std::vector<std::string_view> SectionNames() const;

  struct Section {
    std::string_view name;
    std::string_view body;    // the lines between this header and the next
    std::size_t line = 0;     // the header's line, 1-based
    std::string_view header;  // the header's whole line
  };

  // The section that lookups of `name` search: the last of that name; none when there is none.
  const Section* ReadSection(std::string_view name) const;

  // What the reader saw, for SaverPlanCheck: the text it keeps (cut at the first zero byte),
  // how many bytes it was given (more than it keeps when a zero byte cut it), its sections in file
  // order, and a name upper-cased as names are compared.
  std::string_view Text() const { return text_; }
  bool CutAtZeroByte() const { return givenSize_ > text_.size(); }
  std::size_t GivenSize() const { return givenSize_; }
  const std::vector<Section>& Sections() const { return sections_; }
  std::string UpperName(std::string_view name) const;

 private:
  TextRules rules_;  // a copy: rules made for the call alone would be gone after it
  std::string text_;
  std::size_t givenSize_;
  std::vector<Section> sections_;
};

}  // namespace platform
