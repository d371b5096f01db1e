// Inputs that would make a quadratic scan take minutes: a million lead bytes, blanks or digits, a
// 1 MB line, and a file of short lines broken by CR alone. The steps each takes are counted on a
// thousandth, a hundredth, a tenth and the whole of the input, and must grow no faster than the
// input: a quadratic mistake fails within the first sizes, in moments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExpectLinearWork.h"
#include "FakeSystem.h"
#include "app/CommaList.h"
#include "app/Numbers.h"
#include "platform/AppTitle.h"
#include "platform/IniFile.h"
#include "platform/WorkCount.h"
#include "utils/zavMoreUtils2003.h"

namespace {

constexpr std::size_t kMillion = 1'000'000;

using testing_support::ExpectLinearWork;

// The sizes each input is tried at, the whole one last.
std::vector<std::size_t> SizesUpTo(std::size_t whole) {
  return {whole / 1000, whole / 100, whole / 10, whole};
}

// The case rules the code is given, each byte they change counted as a step.
void CountedUpper(char* text, std::size_t size) {
  platform::CountWork(1 + size);
  platform::AsciiUpper(text, size);
}

void CountedLower(char* text, std::size_t size) {
  platform::CountWork(1 + size);
  platform::AsciiLower(text, size);
}

platform::TextRules CountedRules(bool leadBytes) {
  platform::TextRules rules;
  if (leadBytes) rules.leadBytes = platform::CodePage932LeadBytes();
  rules.upper = CountedUpper;
  rules.lower = CountedLower;
  return rules;
}

TEST(LinearTime, LongRunsOfLeadBytesBlanksAndDigits) {
  const platform::TextRules rules = CountedRules(true);
  const auto leads = [](std::size_t n) { return std::string(n, '\x81'); };
  const std::vector<std::size_t> sizes = SizesUpTo(kMillion);

  ExpectLinearWork("last delimiter after a million lead bytes", sizes, [&](std::size_t n) {
    EXPECT_EQ(platform::LastDelimiter(rules.leadBytes, leads(n) + "\\x", "\\:"), n);
  });
  ExpectLinearWork("splitting a million lead bytes", sizes, [&](std::size_t n) {
    app::ItemList items;
    app::SplitCommaList(rules.leadBytes, leads(n) + ",a", items);
    EXPECT_EQ(items.size(), 2u);
  });
  ExpectLinearWork("splitting across a million blanks", sizes, [&](std::size_t n) {
    app::ItemList items;
    app::SplitCommaList(rules.leadBytes, "a" + std::string(n, ' ') + ",b", items);
    EXPECT_EQ(items.size(), 2u);
  });
  ExpectLinearWork("a quoted item of a million doubled quotes", sizes, [&](std::size_t n) {
    app::ItemList items;
    app::SplitCommaList(rules.leadBytes, "\"" + std::string(2 * n, '"') + "\"", items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].size(), n);
  });
  ExpectLinearWork("a million leading zeros", sizes, [&](std::size_t n) {
    EXPECT_EQ(app::NumberOrDefault(std::string(n, '0') + "7", 3000), 7);
  });
  ExpectLinearWork("a title of a million lead bytes", sizes, [&](std::size_t n) {
    EXPECT_EQ(platform::ApplicationTitle(rules, "C:\\" + leads(n) + ".exe").size(), n);
  });
  ExpectLinearWork("a base name of a million lead bytes", sizes, [&](std::size_t n) {
    testing_support::FakeSystem system;
    system.rules = rules;
    EXPECT_EQ(utils::ShortScreenSaverPath(system, "D:\\" + leads(n) + ".scr").size(), n + 7);
  });
}

TEST(LinearTime, LongLinesAndManyShortOnes) {
  const platform::TextRules rules = CountedRules(false);
  ExpectLinearWork("a 1 MB line and a value of a million blanks", SizesUpTo(kMillion),
                   [&](std::size_t n) {
                     const std::string text = "[OPTION]\r\nLong=" + std::string(n, 'x') +
                                              "\r\nDefScr=" + std::string(n, ' ') + "a.scr" +
                                              std::string(n, '\t') + "\r\n";
                     const platform::MemIniFile ini(text, rules);
                     EXPECT_EQ(ini.ReadString("OPTION", "DefScr", ""), "a.scr");
                     EXPECT_EQ(ini.ReadString("OPTION", "Long", "").size(), n);
                   });
  ExpectLinearWork("200,000 lines broken by CR alone", SizesUpTo(200'000), [&](std::size_t n) {
    std::string text = "[Schedule]\r";
    for (std::size_t i = 0; i < n; ++i) text += "k" + std::to_string(i) + "=v\r";
    text += "0704=last\r";
    const platform::MemIniFile ini(text, rules);
    EXPECT_EQ(ini.ReadString("Schedule", "0704", ""), "last");
    EXPECT_EQ(ini.ReadString("Schedule", "k" + std::to_string(n - 1), ""), "v");
  });
  ExpectLinearWork("100,000 sections", SizesUpTo(100'000), [&](std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
      text += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    const platform::MemIniFile ini(text, rules);
    EXPECT_EQ(ini.ReadString("S0", "k", ""), "0");
    const std::string last = std::to_string(n - 1);
    EXPECT_EQ(ini.ReadString("S" + last, "k", ""), last);
  });
  // As the checker asks, with every entry's name: one key set 100,000 times, each copy asked for.
  ExpectLinearWork("one key asked for 100,000 times", SizesUpTo(100'000), [&](std::size_t n) {
    std::string text = "[Schedule]\n";
    for (std::size_t i = 0; i < n; ++i) text += "0704=" + std::to_string(i) + "\n";
    const platform::MemIniFile ini(text, rules);
    const auto each = ini.FindEach("Schedule", std::vector<std::string>(n, "0704"));
    ASSERT_EQ(each.size(), n);
    EXPECT_TRUE(each.front() && each.front()->line == n + 1);
    EXPECT_TRUE(each.back() && each.back()->value == std::to_string(n - 1));
  });
}

}  // namespace
