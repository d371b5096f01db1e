// Inputs that would make a quadratic scan take minutes: a million lead bytes, blanks or digits, a
// 1 MB line, and a file of short lines broken by CR alone. Each must finish well inside a budget
// that is generous even under the sanitizers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ExpectQuick.h"
#include "FakeSystem.h"
#include "app/CommaList.h"
#include "app/Numbers.h"
#include "platform/AppTitle.h"
#include "platform/IniFile.h"
#include "utils/zavMoreUtils2003.h"

namespace {

constexpr std::size_t kMillion = 1'000'000;

using testing_support::ExpectQuick;

TEST(LinearTime, LongRunsOfLeadBytesBlanksAndDigits) {
  platform::TextRules rules;
  rules.leadBytes = platform::CodePage932LeadBytes();
  const std::string leads(kMillion, '\x81');

  ExpectQuick("last delimiter after a million lead bytes", [&] {
    EXPECT_EQ(platform::LastDelimiter(rules.leadBytes, leads + "\\x", "\\:"), kMillion);
  });
  ExpectQuick("splitting a million lead bytes", [&] {
    app::ItemList items;
    app::SplitCommaList(rules.leadBytes, leads + ",a", items);
    EXPECT_EQ(items.size(), 2u);
  });
  ExpectQuick("splitting across a million blanks", [&] {
    app::ItemList items;
    app::SplitCommaList(rules.leadBytes, "a" + std::string(kMillion, ' ') + ",b", items);
    EXPECT_EQ(items.size(), 2u);
  });
  ExpectQuick("a quoted item of a million doubled quotes", [&] {
    app::ItemList items;
    app::SplitCommaList(rules.leadBytes, "\"" + std::string(2 * kMillion, '"') + "\"", items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].size(), kMillion);
  });
  ExpectQuick("a million leading zeros",
              [&] { EXPECT_EQ(app::NumberOrDefault(std::string(kMillion, '0') + "7", 3000), 7); });
  ExpectQuick("a title of a million lead bytes", [&] {
    EXPECT_EQ(platform::ApplicationTitle(rules, "C:\\" + leads + ".exe").size(), kMillion);
  });
  ExpectQuick("a base name of a million lead bytes", [&] {
    testing_support::FakeSystem system;
    system.rules = rules;
    EXPECT_EQ(utils::ShortScreenSaverPath(system, "D:\\" + leads + ".scr").size(), kMillion + 7);
  });
}

TEST(LinearTime, LongLinesAndManyShortOnes) {
  const platform::TextRules rules;
  ExpectQuick("a 1 MB line and a value of a million blanks", [&] {
    const std::string text = "[OPTION]\r\nLong=" + std::string(kMillion, 'x') +
                             "\r\nDefScr=" + std::string(kMillion, ' ') + "a.scr" +
                             std::string(kMillion, '\t') + "\r\n";
    const platform::MemIniFile ini(text, rules);
    EXPECT_EQ(ini.ReadString("OPTION", "DefScr", ""), "a.scr");
    EXPECT_EQ(ini.ReadString("OPTION", "Long", "").size(), kMillion);
  });
  ExpectQuick("200,000 lines broken by CR alone", [&] {
    std::string text = "[Schedule]\r";
    for (int i = 0; i < 200'000; ++i) text += "k" + std::to_string(i) + "=v\r";
    text += "0704=last\r";
    const platform::MemIniFile ini(text, rules);
    EXPECT_EQ(ini.ReadString("Schedule", "0704", ""), "last");
    EXPECT_EQ(ini.ReadString("Schedule", "k199999", ""), "v");
  });
  ExpectQuick("100,000 sections", [&] {
    std::string text;
    for (int i = 0; i < 100'000; ++i)
      text += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    const platform::MemIniFile ini(text, rules);
    EXPECT_EQ(ini.ReadString("S0", "k", ""), "0");
    EXPECT_EQ(ini.ReadString("S99999", "k", ""), "99999");
  });
  // As the checker asks, with every entry's name: one key set 100,000 times, each copy asked for.
  ExpectQuick("one key asked for 100,000 times", [&] {
    std::string text = "[Schedule]\n";
    for (int i = 0; i < 100'000; ++i) text += "0704=" + std::to_string(i) + "\n";
    const platform::MemIniFile ini(text, rules);
    const auto each = ini.FindEach("Schedule", std::vector<std::string>(100'000, "0704"));
    ASSERT_EQ(each.size(), 100'000u);
    EXPECT_TRUE(each.front() && each.front()->line == 100'001u);
    EXPECT_TRUE(each.back() && each.back()->value == "99999");
  });
}

}  // namespace
