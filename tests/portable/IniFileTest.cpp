#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/IniText.h"

namespace platform {
namespace {

const TextRules kAscii;

std::string Lines(std::string_view text) {
  std::string shown;
  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) shown += "<" + std::string(line) + ">";
  return shown;
}

TEST(LineReader, CrLfCrAndLfEndLines) {
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), "<a><b><c><d>");
  EXPECT_EQ(Lines("a\n\rb"), "<a><><b>");  // LF CR leaves an empty line between
  EXPECT_EQ(Lines("a\r\rb"), "<a><><b>");  // so do two CRs
  EXPECT_EQ(Lines("a\r\n"), "<a><>");
  EXPECT_EQ(Lines(""), "<>");
  EXPECT_EQ(Lines("\r"), "<><>");
}

TEST(KindOf, FirstFittingKindWins) {
  struct Case {
    const char* trimmed;
    LineKind kind;
  } cases[] = {
      {"", LineKind::Empty},         {";c", LineKind::Comment}, {";[x]", LineKind::Comment},
      {"[x]", LineKind::Header},     {"[]", LineKind::Header},  {"[a=b]", LineKind::Header},
      {"[x] ;note", LineKind::Bare},  // ends in 'e', not ']'
      {"[x] ;a=b", LineKind::Entry}, {"[", LineKind::Bare},     {"]", LineKind::Bare},
      {"a=", LineKind::Entry},       {"=", LineKind::Entry},    {"a", LineKind::Bare},
      {"x;=1", LineKind::Entry},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOf(c.trimmed), c.kind) << c.trimmed;
}

// A schedule that shows most rules at once.
const char kSchedule[] =
    "Stray=before any header\r\n"
    "[OPTION]\r\n"
    "DefEnabled = 1 ;on\r\n"
    "  Def Scr=blank inside the name\n"
    "DefScr\t=\t\"D:\\My Savers\\a.scr\",600,1,0 \t\r"
    "[Schedule]\n"
    "0704=first section\n"
    "0101=only in the first\n"
    "\t[ SCHEDULE ]\n"
    "0704=early\n"
    "bare line\n"
    "0704 = late = with = signs\n"
    "[Other] ;comment after a header\n"
    "0704=belongs to the section before\n"
    "[Empty]\n"
    "Key=\n"
    "Multi = a=b \n";

TEST(MemIniFile, LooksUpTheLastKeyOfTheLastSection) {
  const MemIniFile ini(kSchedule, kAscii);
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // with the default "<none>"
  } cases[] = {
      {"OPTION", "DefEnabled", "1 ;on"},  // a ';' after a value belongs to it
      {"option", "DEFSCR", "\"D:\\My Savers\\a.scr\",600,1,0"},
      {"OPTION", "Def Scr", "blank inside the name"},
      {"OPTION", "Stray", "<none>"},  // lines before the first header are never read
      {"Schedule", "0704", "belongs to the section before"},
      {"Schedule", "0101", "<none>"},  // an earlier section of the name is never searched
      {"Schedule", "704", "<none>"},
      {"Schedule", "bare line", "<none>"},
      {"Other", "0704", "<none>"},
      {"Empty", "Key", ""},
      {"Empty", "Missing", "<none>"},
      {"Empty", "Multi", "a=b"},
      {"Missing", "Key", "<none>"},
      {" OPTION", "DefEnabled", "<none>"},  // names match only as a whole
      // A section's lookup ends at the next header: keys of later sections are not its own.
      {"OPTION", "0704", "<none>"},
      {"Schedule", "Key", "<none>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<none>"), c.value) << c.section << "/" << c.key;
  EXPECT_EQ(ini.SectionNames(),
            (std::vector<std::string_view>{"OPTION", "Schedule", "SCHEDULE", "Empty"}));
}

TEST(MemIniFile, FindTellsWhereTheValueStands) {
  const MemIniFile ini(kSchedule, kAscii);
  struct Case {
    const char* section;
    const char* key;
    std::size_t line;  // 0: not found
    const char* text;
  } cases[] = {
      {"OPTION", "DefEnabled", 3, "DefEnabled = 1 ;on"},
      {"OPTION", "DefScr", 5, "DefScr\t=\t\"D:\\My Savers\\a.scr\",600,1,0 \t"},
      {"Schedule", "0704", 14, "0704=belongs to the section before"},
      {"Empty", "Multi", 17, "Multi = a=b "},
      {"Schedule", "0101", 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<MemIniFile::Found> found = ini.Find(c.section, c.key);
    EXPECT_EQ(found ? found->line : 0, c.line) << c.section << "/" << c.key;
    if (found) {
      EXPECT_EQ(found->text, c.text);
      EXPECT_EQ(found->value, ini.ReadString(c.section, c.key, "-"));
    }
  }
  // Several keys in one pass give what each gives alone, repeated and missing keys included.
  const std::vector<std::string> keys = {"0704", "defscr", "0704", "nope", "DefEnabled"};
  const auto each = ini.FindEach("option", keys);
  ASSERT_EQ(each.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto alone = ini.Find("option", keys[i]);
    EXPECT_EQ(each[i].has_value(), alone.has_value()) << keys[i];
    if (alone) {
      EXPECT_EQ(each[i]->line, alone->line) << keys[i];
    }
  }
  EXPECT_EQ(each[1]->line, 5u);
  EXPECT_EQ(ini.ReadSection("schedule")->line, 9u);
}

TEST(MemIniFile, SameResultForEveryLineBreak) {
  for (const char* br : {"\r\n", "\n", "\r"}) {
    const std::string text =
        std::string("[OPTION]") + br + "DefEnabled=2" + br + "[Schedule]" + br + br + "1231=x" + br;
    const MemIniFile ini(text, kAscii);
    EXPECT_EQ(ini.ReadString("OPTION", "DefEnabled", ""), "2");
    EXPECT_EQ(ini.ReadString("Schedule", "1231", ""), "x");
  }
}

TEST(MemIniFile, ZeroByteEndsTheText) {
  const char raw[] = "[OPTION]\nA=1\nB=2\0\nC=3";
  const std::string text(raw, sizeof raw - 1);
  const MemIniFile ini(text, kAscii);
  EXPECT_EQ(ini.ReadString("OPTION", "B", "-"), "2");
  EXPECT_EQ(ini.ReadString("OPTION", "C", "-"), "-");
  // UTF-16: the zero byte of the first character ends the text.
  const MemIniFile utf16(std::string("\xFF\xFE[\0O\0", 6), kAscii);
  EXPECT_TRUE(utf16.SectionNames().empty());
}

TEST(MemIniFile, ByteOrderMarkSpoilsTheFirstHeader) {
  const MemIniFile ini("\xEF\xBB\xBF[OPTION]\nDefEnabled=1\n[Schedule]\n0704=x\n", kAscii);
  EXPECT_EQ(ini.ReadString("OPTION", "DefEnabled", "-"), "-");
  EXPECT_EQ(ini.ReadString("Schedule", "0704", "-"), "x");
}

TEST(MemIniFile, EmptyStoreGivesDefaults) {
  const MemIniFile ini("", kAscii);
  EXPECT_EQ(ini.ReadString("OPTION", "DefScr", "d"), "d");
}

// Upper-casing that also turns 0xE9 (e acute) into 0xC9, as code page 1252 does.
TextRules AccentRules() {
  TextRules rules;
  rules.upper = [](char* text, std::size_t size) {
    AsciiUpper(text, size);
    for (std::size_t i = 0; i < size; ++i)
      if (text[i] == '\xE9') text[i] = '\xC9';
  };
  return rules;
}

const char kAccented[] =
    "[Sch\xE9"
    "dule]\nCl\xC9=1\n";

TEST(MemIniFile, NamesMatchThroughTheGivenUpperCasing) {
  const TextRules rules = AccentRules();
  const MemIniFile ini(kAccented, rules);
  EXPECT_EQ(ini.ReadString("SCH\xC9"
                           "DULE",
                           "cl\xE9", "-"),
            "1");
  const MemIniFile ascii(kAccented, kAscii);
  EXPECT_EQ(ascii.ReadString("SCH\xC9"
                             "DULE",
                             "cl\xE9", "-"),
            "-");
}

TEST(MemIniFile, KeepsTheRulesItWasGiven) {
  const MemIniFile ini(kAccented, AccentRules());  // rules that are gone after this line
  EXPECT_EQ(ini.ReadString("SCH\xC9"
                           "DULE",
                           "cl\xE9", "-"),
            "1");
}

TEST(MemIniFile, HeaderBracketsAreBytes) {
  // The last byte of "[\x83]" is ']', although in code page 932 it is the second byte of 0x83 0x5D.
  TextRules rules;
  rules.leadBytes = CodePage932LeadBytes();
  const MemIniFile ini("[\x83]\nk=v\n", rules);
  EXPECT_EQ(ini.ReadString("\x83", "k", "-"), "v");
}

}  // namespace
}  // namespace platform
