// Our in-memory INI reader: the file's bytes are kept whole and its sections indexed once; a
// lookup reads only the lines of the section it searches.
#pragma once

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

  // The value of the last entry `key` in the last section `section` (names compared upper-cased
  // by the system's rule), trimmed and quotes and all; `def` when either is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;

  // The section names in file order, repeated names included (for tests and tools).
  std::vector<std::string_view> SectionNames() const;

  struct Section {
    std::string_view name;
    std::string_view body;  // the lines between this header and the next
  };

  // What the reader saw, for SaverPlanCheck: the text it keeps (cut at the first zero byte),
  // how many bytes it was given (more than it keeps when a zero byte cut it), its sections in file
  // order, and a name upper-cased as names are compared.
  std::string_view Text() const { return text_; }
  bool CutAtZeroByte() const { return givenSize_ > text_.size(); }
  std::size_t GivenSize() const { return givenSize_; }
  const std::vector<Section>& Sections() const { return sections_; }
  std::string UpperName(std::string_view name) const;

 private:
  const Section* LastSection(std::string_view name) const;

  TextRules rules_;  // a copy: rules made for the call alone would be gone after it
  std::string text_;
  std::size_t givenSize_;
  std::vector<Section> sections_;
};

}  // namespace platform
