// The catalogue of texts, in its three parts (the shared one and each program's own): each text in
// both languages with the same placeholders, the formatter that fills them, and whole Japanese
// sentences where a report puts values into them.
#include "words/Texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Cp932.h"
#include "FakeSystem.h"
#include "analysis/Check.h"
#include "check/CheckTexts.h"
#include "check/Options.h"
#include "check/Report.h"
#include "check/Wrap.h"
#include "check/YearText.h"
#include "edit/EditTexts.h"
#include "words/Language.h"

namespace words {
namespace {

using analysis::CheckRequest;
using analysis::CheckSchedule;
using analysis::Report;

// The placeholders {1} to {9} a text holds, each once however often it stands.
std::multiset<int> Placeholders(std::string_view text) {
  std::set<int> seen;
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}')
      seen.insert(text[i + 1] - '0');
  return {seen.begin(), seen.end()};
}

// The parts of the catalogue, each a Catalogue over its ids, checked alike.
template <class Id>
class EachPart : public ::testing::Test {};
using Parts = ::testing::Types<Text, check::CheckText, edit::EditText>;
TYPED_TEST_SUITE(EachPart, Parts);

TYPED_TEST(EachPart, EachTextInBothLanguagesWithTheSamePlaceholders) {
  const char* const* en = Catalogue<TypeParam>::Texts(Lang::En);
  const char* const* ja = Catalogue<TypeParam>::Texts(Lang::Ja);
  for (std::size_t i = 0; i < Catalogue<TypeParam>::kCount; ++i) {
    ASSERT_NE(en[i], nullptr) << "row " << i;
    ASSERT_NE(ja[i], nullptr) << "row " << i;
    EXPECT_NE(std::string(en[i]), "") << "row " << i;
    EXPECT_NE(std::string(ja[i]), "") << "row " << i << ": " << en[i];
    const std::multiset<int> placeholders = Placeholders(en[i]);
    EXPECT_EQ(placeholders, Placeholders(ja[i])) << "row " << i << ": " << en[i] << " / " << ja[i];
    // Numbered from 1 without a gap, so that no argument is silently left out.
    int expected = 1;
    for (const int n : placeholders) EXPECT_EQ(n, expected++) << "row " << i << ": " << en[i];
  }
}

// Japanese texts are Japanese: each holds a character beyond ASCII, except those made of a
// placeholder and punctuation alone.
TYPED_TEST(EachPart, EveryJapaneseTextIsTranslated) {
  const char* const* en = Catalogue<TypeParam>::Texts(Lang::En);
  const char* const* ja = Catalogue<TypeParam>::Texts(Lang::Ja);
  for (std::size_t i = 0; i < Catalogue<TypeParam>::kCount; ++i) {
    const std::string text = ja[i];
    bool wide = false;
    for (const char c : text) wide = wide || static_cast<unsigned char>(c) >= 0x80;
    std::string letters;
    for (const char c : std::string(en[i]))
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
    EXPECT_TRUE(wide || letters.empty()) << "row " << i << " is not translated: " << text;
  }
}

TEST(Texts, FillPutsEachArgumentWhereItsNumberStands) {
  const struct Case {
    const char* pattern;
    std::initializer_list<Arg> args;
    const char* filled;
  } cases[] = {
      {"{1} {2}", {"4", "July"}, "4 July"},  // 0: in order
      {"{2}{1}日", {"4", "7月"}, "7月4日"},  // 1: another order
      {"{1} and {1}", {"x"}, "x and x"},     // 2: one argument twice
      {"{1} {2}", {"a"}, "a {2}"},           // 3: no argument: kept
      {"{0} {x} {1", {"a"}, "{0} {x} {1"},   // 4: no placeholders
      {"a{1}b", {"{2}"}, "a{2}b"},           // 5: an argument is not read again
      {"", {"a"}, ""},                       // 6: empty
      {"スケジュール {1} がありません。",
       {"D:\\予定.txt"},
       "スケジュール D:\\予定.txt がありません。"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Fill(cases[i].pattern, cases[i].args), cases[i].filled) << "row " << i;
}

TEST(Texts, TheLanguageOfTheUserInterfaceAndOfLang) {
  EXPECT_EQ(LanguageOfUiLanguage(0x0411), Lang::Ja);  // Japanese (Japan)
  EXPECT_EQ(LanguageOfUiLanguage(0x0409), Lang::En);  // English (United States)
  EXPECT_EQ(LanguageOfUiLanguage(0x0809), Lang::En);  // English (United Kingdom)
  EXPECT_EQ(LanguageOfUiLanguage(0x0407), Lang::En);  // German: English too
  EXPECT_EQ(LanguageOfUiLanguage(0x0412), Lang::En);  // Korean
  const struct Case {
    std::vector<std::string_view> args;
    std::optional<Lang> lang;
  } cases[] = {
      {{"/lang", "ja"}, Lang::Ja},
      {{"-LANG", "EN"}, Lang::En},
      {{"--lang", "ja", "/frobnicate"}, Lang::Ja},  // even beside a wrong option
      {{"/lang", "fr"}, std::nullopt},
      {{"/lang"}, std::nullopt},
      {{"lang", "ja"}, std::nullopt},  // a schedule named "lang"
      {{}, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(LanguageAsked(cases[i].args), cases[i].lang) << "row " << i;
  EXPECT_EQ(check::ParseOptions({"/lang", "ja"}).options.lang, Lang::Ja);
  EXPECT_NE(check::ParseOptions({"/lang", "fr"}).error, "");
  EXPECT_NE(check::ParseOptions({"/lang"}).error, "");
  // /lang goes with every other option.
  EXPECT_EQ(check::ParseOptions({"/lang", "en", "/install-task"}).error, "");
  EXPECT_EQ(check::ParseOptions({"/task-xml", "/lang", "ja"}).error, "");
}

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

Report CheckIn(const std::string& text, platform::LocalDate date) {
  testing_support::FakeSystem system;
  system.files[kSchedule] = text;
  system.files["D:\\Tools\\SaverPlan.exe"] = "";
  system.files["D:\\Savers\\Plain.scr"] = "";
  CheckRequest request;
  request.scheduleFile = kSchedule;
  request.date = date;
  request.year = true;
  return CheckSchedule(system, request);
}

// The report in Japanese: whole sentences with the values in the places Japanese puts them, dates
// as 12月16日, and nothing of the English texts left.
TEST(Texts, TheJapaneseReportIsWholeJapaneseSentences) {
  const std::string schedule =
      "[OPTION]\r\nDefEnabled=1\r\nDefScr=D:\\Savers\\Plain.scr,600,1,0\r\n[Schedule]\r\n"
      "1216=D:\\Savers\\Gone.scr,300,1,1\r\n1612=D:\\Savers\\Plain.scr,5,1,0\r\n";
  const Report report = CheckIn(schedule, {12, 16});
  const std::string text = check::ReportText(Lang::Ja, report);
  for (const char* expected : {
           "スケジュール: D:\\Tools\\Schedule.txt\n",
           "12月16日 (1216): 既定のエントリが適用されます。\n",
           "  5 行目のキー 1216 は使用できません: ファイル \"D:\\Savers\\Gone.scr\" "
           "が見つかりません。\n",
           "  DefEnabled=1 (2 行目) により、既定のエントリは有効です。\n",
           "    ScreenSaveTimeOut    600 (待ち時間: 600 秒、10 分)\n",
           "    ScreenSaverIsSecure  0 ([再開時にログオン画面に戻る] はオフ)\n",
           "問題が 2 件あります:\n",
           "  6 行目: 1612=D:\\Savers\\Plain.scr,5,1,0\n",
           "    1612 は 1 年のどの日にも当たらないため、一致することはありません。\n",
           "    対処: 1612 の代わりに 1216 と書いてください (月、日の順)。\n",
           "タスク \"SaverPlan\": 状態を取得できません: ",
       })
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  for (const char* english : {"Schedule:", "Day ", "line ", "Fix:", "problems", "applies"})
    EXPECT_EQ(text.find(english), std::string::npos) << english << "\n" << text;
  const std::string json = check::ReportJson(Lang::Ja, report);
  EXPECT_NE(json.find("\"lang\":\"ja\""), std::string::npos);
  EXPECT_NE(json.find("\"kind\":\"no-such-day\""), std::string::npos) << json;
}

// The calendar's columns hold in Japanese: the months' names take two or three columns more, and
// every day still stands under its ruler digit.
TEST(Texts, TheJapaneseCalendarKeepsItsColumns) {
  const std::string schedule =
      "[OPTION]\r\nDefEnabled=1\r\nDefScr=D:\\Savers\\Plain.scr,600,1,0\r\n[Schedule]\r\n";
  const Report report = CheckIn(schedule, {10, 31});
  const std::string text = check::YearCalendarText(Lang::Ja, report.year, "1031");
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
  }
  ASSERT_GT(lines.size(), 16u);
  const std::string& ruler = lines[3];  // title, blank, tens, units
  const std::size_t day31 = check::ColumnsOfText(ruler) - 1;
  EXPECT_EQ(ruler.back(), '1');
  // October (10月, four columns) ends on day 31 in the ruler's last column; the caret of today
  // stands under it.
  for (std::size_t i = 4; i < lines.size(); ++i) {
    if (lines[i].rfind("10月", 0) != 0) continue;
    EXPECT_EQ(check::ColumnsOfText(lines[i]) - 1, day31) << lines[i];
    EXPECT_EQ(check::ColumnsOfText(lines[i + 1].substr(0, lines[i + 1].find('^'))), day31)
        << lines[i + 1];
  }
  EXPECT_NE(text.find("日付のキーごとの 1 年 (うるう年)。今日 (1031) に ^ を付けています"),
            std::string::npos)
      << text;
}

// A Japanese line wraps between characters, each counted as two columns, and no row reaches the
// width.
TEST(Texts, JapaneseLinesWrapToTheConsoleWidth) {
  const std::string line = "    " + Say(Lang::Ja, Text::MsgUtf16) + "\n";
  for (const std::size_t width : {20u, 41u, 80u}) {
    const std::string wrapped = check::WrapForConsole(line, width);
    std::size_t rows = 0;
    for (std::size_t at = 0, end; at < wrapped.size(); at = end + 1, ++rows) {
      end = wrapped.find('\n', at);
      EXPECT_LT(check::ColumnsOfText(wrapped.substr(at, end - at)), width) << wrapped;
    }
    EXPECT_GE(rows, check::ColumnsOfText(line) / width) << wrapped;
  }
}

std::string ReleaseFile(const char* name) {
  std::ifstream file(std::string(SAVERPLAN_SOURCE_DIR "/release/") + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// The Japanese texts of one part, a line each.
template <class Id>
std::string JapaneseOf() {
  std::string texts;
  for (std::size_t i = 0; i < Catalogue<Id>::kCount; ++i)
    texts += Catalogue<Id>::Texts(Lang::Ja)[i] + std::string("\n");
  return texts;
}

// One term per concept in the Japanese catalogue (its three parts), README-ja.txt and the Japanese
// sample (looked for in its code page 932 bytes): the rules a test can hold.
TEST(Texts, JapaneseTermsAreOnePerConcept) {
  const std::string catalogue =
      JapaneseOf<Text>() + JapaneseOf<check::CheckText>() + JapaneseOf<edit::EditText>();
  const struct Source {
    const char* name;
    std::string text;
    bool cp932;
  } sources[] = {
      {"the catalogue", catalogue, false},
      {"README-ja.txt", ReleaseFile("README-ja.txt"), false},
      {"Schedule.example-ja.txt", ReleaseFile("Schedule.example-ja.txt"), true},
  };
  const auto in = [](const Source& source, std::string_view utf8) {
    return source.cp932 ? testing_support::Utf8ToCp932(utf8) : std::string(utf8);
  };
  for (const Source& source : sources) {
    SCOPED_TRACE(source.name);
    ASSERT_GT(source.text.size(), 1000u);
    const std::string& text = source.text;
    // Resuming from sleep is スリープからの再開時; any other 再開時 is the secure item, which is
    // Windows' own check box, so it stands in brackets, or is SaverPlanEdit's check box itself,
    // labelled as Windows labels it, with its mnemonic.
    EXPECT_EQ(Count(text, in(source, "再開時")),
              Count(text, in(source, "スリープからの再開時")) +
                  Count(text, in(source, "[再開時にログオン画面に戻る]")) +
                  Count(text, in(source, "再開時にログオン画面に戻る(&")) +
                  Count(text, in(source, "再開時にログオン画面に戻る (")));
    // The words not used for these concepts: サンプル, 対処, 問題, キー, 日ごとに, the column names
    // of Task Scheduler, and Win+R spelt out.
    for (const char* other : {"見本", "直し方", "間違い", "名前は", "別の名前", "同じ名前の行",
                              "名前=値", "1日に1つ", "前回の実行:", "次回の実行:", "Win+R"})
      EXPECT_EQ(Count(text, in(source, other)), 0u) << other;
    // Windows' controls stand in brackets.
    for (const char* control : {"名前を付けて保存", "実行時の大きさ", "ファイル名拡張子",
                                "ファイル名を指定して実行", "ショートカットの作成",
                                "ターミナルで開く", "エンコード", "タスク スケジューラ ライブラリ"})
      EXPECT_EQ(Count(text, in(source, control)),
                Count(text, in(source, "[" + std::string(control))))
          << control;
    // A number before a counter or a unit takes a blank; a date (7月4日) does not.
    for (const char* counter :
         {"分", "秒", "つ", "行", "件", "回", "桁", "年", "バイト", "文字", "時間", "進数"})
      for (const char digit : std::string("0123456789}"))
        EXPECT_EQ(Count(text, std::string(1, digit) + in(source, counter)), 0u) << digit << counter;
  }
  // In effect is 反映済み and not 未反映; 有効 is kept for the default entry and the task.
  for (const Text id : {Text::InEffect, Text::NotInEffectOne, Text::NotInEffectMany}) {
    const std::string text = Catalogue<Text>::TextOf(Lang::Ja, id);
    EXPECT_EQ(text.find("有効"), std::string::npos) << text;
    EXPECT_TRUE(text.starts_with(id == Text::InEffect ? "反映済み: " : "未反映: ")) << text;
  }
}

}  // namespace
}  // namespace words
