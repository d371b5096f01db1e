// SaverPlanEdit's document: edits change only the line SaverPlan reads for their key, every other
// byte stays, values read back through the reader and the job's entry test, files saved in UTF-8
// or UTF-16 open decoded, and paths the code page cannot hold fall back to their short names.
#include "edit/ScheduleDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Cp932.h"
#include "ExpectLinearWork.h"
#include "FakeSystem.h"
#include "analysis/ProblemKinds.h"
#include "app/Calendar.h"
#include "app/Numbers.h"
#include "app/Unit1.h"
#include "edit/AnsiPath.h"
#include "edit/DocumentTexts.h"
#include "edit/EditTexts.h"
#include "edit/EntryValue.h"
#include "platform/IniFile.h"
#include "words/Findings.h"
#include "words/Words.h"

namespace edit {
namespace {

using app::ScreenSaverEntry;
using namespace std::string_literals;

platform::TextRules Rules1252() {
  return {};
}

platform::TextRules Rules932() {
  platform::TextRules rules;
  rules.leadBytes = platform::CodePage932LeadBytes();
  return rules;
}

ScheduleDocument OpenOk(std::string_view bytes, const platform::TextRules& rules = Rules1252(),
                        platform::FromUtf8Fn toAnsi = platform::Latin1FromUtf8) {
  OpenResult opened = ScheduleDocument::Open(bytes, rules, toAnsi);
  EXPECT_FALSE(opened.failure) << "line " << opened.failure->line;
  if (!opened.document) throw std::runtime_error("the document did not open");
  return std::move(*opened.document);
}

ScreenSaverEntry Entry(std::string file, std::int32_t timeout = 600, std::uint8_t active = 1,
                       std::uint8_t secure = 0) {
  return {std::move(file), timeout, active, secure};
}

// What SaverPlan's job makes of the value it reads for `key` in `section`: the reader's lookup,
// then the entry test with the file present.
std::optional<ScreenSaverEntry> ReadBack(const std::string& saved, const platform::TextRules& rules,
                                         std::string_view section, std::string_view key,
                                         const std::string& file) {
  const platform::MemIniFile store(saved, rules);
  const auto found = store.Find(section, key);
  if (!found) return std::nullopt;
  testing_support::FakeSystem system;
  system.rules = rules;
  system.files[file] = "";
  ScreenSaverEntry entry;
  app::ItemList items;
  if (!app::EntryTest(system, std::string(found->value), entry, items)) return std::nullopt;
  return entry;
}

void ExpectSame(const ScreenSaverEntry& got, const ScreenSaverEntry& want) {
  EXPECT_EQ(got.FileName, want.FileName);
  EXPECT_EQ(got.Timeout, want.Timeout);
  EXPECT_EQ(got.Active, want.Active);
  EXPECT_EQ(got.Secure, want.Secure);
}

// ---- No edits: the same bytes

TEST(ScheduleDocument, WithNoEditsSavesTheSameBytes) {
  const std::string files[] = {
      "", "[Schedule]\r\n0704=a.scr,600,1,0\r\n", "[Schedule]\n0704=a.scr,600,1,0",
      "[Schedule]\r0704=a.scr\r\r\n\n; mixed\r\n",
      "  ; comment\r\n[OPTION]\r\nDefScr = x.scr, 1, 1, 0 ;c\r\n[OPTION]\r\ndefenabled=1\r\n",
      "[Schedule]\r\n0704=a\r\n0704=b\r\n[Other]\r\nk=v\r\n\r\n\r\n",
      "[Schedule]\r\n0704=a\0\r\n0101=hidden\r\n\0\0tail"s,
      "\xFF\xFE[Schedule]\r\n0704=\xE9.scr,1,1,0\r\n",      // FF FE before 8-bit text
      "[Schedule]\r\n0704=\x93\xFA\x96\x7B.scr,1,1,0\r\n",  // code page 932 bytes
      "[Schedule]\r\n0704=\xE2\x80\x9C"
      "a.scr\xE2\x80\x9D,1,1,0\r\n",  // UTF-8 curly quotes only
      // Bytes that are no UTF-8, some behind a character that is: overlong forms of '/', the lead
      // bytes C0 and C1, a lone 80.
      "[Schedule]\r\n0704=\xC3\xA9\xC0\xAF"
      "b.scr,1,1,0\r\n",
      "[Schedule]\r\n0704=a\xE0\x80\xAF"
      "b.scr,1,1,0\r\n",
      "; Caf\xC3\xA9 \xC1\xBF\r\n", "; Caf\xC3\xA9 \x80\r\n",
      "ab\0cd"s,  // two bytes before the zero byte: no UTF-16 character
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(testing::PrintToString(file));
    for (const auto& rules : {Rules1252(), Rules932()}) {
      const ScheduleDocument doc = OpenOk(file, rules);
      EXPECT_EQ(doc.Form(), SourceForm::Ansi);
      EXPECT_EQ(doc.Save(), file);
    }
  }
}

// ---- Edits against small fixtures: the whole file after

struct EditCase {
  const char* name;
  std::string before;
  std::function<void(ScheduleDocument&)> edit;
  std::string after;
};

void SetDayOk(ScheduleDocument& doc, std::string_view key, const std::string& file) {
  EXPECT_FALSE(doc.SetDay(key, Entry(file)));
}

TEST(ScheduleDocument, EditsChangeOnlyTheLineSaverPlanReads) {
  const auto day = [](std::string key, std::string file) {
    return [=](ScheduleDocument& doc) { SetDayOk(doc, key, file); };
  };
  const EditCase cases[] = {
      {"the value replaced; indentation, key, blanks and line end kept",
       "; days\r\n[Schedule]\r\n\t0704 =  old.scr,1,1,1  \r\nk=v\r\n", day("0704", "new.scr"),
       "; days\r\n[Schedule]\r\n\t0704 =  new.scr,600,1,0  \r\nk=v\r\n"},
      {"an empty value replaced", "[Schedule]\r\n0704=\r\n0705 = \r\n",
       [](ScheduleDocument& doc) {
         SetDayOk(doc, "0704", "a.scr");
         SetDayOk(doc, "0705", "b.scr");
       },
       "[Schedule]\r\n0704=a.scr,600,1,0\r\n0705 = b.scr,600,1,0\r\n"},
      {"a new key before the first greater date key",
       "[Schedule]\r\n0101=a,1,1,0\r\nNote=x\r\n1225=c,1,1,0\r\n", day("0704", "b"),
       "[Schedule]\r\n0101=a,1,1,0\r\nNote=x\r\n0704=b,600,1,0\r\n1225=c,1,1,0\r\n"},
      {"the first greater in file order, in a file out of order",
       "[Schedule]\r\n0501=a,1,1,0\r\n0201=b,1,1,0\r\n0601=c,1,1,0\r\n", day("0301", "n"),
       "[Schedule]\r\n0301=n,600,1,0\r\n0501=a,1,1,0\r\n0201=b,1,1,0\r\n0601=c,1,1,0\r\n"},
      {"a new key after the last date key, before what follows it",
       "[Schedule]\r\n0101=a,1,1,0\r\n; end of the days\r\n\r\n[Other]\r\n", day("0704", "b"),
       "[Schedule]\r\n0101=a,1,1,0\r\n0704=b,600,1,0\r\n; end of the days\r\n\r\n[Other]\r\n"},
      {"a new key right after the header when there is no date key", "[Schedule]\r\nNote=x\r\n",
       day("0704", "b"), "[Schedule]\r\n0704=b,600,1,0\r\nNote=x\r\n"},
      {"new keys in date order whatever the order of the edits", "[Schedule]\r\n",
       [](ScheduleDocument& doc) {
         for (const char* key : {"0704", "0101", "1231", "0229", "0705", "0102"})
           SetDayOk(doc, key, key);
       },
       "[Schedule]\r\n0101=0101,600,1,0\r\n0102=0102,600,1,0\r\n0229=0229,600,1,0\r\n"
       "0704=0704,600,1,0\r\n0705=0705,600,1,0\r\n1231=1231,600,1,0\r\n"},
      {"earlier copies in the section read removed, the last edited",
       "[Schedule]\r\n0704=a,1,1,0\r\n; keep\r\n 0704 = b,1,1,0\r\n0704=c,1,1,0\r\n",
       day("0704", "n"), "[Schedule]\r\n; keep\r\n0704=n,600,1,0\r\n"},
      {"the last section of the name is the one edited; an earlier one is kept whole",
       "[Schedule]\r\n0704=a,1,1,0\r\n[Other]\r\n[schedule]\r\n0101=b,1,1,0\r\n", day("0704", "n"),
       "[Schedule]\r\n0704=a,1,1,0\r\n[Other]\r\n[schedule]\r\n0101=b,1,1,0\r\n0704=n,600,1,0\r\n"},
      {"a missing section added at the end, the last line given its line end",
       "[OPTION]\r\nDefEnabled=1", day("0704", "n"),
       "[OPTION]\r\nDefEnabled=1\r\n[Schedule]\r\n0704=n,600,1,0\r\n"},
      {"a key appended after a last line with no line end", "[Schedule]\r\n0101=a,1,1,0",
       day("0704", "n"), "[Schedule]\r\n0101=a,1,1,0\r\n0704=n,600,1,0\r\n"},
      {"a new file", "", day("0704", "n"), "[Schedule]\r\n0704=n,600,1,0\r\n"},
      {"LF line ends", "[Schedule]\n0101=a,1,1,0\n", day("0704", "n"),
       "[Schedule]\n0101=a,1,1,0\n0704=n,600,1,0\n"},
      {"CR line ends", "[OPTION]\rDefEnabled=1", day("0704", "n"),
       "[OPTION]\rDefEnabled=1\r[Schedule]\r0704=n,600,1,0\r"},
      {"mixed line ends: the first decides", "; a\n[Schedule]\r\n0101=a\r\n", day("0704", "n"),
       "; a\n[Schedule]\r\n0101=a\r\n0704=n,600,1,0\n"},
      {"bytes after a zero byte kept behind what is read, nothing added behind them",
       "[OPTION]\r\nDefEnabled=1\0[Schedule]\r\n0704=hidden\r\n"s, day("0704", "n"),
       "[OPTION]\r\nDefEnabled=1\r\n[Schedule]\r\n0704=n,600,1,0\r\n\0[Schedule]\r\n0704=hidden\r\n"s},
      {"a day removed: every copy in the section read goes",
       "[Schedule]\r\n0704=a\r\n0101=b\r\n0704=c\r\n",
       [](ScheduleDocument& doc) { EXPECT_FALSE(doc.RemoveDay("0704")); },
       "[Schedule]\r\n0101=b\r\n"},
      {"a day removed then set again", "[Schedule]\r\n0101=b\r\n0704=c\r\n1231=d\r\n",
       [](ScheduleDocument& doc) {
         EXPECT_FALSE(doc.RemoveDay("0704"));
         SetDayOk(doc, "0704", "n");
       },
       "[Schedule]\r\n0101=b\r\n0704=n,600,1,0\r\n1231=d\r\n"},
      {"a day added then removed", "[Schedule]\r\n0101=b\r\n",
       [](ScheduleDocument& doc) {
         SetDayOk(doc, "0704", "n");
         EXPECT_FALSE(doc.RemoveDay("0704"));
       },
       "[Schedule]\r\n0101=b\r\n"},
      {"the default: DefScr in place whatever its case, DefEnabled after the last entry",
       "[OPTION]\r\n  defscr = old.scr,1,1,1\r\nOther=1\r\n\r\n; days\r\n[Schedule]\r\n",
       [](ScheduleDocument& doc) {
         EXPECT_FALSE(doc.SetDefault(Entry("d.scr", 300, 1, 1)));
         doc.SetDefaultEnabled(true);
       },
       "[OPTION]\r\n  defscr = d.scr,300,1,1\r\nOther=1\r\nDefEnabled=1\r\n\r\n; days\r\n"
       "[Schedule]\r\n"},
      {"[OPTION] added when missing, after a [Schedule] added before it", "; nothing\r\n",
       [](ScheduleDocument& doc) {
         SetDayOk(doc, "0704", "n");
         doc.SetDefaultEnabled(false);
         EXPECT_FALSE(doc.SetDefault(Entry("d.scr")));
         SetDayOk(doc, "0101", "m");
         doc.SetDefaultEnabled(true);
       },
       "; nothing\r\n[Schedule]\r\n0101=m,600,1,0\r\n0704=n,600,1,0\r\n[OPTION]\r\n"
       "DefEnabled=1\r\nDefScr=d.scr,600,1,0\r\n"},
      {"an [OPTION] with no entries gets its keys right after the header",
       "[OPTION]\r\n; none yet\r\n[Schedule]\r\n",
       [](ScheduleDocument& doc) { doc.SetDefaultEnabled(true); },
       "[OPTION]\r\nDefEnabled=1\r\n; none yet\r\n[Schedule]\r\n"},
      {"many days at once", "[Schedule]\r\n0704=a\r\n",
       [](ScheduleDocument& doc) {
         EXPECT_FALSE(doc.SetDays({"1225", "0704", "0101"}, Entry("x")));
       },
       "[Schedule]\r\n0101=x,600,1,0\r\n0704=x,600,1,0\r\n1225=x,600,1,0\r\n"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleDocument doc = OpenOk(c.before);
    c.edit(doc);
    EXPECT_EQ(doc.Save(), c.after);
  }
}

TEST(ScheduleDocument, RemovedCopiesAreReportedWithTheirLines) {
  ScheduleDocument doc = OpenOk(
      "[Schedule]\r\n0704=a\r\n0101=b\r\n 0704 = c\r\n0704=d\r\n0101=e\r\n[OPTION]\r\n"
      "DefScr=x\r\nDEFSCR=y\r\n");
  EXPECT_TRUE(doc.RemovedCopies().empty());
  SetDayOk(doc, "0704", "n");
  ASSERT_FALSE(doc.RemoveDay("0101"));
  ASSERT_FALSE(doc.SetDefault(Entry("z")));
  const std::vector<std::tuple<std::size_t, std::string, std::string>> want = {
      {2, "0704", "0704=a"},
      {4, "0704", " 0704 = c"},
      {3, "0101", "0101=b"},
      {8, "DefScr", "DefScr=x"}};
  ASSERT_EQ(doc.RemovedCopies().size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(doc.RemovedCopies()[i].line, std::get<0>(want[i]));
    EXPECT_EQ(doc.RemovedCopies()[i].key, std::get<1>(want[i]));
    EXPECT_EQ(doc.RemovedCopies()[i].text, std::get<2>(want[i]));
  }
  EXPECT_EQ(doc.Save(), "[Schedule]\r\n0704=n,600,1,0\r\n[OPTION]\r\nDEFSCR=z,600,1,0\r\n");
  // The window tells each in a sentence of the catalogue.
  EXPECT_EQ(Describe(words::Lang::En, doc.RemovedCopies()[1], Rules1252()),
            "Line 4 set 0704 too, but SaverPlan never read it, as a later line sets it again; it "
            "is removed:  0704 = c");
}

// ---- Values: what is set is what SaverPlan reads

TEST(ScheduleDocument, EveryValueReadsBackThroughTheReaderAndTheEntryTest) {
  struct ValueCase {
    const char* name;
    platform::TextRules rules;
    ScreenSaverEntry entry;
  };
  const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const ValueCase cases[] = {
      {"plain", Rules1252(), Entry("C:\\Savers\\Plain.scr", 600, 1, 0)},
      {"a blank", Rules1252(), Entry("C:\\My Savers\\New Year.scr", 300, 1, 1)},
      {"a comma", Rules1252(), Entry("C:\\a,b.scr", 60, 0, 1)},
      {"a tab", Rules1252(), Entry("C:\\a\tb.scr")},
      {"a quote inside", Rules1252(), Entry("C:\\a\"b.scr")},
      {"a quote first, doubled quotes", Rules1252(), Entry("\"C:\\a\"\"b\".scr\"")},
      {"blanks at both ends", Rules1252(), Entry("  a.scr  ")},
      {"a semicolon and an equals sign", Rules1252(), Entry("C:\\a;b=c.scr")},
      {"1252 bytes", Rules1252(), Entry("C:\\Caf\xE9 \x93x\x94.scr")},
      {"932: second bytes 0x5C", Rules932(), Entry("C:\\\x95\x5C\\\x83\x5C\x94\x5C.scr")},
      {"932: a blank and second bytes 0x5C", Rules932(), Entry("C:\\\x93\xFA \x95\x5C.scr")},
      {"932: lead bytes before a quote, a comma and a blank", Rules932(),
       Entry("C:\\\x81\"\x81,\x81 .scr")},
      {"932: a quote after a character", Rules932(), Entry("C:\\\x93\xFA\"q\".scr")},
      {"932: a double-byte character last", Rules932(), Entry("C:\\Savers\\\x93\xFA\x96\x7B")},
      {"932: last, a character whose second byte is a lead byte", Rules932(),
       Entry("C:\\\x88\x9F")},
      {"negative time-out", Rules1252(), Entry("a.scr", -1, 0, 0)},
      {"the smallest time-out", Rules1252(), Entry("a.scr", kMin, 255, 255)},
      {"the largest time-out", Rules1252(), Entry("a.scr", kMax, 0, 255)},
  };
  const std::string fixture =
      "; days\r\n[OPTION]\r\nDefScr=old\r\n[Schedule]\r\n0704=old\r\n0704 = older\r\n";
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleDocument doc = OpenOk(fixture, c.rules);
    ASSERT_FALSE(doc.SetDay("0704", c.entry));
    ASSERT_FALSE(doc.SetDay("0101", c.entry));
    ASSERT_FALSE(doc.SetDefault(c.entry));
    const std::string saved = doc.Save();
    for (const auto& [section, key] : {std::pair{"Schedule", "0704"}, std::pair{"Schedule", "0101"},
                                       std::pair{"OPTION", "DefScr"}}) {
      SCOPED_TRACE(key);
      const auto got = ReadBack(saved, c.rules, section, key, c.entry.FileName);
      ASSERT_TRUE(got) << saved;
      ExpectSame(*got, c.entry);
    }
  }
}

TEST(ScheduleDocument, DefEnabledReadsBackAsItsFlag) {
  for (const std::string& file : {"[OPTION]\r\nDefEnabled=$10 ;x\r\n"s, "[OPTION]\r\n"s, ""s}) {
    for (const bool enabled : {true, false, true}) {
      ScheduleDocument doc = OpenOk(file);
      doc.SetDefaultEnabled(!enabled);
      doc.SetDefaultEnabled(enabled);
      const platform::MemIniFile store(doc.Save(), Rules1252());
      EXPECT_EQ(app::FlagFromText(store.ReadString("OPTION", "DefEnabled", "")), enabled);
    }
  }
}

TEST(ScheduleDocument, RefusedEditsChangeNothing) {
  const std::string file = "[Schedule]\r\n0704=a\r\n0704=b\r\n";
  struct RefusedEdit {
    const char* name;
    platform::TextRules rules;
    std::vector<std::string> keys;
    std::string path;
    Refusal refusal;
    std::string text;
  };
  const RefusedEdit cases[] = {
      {"an empty path", Rules1252(), {"0704"}, "", Refusal::EmptyPath, ""},
      {"a CR", Rules1252(), {"0704"}, "a\r.scr", Refusal::PathHasLineBreak, "a\r.scr"},
      {"an LF", Rules1252(), {"0704"}, "a\n.scr", Refusal::PathHasLineBreak, "a\n.scr"},
      {"a zero byte", Rules1252(), {"0704"}, "a\0.scr"s, Refusal::PathHasZeroByte, "a\0.scr"s},
      {"a lead byte last",
       Rules932(),
       {"0704"},
       "C:\\a\x81",
       Refusal::PathEndsInLeadByte,
       "C:\\a\xC2\x81"},
      {"a key of three digits", Rules1252(), {"704"}, "a", Refusal::NotADay, "704"},
      {"no such day", Rules1252(), {"0101", "0230"}, "a", Refusal::NotADay, "0230"},
      {"no such month", Rules1252(), {"1301"}, "a", Refusal::NotADay, "1301"},
      {"not digits", Rules1252(), {"07-4"}, "a", Refusal::NotADay, "07-4"},
  };
  for (const RefusedEdit& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleDocument doc = OpenOk(file, c.rules);
    const std::optional<Failure> failure = doc.SetDays(c.keys, Entry(c.path));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->refusal, c.refusal);
    EXPECT_EQ(failure->text, c.text);
    EXPECT_NE(Describe(words::Lang::En, *failure), "");
    if (c.refusal != Refusal::NotADay) {
      const std::optional<Failure> again = doc.SetDefault(Entry(c.path));
      ASSERT_TRUE(again);
      EXPECT_EQ(again->refusal, c.refusal);
    }
    EXPECT_TRUE(doc.RemovedCopies().empty());
    EXPECT_EQ(doc.Save(), file);
  }
  ScheduleDocument doc = OpenOk(file);
  const std::optional<Failure> failure = doc.RemoveDay("0000");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->refusal, Refusal::NotADay);
  EXPECT_EQ(doc.Save(), file);
}

// A lead byte followed by the byte a value would need (a quote, a comma) is one character to the
// reader: only a trailing lead byte swallows what follows, and the 932 case above refuses it.
TEST(ScheduleDocument, AFileNameIsQuotedOnlyWhereTheSplitNeedsIt) {
  const auto value = [](const platform::TextRules& rules, const std::string& file) {
    const EntryText written = WriteEntryValue(rules, Entry(file, 600, 1, 0));
    EXPECT_FALSE(written.failure);
    return written.value;
  };
  EXPECT_EQ(value(Rules1252(), "C:\\a.scr"), "C:\\a.scr,600,1,0");
  EXPECT_EQ(value(Rules1252(), "C:\\a\"b.scr"), "\"C:\\a\"\"b.scr\",600,1,0");
  EXPECT_EQ(value(Rules1252(), "C:\\a b.scr"), "\"C:\\a b.scr\",600,1,0");
  // In 932, 0x5C and the quote behind a lead byte belong to its character: no quoting, no doubling.
  EXPECT_EQ(value(Rules932(), "C:\\\x95\x5C.scr"), "C:\\\x95\x5C.scr,600,1,0");
  EXPECT_EQ(value(Rules932(), "C:\\\x81\".scr"), "C:\\\x81\".scr,600,1,0");
  EXPECT_EQ(value(Rules932(), "C:\\\x81\" a.scr"), "\"C:\\\x81\" a.scr\",600,1,0");
  // The same bytes in 1252 are a quote of their own.
  EXPECT_EQ(value(Rules1252(), "C:\\\x81\".scr"), "\"C:\\\x81\"\".scr\",600,1,0");
}

// ---- Files SaverPlan cannot read as meant

std::string Utf16(std::u16string_view text, bool bigEndian, bool mark) {
  std::string bytes;
  if (mark) bytes += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char hi = static_cast<char>(unit >> 8);
    const char lo = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

TEST(ScheduleDocument, UnicodeFilesOpenDecodedToTheCodePage) {
  struct FormCase {
    const char* name;
    platform::TextRules rules;
    platform::FromUtf8Fn toAnsi;
    std::string bytes;
    SourceForm form;
    std::string ansi;
  };
  const std::u16string text16 = u"[Schedule]\r\n0704=C:\\日本\\表.scr,600,1,0\r\n";
  const std::string ansi932 = "[Schedule]\r\n0704=C:\\\x93\xFA\x96\x7B\\\x95\x5C.scr,600,1,0\r\n";
  const FormCase cases[] = {
      {"UTF-8 with a mark, 1252", Rules1252(), platform::Latin1FromUtf8,
       "\xEF\xBB\xBF[Schedule]\r\n0704=C:\\Café.scr,600,1,0\r\n", SourceForm::Utf8WithMark,
       "[Schedule]\r\n0704=C:\\Caf\xE9.scr,600,1,0\r\n"},
      {"UTF-8 without a mark, 1252", Rules1252(), platform::Latin1FromUtf8,
       "[Schedule]\n0704=C:\\Café.scr,600,1,0\n; naïve\n", SourceForm::Utf8,
       "[Schedule]\n0704=C:\\Caf\xE9.scr,600,1,0\n; na\xEFve\n"},
      {"UTF-8 without a mark, 932", Rules932(), testing_support::Cp932FromUtf8,
       "[Schedule]\r\n0704=C:\\日本\\表.scr,600,1,0\r\n", SourceForm::Utf8, ansi932},
      {"UTF-16 LE", Rules932(), testing_support::Cp932FromUtf8, Utf16(text16, false, true),
       SourceForm::Utf16Le, ansi932},
      {"UTF-16 BE", Rules932(), testing_support::Cp932FromUtf8, Utf16(text16, true, true),
       SourceForm::Utf16Be, ansi932},
      {"UTF-16 LE without a mark", Rules932(), testing_support::Cp932FromUtf8,
       Utf16(text16, false, false), SourceForm::Utf16Le, ansi932},
      {"UTF-8 without a mark, a zero byte and bytes behind it kept", Rules1252(),
       platform::Latin1FromUtf8, "[Schedule]\r\n0704=é\0\xFF\xFE"s, SourceForm::Utf8,
       "[Schedule]\r\n0704=\xE9\0\xFF\xFE"s},
      {"UTF-8 with a mark, a zero byte and bytes behind it kept", Rules1252(),
       platform::Latin1FromUtf8, "\xEF\xBB\xBF[Schedule]\r\n0704=é\0\xFF\xFE"s,
       SourceForm::Utf8WithMark, "[Schedule]\r\n0704=\xE9\0\xFF\xFE"s},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleDocument doc = OpenOk(c.bytes, c.rules, c.toAnsi);
    EXPECT_EQ(doc.Form(), c.form);
    EXPECT_TRUE(doc.Converted());
    EXPECT_NE(DescribeConversion(words::Lang::En, doc.Form()), "");
    EXPECT_EQ(doc.Save(), c.ansi);
  }
  EXPECT_EQ(DescribeConversion(words::Lang::En, SourceForm::Ansi), "");
}

TEST(ScheduleDocument, AFileThatCannotBeDecodedFailsToOpenWithItsLine) {
  struct FailCase {
    const char* name;
    platform::TextRules rules;
    platform::FromUtf8Fn toAnsi;
    std::string bytes;
    Refusal refusal;
    std::size_t line;
    std::string text;
  };
  const FailCase cases[] = {
      {"a character 1252 lacks", Rules1252(), platform::Latin1FromUtf8,
       "\xEF\xBB\xBF[Schedule]\r\n; ok é\r\n0704=C:\\日本.scr,600,1,0\r\n",
       Refusal::LineNotInCodePage, 3, "0704=C:\\日本.scr,600,1,0"},
      {"a character 932 lacks", Rules932(), testing_support::Cp932FromUtf8,
       Utf16(u"[Schedule]\n0704=日\n0705=Ω\n", false, true), Refusal::LineNotInCodePage, 3,
       "0705=Ω"},
      // CE is no lead byte of 932: the bytes of Ω are UTF-8, not two half-width katakana.
      {"two-byte UTF-8 under 932", Rules932(), testing_support::Cp932FromUtf8,
       "[Schedule]\r\n; Ω\r\n", Refusal::LineNotInCodePage, 2, "; Ω"},
      {"a mark before bytes that are no UTF-8", Rules1252(), platform::Latin1FromUtf8,
       "\xEF\xBB\xBF[Schedule]\r\n0704=\xE9\r\n", Refusal::InvalidUtf8, 2, ""},
      {"UTF-16 ending in half a unit", Rules1252(), platform::Latin1FromUtf8,
       Utf16(u"[Schedule]\r\n07", false, true) + "0", Refusal::InvalidUtf16, 2, ""},
      {"UTF-16 with a lone surrogate", Rules1252(), platform::Latin1FromUtf8,
       Utf16(u"[S]\r\n\r\nk=\xD800x", true, true), Refusal::InvalidUtf16, 3, ""},
      {"UTF-16 with a lone second half", Rules1252(), platform::Latin1FromUtf8,
       Utf16(u"[S]\r\nk=\xDC00x\r\n", false, true), Refusal::InvalidUtf16, 2, ""},
      {"UTF-16 with the halves in the wrong order", Rules932(), testing_support::Cp932FromUtf8,
       Utf16(u"[S]\r\n\r\n\r\nk=\xDE00\xD83D", true, false), Refusal::InvalidUtf16, 4, ""},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    const OpenResult opened = ScheduleDocument::Open(c.bytes, c.rules, c.toAnsi);
    EXPECT_FALSE(opened.document);
    ASSERT_TRUE(opened.failure);
    EXPECT_EQ(opened.failure->refusal, c.refusal);
    EXPECT_EQ(opened.failure->line, c.line);
    EXPECT_EQ(opened.failure->text, c.text);
    EXPECT_NE(Describe(words::Lang::En, *opened.failure).find(std::to_string(c.line)),
              std::string::npos);
  }
}

// Text typed in code page 932 that also happens to be valid UTF-8 stays as it is, as the checker
// reads it: only a file that reads as no plausible 932 text is taken for UTF-8.
// The checker's rule: under 932, valid UTF-8 with a three-byte character is Japanese saved as
// UTF-8, though its bytes also pass for 932; text typed in 932 is no valid UTF-8.
TEST(ScheduleDocument, Under932ThreeByteUtf8IsUtf8AndTypedTextIsAnsi) {
  // E3 81 81 E3 81 81: "ぁぁ" in UTF-8, and three characters of 932.
  const std::string utf8 = "[Schedule]\r\n0704=C:\\\xE3\x81\x81\xE3\x81\x81.scr,600,1,0\r\n";
  const ScheduleDocument decoded = OpenOk(utf8, Rules932(), testing_support::Cp932FromUtf8);
  EXPECT_EQ(decoded.Form(), SourceForm::Utf8);
  EXPECT_EQ(decoded.Save(), "[Schedule]\r\n0704=C:\\\x82\x9F\x82\x9F.scr,600,1,0\r\n");
  const std::string typed = "[Schedule]\r\n0704=C:\\\x95\x5C.scr,600,1,0\r\n";  // 表 in 932
  const ScheduleDocument kept = OpenOk(typed, Rules932(), testing_support::Cp932FromUtf8);
  EXPECT_EQ(kept.Form(), SourceForm::Ansi);
  EXPECT_EQ(kept.Save(), typed);
  // In 1252 the UTF-8 file holds characters 1252 lacks.
  const OpenResult opened = ScheduleDocument::Open(utf8, Rules1252(), platform::Latin1FromUtf8);
  ASSERT_TRUE(opened.failure);
  EXPECT_EQ(opened.failure->refusal, Refusal::LineNotInCodePage);
  EXPECT_EQ(opened.failure->line, 2u);
}

TEST(ScheduleDocument, EditsOfADecodedFileReadBackInTheCodePage) {
  ScheduleDocument doc =
      OpenOk(Utf16(u"[Schedule]\r\n0704=C:\\日本\\表.scr,600,1,0\r\n", false, true), Rules932(),
             testing_support::Cp932FromUtf8);
  const ScreenSaverEntry entry = Entry("C:\\\x83\x5C\\\x89\xE6 \x94\x5C.scr", 900, 1, 1);
  ASSERT_FALSE(doc.SetDay("0101", entry));
  const std::string saved = doc.Save();
  const auto got = ReadBack(saved, Rules932(), "Schedule", "0101", entry.FileName);
  ASSERT_TRUE(got);
  ExpectSame(*got, entry);
  const auto kept =
      ReadBack(saved, Rules932(), "Schedule", "0704", "C:\\\x93\xFA\x96\x7B\\\x95\x5C.scr");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Timeout, 600);
}

// ---- Paths from the window's Browse

TEST(ScheduleDocument, APathIsWrittenInTheCodePageOrByItsShortName) {
  struct PathCase {
    const char* name;
    platform::FromUtf8Fn toAnsi;
    std::string path;
    std::optional<std::string> shortPath;
    std::string ansi;
    bool shortName;
    std::optional<Refusal> refusal;
  };
  const PathCase cases[] = {
      {"ASCII", platform::Latin1FromUtf8, "C:\\Savers\\a.scr", "C:\\Savers\\ignored",
       "C:\\Savers\\a.scr", false, std::nullopt},
      {"1252 converts", platform::Latin1FromUtf8, "C:\\Café\\a.scr", std::nullopt,
       "C:\\Caf\xE9\\a.scr", false, std::nullopt},
      {"932 converts, second bytes 0x5C", testing_support::Cp932FromUtf8, "C:\\表\\ソ能.scr",
       std::nullopt, "C:\\\x95\x5C\\\x83\x5C\x94\x5C.scr", false, std::nullopt},
      {"Japanese in 1252: the short name", platform::Latin1FromUtf8, "C:\\日本\\画.scr",
       "C:\\5E65~1\\7514~1.SCR", "C:\\5E65~1\\7514~1.SCR", true, std::nullopt},
      {"no short name", platform::Latin1FromUtf8, "C:\\日本\\画.scr", std::nullopt, "", false,
       Refusal::PathNotInCodePage},
      {"a short name the code page lacks too", testing_support::Cp932FromUtf8, "C:\\Ω\\a.scr",
       "C:\\Ω\\a.scr", "", false, Refusal::PathNotInCodePage},
      {"empty", platform::Latin1FromUtf8, "", std::nullopt, "", false, Refusal::EmptyPath},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    const AnsiPath got = AnsiPathFor(c.path, c.toAnsi, [&](std::string_view path) {
      asked.emplace_back(path);
      return c.shortPath;
    });
    EXPECT_EQ(got.path, c.ansi);
    EXPECT_EQ(got.shortName, c.shortName);
    ASSERT_EQ(got.failure.has_value(), c.refusal.has_value());
    if (got.failure) {
      EXPECT_EQ(got.failure->refusal, *c.refusal);
      EXPECT_NE(Describe(words::Lang::En, *got.failure).find(c.path), std::string::npos);
    }
    // The short name is asked for only when the path itself does not convert.
    EXPECT_EQ(asked.size(), !c.path.empty() && !c.toAnsi(c.path) ? 1u : 0u);
  }
}

// ---- The texts a person reads

TEST(ScheduleDocument, EveryFailureHasASentenceInBothLanguages) {
  const Refusal problems[] = {
      Refusal::InvalidUtf8,        Refusal::InvalidUtf16,     Refusal::LineNotInCodePage,
      Refusal::EmptyPath,          Refusal::PathHasLineBreak, Refusal::PathHasZeroByte,
      Refusal::PathEndsInLeadByte, Refusal::NotADay,          Refusal::PathNotInCodePage};
  std::set<std::string> seen;  // each problem its own sentence, in each language
  for (const Refusal problem : problems) {
    const Failure failure{problem, 9, "VALUE"};
    const std::string english = Describe(words::Lang::En, failure);
    const std::string japanese = Describe(words::Lang::Ja, failure);
    SCOPED_TRACE(english);
    EXPECT_FALSE(english.empty());
    EXPECT_NE(japanese, english);
    const bool hasValue = problem != Refusal::EmptyPath && problem != Refusal::InvalidUtf8 &&
                          problem != Refusal::InvalidUtf16;
    const bool hasLine = problem == Refusal::InvalidUtf8 || problem == Refusal::InvalidUtf16 ||
                         problem == Refusal::LineNotInCodePage;
    for (const std::string& text : {english, japanese}) {
      EXPECT_EQ(text.find("VALUE") != std::string::npos, hasValue) << text;
      EXPECT_EQ(text.find('9') != std::string::npos, hasLine) << text;
      EXPECT_TRUE(seen.insert(text).second) << "told of another problem too: " << text;
    }
  }
}

// UTF-8 with a mark, without one and UTF-16: each conversion is told as what it was.
TEST(ScheduleDocument, EachConversionHasASentenceOfItsOwn) {
  std::set<std::string> seen;
  for (const words::Lang lang : {words::Lang::En, words::Lang::Ja}) {
    for (const SourceForm form :
         {SourceForm::Utf8, SourceForm::Utf8WithMark, SourceForm::Utf16Le}) {
      const std::string text = DescribeConversion(lang, form);
      EXPECT_NE(text, "");
      EXPECT_TRUE(seen.insert(text).second) << "told of another conversion too: " << text;
    }
    EXPECT_EQ(DescribeConversion(lang, SourceForm::Utf16Be),
              DescribeConversion(lang, SourceForm::Utf16Le));
  }
}

// A finding of the kind named `kind` (its name in reports) on line `line`, which reads `text`.
analysis::Finding FindingOf(std::string_view kind, std::size_t line, std::string text) {
  analysis::Finding finding;
  for (const analysis::ProblemKindInfo& info : analysis::kProblemKinds)
    if (kind == info.name) finding.kind = info.kind;
  EXPECT_EQ(analysis::InfoOf(finding.kind).name, kind) << "no such kind";
  finding.line = line;
  finding.text = std::move(text);
  return finding;
}

// A finding's fix in the window is what to do there, by the field of the day or of the default
// entry that its line sets, or the window's own Save; else that the window cannot mend it.
TEST(ScheduleDocument, AFindingTheWindowMendsSaysHowInTheWindow) {
  const struct {
    const char* kind;
    const char* line;  // the finding's line; "" for a finding of no one line
    EditText says;
  } cases[] = {
      {"file-not-found", "0101=x", EditText::EditFixChooseSaver},
      {"relative-path", " 1225 = Snow.scr, 300, 1, 0", EditText::EditFixChooseSaver},
      {"curly-quotes", "0101=x", EditText::EditFixChooseSaver},
      {"file-not-found", "DefScr=x", EditText::EditFixDefaultSaver},
      {"wildcard-file", "defscr=*.scr,600,1,0", EditText::EditFixDefaultSaver},
      {"too-few-items", "0101=x", EditText::EditFixEntryItems},
      {"not-a-number", "0101=x", EditText::EditFixEntryItems},
      {"semicolon-in-value", "0101=x,600,1,0 ; note", EditText::EditFixEntryItems},
      {"too-few-items", "DefScr=x", EditText::EditFixDefaultItems},
      {"semicolon-in-value", "DefEnabled=1 ;on", EditText::EditFixDefEnabled},
      {"unlikely-value", "0101=x,0,1,0", EditText::EditFixWait},
      {"unlikely-value", "DefScr=x,30,1,0", EditText::EditFixDefaultWait},
      {"defenabled-missing", "DefScr=x", EditText::EditFixDefEnabled},
      {"duplicate-key", "0101=x", EditText::EditFixDuplicateKey},
      {"duplicate-key", "DefScr=x", EditText::EditFixDefaultItems},
      {"duplicate-key", "DefEnabled=1", EditText::EditFixDefEnabled},
      {"utf16", "", EditText::EditFixSaveConverts},
      {"byte-order-mark", "[OPTION]", EditText::EditFixSaveConverts},
      {"policy", "", EditText::EditFixPolicy},
      {"unknown-section", "[Schedul]", EditText::EditFixCannotMend},
      {"no-such-day", "1612=x", EditText::EditFixCannotMend},
      {"full-width",
       "\xEF\xBC\x90"
       "704=x",
       EditText::EditFixCannotMend},
      {"not-a-number", "Other=x", EditText::EditFixCannotMend},
  };
  for (const words::Lang lang : {words::Lang::En, words::Lang::Ja}) {
    for (const auto& one : cases) {
      SCOPED_TRACE(std::string(one.kind) + " on " + one.line);
      EXPECT_EQ(EditorFix(lang, FindingOf(one.kind, *one.line ? 3u : 0u, one.line)),
                words::Say(lang, one.says));
    }
  }
}

// The task under the save row, from what Task Scheduler tells: not registered said as the window
// registers it, else as the checker tells its state, with its next run when told.
TEST(ScheduleDocument, TheTaskLineSaysTheTasksStateAndItsNextRun) {
  const analysis::TaskHistory none;
  analysis::TaskHistory next;
  next.nextRun = platform::LocalTime{2024, 7, 5, 0, 0, 30};
  const struct {
    analysis::TaskStatus task;
    const analysis::TaskHistory& history;
    const char* line;
  } cases[] = {
      {{true, {}, false, std::nullopt},
       next,
       "Task \"SaverPlan\": not registered. Register it to keep SaverPlan current after midnight "
       "and sleep."},
      {{false, {5, "Access is denied"}, false, std::nullopt},
       none,
       "Task \"SaverPlan\": cannot be read: 0x00000005: Access is denied"},
      {{true, {}, true, "D:\\Tools\\SaverPlan.exe"},
       next,
       "Task \"SaverPlan\": registered; it starts D:\\Tools\\SaverPlan.exe.  Next run: "
       "2024-07-05 00:00:30."},
      {{true, {}, true, std::nullopt},
       none,
       "Task \"SaverPlan\": registered; the program it starts cannot be read."},
  };
  for (const auto& c : cases) EXPECT_EQ(TaskLine(words::Lang::En, c.task, c.history), c.line);
  EXPECT_EQ(TaskLine(words::Lang::Ja, cases[2].task, next),
            "タスク \"SaverPlan\": 登録されています。D:\\Tools\\SaverPlan.exe を起動します。  "
            "次回の実行時刻: 2024/07/05 0:00:30");
}

// A first start seen is said when the window opens, its sentences apart by a blank line; nothing
// is said for a program started where it should be.
TEST(ScheduleDocument, AFirstStartIsSaidWhenTheWindowOpens) {
  analysis::FirstStart start;
  start.folder = "C:\\Temp\\7zO1\\";
  EXPECT_EQ(FirstStartNotice(words::Lang::En, start), "");
  start.place = analysis::StartPlace::ArchiverCopy;
  start.markOfTheWeb = true;
  const std::string notice = FirstStartNotice(words::Lang::Ja, start);
  const std::size_t gap = notice.find("\n\n");
  ASSERT_NE(gap, std::string::npos) << notice;
  EXPECT_NE(notice.substr(0, gap).find(start.folder), std::string::npos) << notice;
  EXPECT_NE(notice.find("[許可する]", gap), std::string::npos) << notice;
}

// No fix the window gives sends the user elsewhere: to a console command, to Notepad, to the
// file's lines or to seconds, which the window does not show; and none of the default entry's
// says to select a day.
TEST(ScheduleDocument, NoFixInTheWindowSendsTheUserElsewhere) {
  for (const words::Lang lang : {words::Lang::En, words::Lang::Ja}) {
    for (const analysis::ProblemKindInfo& kind : analysis::kProblemKinds)
      for (const char* line : {"", "0704=x,0,1,0", "DefScr=x,0,1,0", "DefEnabled=x", "[Other]"}) {
        const std::string fix = EditorFix(lang, FindingOf(kind.name, *line ? 7u : 0u, line));
        SCOPED_TRACE(std::string(kind.name) + " on " + line + ": " + fix);
        EXPECT_NE(fix, "");
        for (const char* elsewhere : {"SaverPlanCheck", ".exe", "/", "Notepad", "メモ帳", "line 7",
                                      "7 行目", "second", "秒"})
          EXPECT_EQ(fix.find(elsewhere), std::string::npos) << elsewhere;
        if (std::string_view(line).starts_with("Def")) {
          for (const char* day : {"Select the day", "その日を選"})
            EXPECT_EQ(fix.find(day), std::string::npos) << day;
        }
      }
  }
}

// A finding in the list is named by what the window shows: its day, the default entry, or its
// line only where it sets neither.
TEST(ScheduleDocument, AFindingIsNamedByItsDayOrTheDefaultEntry) {
  const struct {
    words::Lang lang;
    std::size_t line;
    const char* text;
    const char* key;  // the day key the diagnosis gives the finding
    const char* named;
    const char* fix;
  } cases[] = {
      {words::Lang::En, 5, "0704=x", "0704", "4 July: ", " Fix: "},
      {words::Lang::Ja, 5, "0704=x", "0704", "7月4日: ", " 対処: "},
      {words::Lang::En, 5, "0704=x", "", "4 July: ", " Fix: "},
      {words::Lang::En, 2, "DefScr=x", "", "Default entry: ", " Fix: "},
      {words::Lang::Ja, 2, "defenabled=x", "", "既定のエントリ: ", " 対処: "},
      {words::Lang::En, 9, "[Schedul]", "", "Line 9 of the file: ", " Fix: "},
      {words::Lang::Ja, 9, "[Schedul]", "", "ファイルの 9 行目: ", " 対処: "},
      {words::Lang::En, 0, "", "", "", " Fix: "},
  };
  for (const auto& c : cases) {
    analysis::Finding finding = FindingOf("unknown-section", c.line, c.text);
    finding.key = c.key;
    const std::string message = words::FindingMessage(c.lang, finding);
    const std::string shown = EditorFinding(c.lang, finding);
    EXPECT_TRUE(shown.starts_with(c.named + message + c.fix)) << shown;
  }
}

TEST(ScheduleDocument, EveryRefusedSaveHasASentenceInBothLanguages) {
  for (const platform::SaveProblem problem :
       {platform::SaveProblem::ChangedOnDisk, platform::SaveProblem::CannotWrite,
        platform::SaveProblem::CannotReplace}) {
    const std::string english = Describe(words::Lang::En, platform::SaveFailure{problem, 5},
                                         "C:\\Tools\\Schedule.txt", "REASON");
    const std::string japanese = Describe(words::Lang::Ja, platform::SaveFailure{problem, 5},
                                          "C:\\Tools\\Schedule.txt", "REASON");
    SCOPED_TRACE(english);
    EXPECT_NE(japanese, english);
    for (const std::string& text : {english, japanese}) {
      EXPECT_NE(text.find("C:\\Tools\\Schedule.txt"), std::string::npos) << text;
      EXPECT_EQ(text.find("REASON") != std::string::npos,
                problem != platform::SaveProblem::ChangedOnDisk)
          << text;
    }
  }
}

// ---- Cost grows with the schedule, not with the schedule times the edits

using testing_support::ExpectLinearWork;

// A large schedule of size n, 100 for the whole: 2,000 n lines among the days, where each new day
// must find its place without walking them, and every other day set n times over, whose earlier
// copies go in one pass; n hundredths of the days (all 366 at the whole size) are edited, so the
// edits grow with the file and a walk of the file for each edit grows as their product.
TEST(ScheduleDocumentLinearTime, AllDaysOnALargeFile) {
  const std::vector<std::string>& days = app::DayKeys();
  std::vector<std::string> shuffled = days;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::set<std::string> setOverAndOver;
  for (std::size_t d = 0; d < days.size(); d += 2) setOverAndOver.insert(days[d]);
  const auto file = [&](std::size_t n) {
    std::string big = "[OPTION]\r\nDefEnabled=1\r\n[Schedule]\r\n";
    for (std::size_t i = 0; i < 2'000 * n; ++i) big += "k" + std::to_string(i) + "=v\r\n";
    for (std::size_t copy = 0; copy < n; ++copy)
      for (const std::string& day : setOverAndOver) big += day + "=old,1,1,0\r\n";
    return big;
  };
  // The days edited at size n, in a random order.
  const auto edited = [&](std::size_t n) {
    return std::vector<std::string>(
        shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>((366 * n + 99) / 100));
  };
  // Every day of `keys` reads back as `value` in the saved file, asked in one pass.
  const auto expectReadBack = [](const std::string& saved, const std::vector<std::string>& keys,
                                 std::string_view value) {
    const platform::MemIniFile store(saved, Rules1252());
    const auto found = store.FindEach("Schedule", keys);
    for (std::size_t k = 0; k < keys.size(); ++k)
      EXPECT_TRUE(found[k] && found[k]->value == value) << keys[k];
  };
  const std::vector<std::size_t> sizes = {1, 10, 100};

  ExpectLinearWork("366 days set one by one and saved", sizes, [&](std::size_t n) {
    ScheduleDocument doc = OpenOk(file(n));
    const std::vector<std::string> keys = edited(n);
    std::size_t copies = 0;
    for (const std::string& key : keys) {
      ASSERT_FALSE(doc.SetDay(key, Entry("n.scr")));
      if (setOverAndOver.count(key)) copies += n - 1;
    }
    expectReadBack(doc.Save(), keys, "n.scr,600,1,0");
    EXPECT_EQ(doc.RemovedCopies().size(), copies);  // 99 copies of 183 days at the whole size
  });
  ExpectLinearWork("366 days set at once, removed and set again", sizes, [&](std::size_t n) {
    const std::string big = file(n);
    ScheduleDocument doc = OpenOk(big);
    const std::vector<std::string> keys = edited(n);
    std::vector<std::string> inOrder = keys;
    std::sort(inOrder.begin(), inOrder.end(), [](const std::string& a, const std::string& b) {
      return app::KeyNumber(a) < app::KeyNumber(b);
    });
    ASSERT_FALSE(doc.SetDays(inOrder, Entry("a.scr")));
    for (const std::string& key : keys) ASSERT_FALSE(doc.RemoveDay(key));
    ASSERT_FALSE(doc.SetDays(keys, Entry("b.scr")));
    const std::string saved = doc.Save();
    EXPECT_GT(saved.size(), big.size() / 2);
    expectReadBack(saved, keys, "b.scr,600,1,0");
  });
}

}  // namespace
}  // namespace edit
