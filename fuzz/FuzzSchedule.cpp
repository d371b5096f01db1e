// libFuzzer target: reading a schedule, looking values up, splitting them and converting numbers.
// The first byte picks the code page (odd: 932, even: none); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/CommaList.h"
#include "app/Numbers.h"
#include "platform/AppTitle.h"
#include "platform/ErrorText.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  platform::TextRules rules;
  if (data[0] & 1) rules.leadBytes = platform::CodePage932LeadBytes();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const platform::MemIniFile ini(text, rules);
  app::ItemList items;
  for (const char* key : {"DefScr", "DefEnabled", "0704"}) {
    for (const char* section : {"OPTION", "Schedule"}) {
      const std::string value = ini.ReadString(section, key, "");
      app::SplitCommaList(rules.leadBytes, value, items);
      for (const std::string& item : items) {
        const std::int32_t number = app::NumberOrDefault(item, 3000);
        if (number != 3000 && app::NumberOrDefault(item, 7) != number) __builtin_trap();
        if (item.find(',') != std::string::npos && item.front() != '"' && rules.leadBytes.Empty()) {
          // A comma survives only inside a quoted item.
          if (value.find('"') == std::string::npos) __builtin_trap();
        }
      }
    }
  }
  // Character starts found walking forward agree with the backward second-byte rule.
  if (text.size() <= 64) {
    std::size_t expected = std::string::npos;
    for (std::size_t pos = 0; pos < text.size(); ++pos)
      if ((text[pos] == '\\' || text[pos] == ':') &&
          !platform::IsSecondByte(rules.leadBytes, text, pos))
        expected = pos;
    if (platform::LastDelimiter(rules.leadBytes, text, "\\:") != expected) __builtin_trap();
  }
  (void)platform::ApplicationTitle(rules, text);
  (void)platform::WithFullStop(rules.leadBytes, text);
  return 0;
}
