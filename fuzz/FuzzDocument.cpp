// libFuzzer target: SaverPlanEdit's document. A random file and a random sequence of edits; after
// them, the reader and the job's entry test read back every edit, every value no edit touched
// reads as it did, no line the edits did not touch changes, the bytes after a zero byte stay, and
// a document with no edits saves the bytes it opened.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Calendar.h"
#include "app/Numbers.h"
#include "app/Unit1.h"
#include "edit/ScheduleDocument.h"
#include "platform/IniFile.h"
#include "platform/IniText.h"
#include "tests/portable/FakeSystem.h"

namespace {

#define EXPECT(condition)               \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (0)

// Code page 932 as far as the target needs it: ASCII alone (1252 is Latin-1).
std::optional<std::string> From932(std::string_view utf8) {
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  return std::string(utf8);
}

// Whether a file name can be written in a value (EntryValue.h's refusals).
bool Writable(const platform::LeadByteSet& leads, std::string_view file) {
  if (file.empty() || file.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return false;
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < file.size(); pos += platform::CharSize(leads, file, pos))
    last = pos;
  return !(leads.Contains(static_cast<unsigned char>(file[last])) && last + 1 == file.size());
}

std::string ReadPart(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

struct Model {
  std::map<std::string, std::optional<app::ScreenSaverEntry>> days;  // none: removed
  std::optional<app::ScreenSaverEntry> defScr;
  std::optional<bool> enabled;
  bool edited = false;
};

// The job's entry for a value, with its file present.
std::optional<app::ScreenSaverEntry> JobEntry(const platform::TextRules& rules,
                                              std::string_view value, const std::string& file) {
  testing_support::FakeSystem system;
  system.rules = rules;
  system.files[file] = "";
  app::ScreenSaverEntry entry;
  app::ItemList items;
  if (!app::EntryTest(system, std::string(value), entry, items)) return std::nullopt;
  return entry;
}

void ExpectEntry(const platform::TextRules& rules, const platform::MemIniFile& store,
                 std::string_view section, std::string_view key,
                 const app::ScreenSaverEntry& want) {
  const auto found = store.Find(section, key);
  EXPECT(found);
  const auto got = JobEntry(rules, found->value, want.FileName);
  EXPECT(got && got->FileName == want.FileName && got->Timeout == want.Timeout &&
         got->Active == want.Active && got->Secure == want.Secure);
}

// The upper-cased names of the keys edited in the sections read, by section.
struct Edited {
  std::set<std::string> option;
  std::set<std::string> schedule;
};

// Every line of `before` that no edit touched stands in `after` in the same order, byte for byte
// (the last line may gain a line break); every other line of `after` is a line of an edited key
// or a header of the two sections.
void ExpectUntouchedLinesKept(const platform::TextRules& rules, const std::string& before,
                              const std::string& after, const Edited& edited) {
  const platform::MemIniFile store(before, rules);
  const auto& sections = store.Sections();
  const auto index = [&](const platform::MemIniFile::Section* s) {
    return s ? static_cast<std::size_t>(s - sections.data()) : sections.size();
  };
  const std::size_t option = index(store.ReadSection("OPTION"));
  const std::size_t schedule = index(store.ReadSection("Schedule"));
  struct Kept {
    std::string_view text;
    std::string_view end;
  };
  std::vector<Kept> kept;
  std::size_t section = 0;
  platform::ForEachLine(store.Text(), [&](const platform::IniLine& line) {
    if (line.kind == platform::LineKind::Header) ++section;
    if (line.kind == platform::LineKind::Entry && section > 0 &&
        (section - 1 == option || section - 1 == schedule)) {
      const std::string name = store.UpperName(platform::SplitEntry(line.trimmed).name);
      if ((section - 1 == option ? edited.option : edited.schedule).count(name)) return;
    }
    kept.push_back({line.text, line.end});
  });
  const std::string upperOption = store.UpperName("OPTION");
  const std::string upperSchedule = store.UpperName("Schedule");
  const std::string read = ReadPart(after);
  std::size_t next = 0;
  platform::ForEachLine(read, [&](const platform::IniLine& line) {
    if (next < kept.size() && line.text == kept[next].text &&
        (line.end == kept[next].end || (kept[next].end.empty() && next + 1 == kept.size()))) {
      ++next;
      return;
    }
    if (line.text.empty() && line.end.empty()) return;  // the end of a text that ends in a break
    if (line.kind == platform::LineKind::Header) {
      const std::string name = store.UpperName(platform::HeaderName(line.trimmed));
      EXPECT(name == upperOption || name == upperSchedule);
      return;
    }
    EXPECT(line.kind == platform::LineKind::Entry);
    const std::string name = store.UpperName(platform::SplitEntry(line.trimmed).name);
    EXPECT(edited.option.count(name) || edited.schedule.count(name));
  });
  EXPECT(next == kept.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  platform::TextRules rules;
  const bool cp932 = input.ConsumeBool();
  if (cp932) rules.leadBytes = platform::CodePage932LeadBytes();
  const std::string file =
      input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(0, size));

  edit::OpenResult opened =
      edit::ScheduleDocument::Open(file, rules, cp932 ? From932 : platform::Latin1FromUtf8);
  EXPECT(opened.document.has_value() != opened.failure.has_value());
  if (!opened.document) return 0;
  edit::ScheduleDocument& doc = *opened.document;
  // What the document holds before any edit: the file itself when it is ANSI.
  const std::string before = doc.Save();
  EXPECT(doc.Converted() || before == file);
  {
    // A saved document read as ANSI saves the same bytes again. (Latin-1 bytes that are also
    // UTF-8, as C3 A9, read as UTF-8 again: the checker's rule cannot tell them apart.)
    const edit::OpenResult again =
        edit::ScheduleDocument::Open(before, rules, cp932 ? From932 : platform::Latin1FromUtf8);
    if (again.document && !again.document->Converted()) EXPECT(again.document->Save() == before);
  }

  const std::vector<std::string>& days = app::DayKeys();
  static const char* const kFiles[] = {"D:\\s\\a.scr", "D:\\My Savers\\b c.scr", "a,b\"c",
                                       "\"q\"",        "\x95\x5C\\\x81",         "\x81\"x",
                                       " \t"};
  Model model;
  const int edits = input.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < edits; ++i) {
    const int op = input.ConsumeIntegralInRange(0, 4);
    app::ScreenSaverEntry entry;
    if (input.ConsumeBool()) {
      entry.FileName = input.ConsumeRandomLengthString(24);
    } else {
      entry.FileName = kFiles[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kFiles) - 1)];
    }
    entry.Timeout = input.ConsumeIntegral<std::int32_t>();
    entry.Active = input.ConsumeIntegral<std::uint8_t>();
    entry.Secure = input.ConsumeIntegral<std::uint8_t>();
    std::vector<std::string> keys;
    bool validKeys = true;
    const int count = op == 2 ? input.ConsumeIntegralInRange(1, 40) : 1;
    for (int k = 0; k < count; ++k) {
      if (input.ConsumeIntegralInRange(0, 15) == 0) {
        keys.push_back(input.ConsumeBytesAsString(4));
        validKeys = validKeys && app::DateOfKey(keys.back()).has_value();
      } else {
        keys.push_back(days[input.ConsumeIntegralInRange<std::size_t>(0, days.size() - 1)]);
      }
    }
    const bool writable = Writable(rules.leadBytes, entry.FileName);
    std::optional<edit::Failure> failure;
    switch (op) {
      case 0:
      case 2:
        failure = op == 0 ? doc.SetDay(keys[0], entry) : doc.SetDays(keys, entry);
        EXPECT(failure.has_value() == !(validKeys && writable));
        if (!failure)
          for (const std::string& key : keys) model.days[key] = entry;
        break;
      case 1:
        failure = doc.RemoveDay(keys[0]);
        EXPECT(failure.has_value() == !validKeys);
        if (!failure) model.days[keys[0]] = std::nullopt;
        break;
      case 3:
        failure = doc.SetDefault(entry);
        EXPECT(failure.has_value() == !writable);
        if (!failure) model.defScr = entry;
        break;
      case 4:
        doc.SetDefaultEnabled(entry.Active & 1);
        model.enabled = (entry.Active & 1) != 0;
        break;
    }
    model.edited = model.edited || !failure;
  }

  const std::string after = doc.Save();
  if (!model.edited) {
    EXPECT(after == before);
    EXPECT(doc.RemovedCopies().empty());
    return 0;
  }
  // Bytes after the first zero byte stay, and nothing is added behind them.
  const std::size_t zeroBefore = before.find('\0');
  const std::size_t zeroAfter = after.find('\0');
  EXPECT((zeroBefore == std::string::npos) == (zeroAfter == std::string::npos));
  if (zeroBefore != std::string::npos)
    EXPECT(after.compare(zeroAfter, std::string::npos, before, zeroBefore) == 0);

  // Every edit reads back; every value no edit touched reads as it did.
  const platform::MemIniFile was(before, rules);
  const platform::MemIniFile now(after, rules);
  const auto wasEach = was.FindEach("Schedule", days);
  const auto nowEach = now.FindEach("Schedule", days);
  for (std::size_t d = 0; d < days.size(); ++d) {
    const auto edit = model.days.find(days[d]);
    if (edit == model.days.end()) {
      EXPECT(wasEach[d].has_value() == nowEach[d].has_value());
      if (wasEach[d]) EXPECT(wasEach[d]->value == nowEach[d]->value);
    } else if (!edit->second) {
      EXPECT(!nowEach[d]);
    } else {
      ExpectEntry(rules, now, "Schedule", days[d], *edit->second);
    }
  }
  for (const char* key : {"DefScr", "DefEnabled"}) {
    const bool touched =
        std::string_view(key) == "DefScr" ? model.defScr.has_value() : model.enabled.has_value();
    if (touched) continue;
    const auto a = was.Find("OPTION", key);
    const auto b = now.Find("OPTION", key);
    EXPECT(a.has_value() == b.has_value());
    if (a) EXPECT(a->value == b->value);
  }
  if (model.defScr) ExpectEntry(rules, now, "OPTION", "DefScr", *model.defScr);
  if (model.enabled)
    EXPECT(app::FlagFromText(now.ReadString("OPTION", "DefEnabled", "")) == *model.enabled);

  Edited edited;
  for (const auto& [key, entry] : model.days) edited.schedule.insert(key);
  if (model.defScr) edited.option.insert(was.UpperName("DefScr"));
  if (model.enabled) edited.option.insert(was.UpperName("DefEnabled"));
  ExpectUntouchedLinesKept(rules, before, after, edited);

  // Each removed copy was a line of an edited key, and it is gone.
  for (const edit::RemovedCopy& copy : doc.RemovedCopies())
    EXPECT(edited.schedule.count(copy.key) || edited.option.count(was.UpperName(copy.key)));
  return 0;
}
