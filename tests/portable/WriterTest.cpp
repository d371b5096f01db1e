// The writers: each format's one escaper, catalogue texts filled with typed arguments, and JSON's
// structure kept by the writer.
#include <gtest/gtest.h>

#include <string>

#include "check/Writer.h"
#include "words/Texts.h"

namespace check {
namespace {

using words::Arg;

std::string Escaped(Format format, std::string_view text) {
  std::string out;
  AppendEscaped(out, format, text);
  return out;
}

TEST(Writer, EachFormatEscapesWhatItMust) {
  struct Case {
    std::string text;  // UTF-8
    std::string plain;
    std::string json;
    std::string markup;
  } cases[] = {
      {"a\"b\\c\n\x01", "a\"b\\c\n\x01", "a\\\"b\\\\c\\n\\u0001", "a&quot;b\\c\n\x01"},  // 0
      {"\r\t\x1F", "\r\t\x1F", "\\r\\t\\u001f", "\r\t\x1F"},                             // 1
      {"R&D <x> 'y'", "R&D <x> 'y'", "R&D <x> 'y'", "R&amp;D &lt;x&gt; &#39;y&#39;"},    // 2
      // Bytes from 0x80 are UTF-8, never controls: kept as they are in every format.
      {"Caf\xC3\xA9.scr", "Caf\xC3\xA9.scr", "Caf\xC3\xA9.scr", "Caf\xC3\xA9.scr"},  // 3
      {"D:\\\xE6\x97\xA5\xE6\x9C\xAC", "D:\\\xE6\x97\xA5\xE6\x9C\xAC",
       "D:\\\\\xE6\x97\xA5\xE6\x9C\xAC", "D:\\\xE6\x97\xA5\xE6\x9C\xAC"},  // 4
      {"", "", "", ""},                                                    // 5
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Escaped(Format::Text, c.text), c.plain) << "row " << i;
    EXPECT_EQ(Escaped(Format::Json, c.text), c.json) << "row " << i;
    EXPECT_EQ(Escaped(Format::Markup, c.text), c.markup) << "row " << i;
  }
}

// Latin-1 to UTF-8 for one byte, 0xE9 (é): what the system's conversion does for ANSI text.
std::string LatinToUtf8(std::string_view ansi) {
  std::string out;
  for (const char c : ansi) out += c == '\xE9' ? std::string("\xC3\xA9") : std::string(1, c);
  return out;
}

TEST(Writer, FillsTypedArgumentsAndEscapesThePatternToo) {
  struct Case {
    Format format;
    std::string pattern;
    std::string filled;
  } cases[] = {
      // The pattern's own quotes and ampersands are text like the arguments.
      {Format::Markup, "\"{1}\" & {2} of {3}, {4} {5}{6}",
       "&quot;A&amp;B&quot; &amp; -2147483648 of 4294967295, Caf\xC3\xA9 <b>bold</b>{6}"},
      {Format::Json, "\"{1}\" & {2} of {3}, {4} {5}",
       "\\\"A&B\\\" & -2147483648 of 4294967295, Caf\xC3\xA9 <b>bold</b>"},
      {Format::Text, "{5} {4} {3} {2} {1}", "<b>bold</b> Caf\xC3\xA9 4294967295 -2147483648 A&B"},
      // A brace that is no placeholder stays.
      {Format::Text, "{0} {10} {1", "{0} {10} {1"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::string out;
    Writer(out, cases[i].format)
        .Fill(cases[i].pattern, {"A&B", std::int32_t{-2147483647 - 1}, std::uint32_t{4294967295u},
                                 Arg::Ansi("Caf\xE9", LatinToUtf8), Arg::Markup("<b>bold</b>")});
    EXPECT_EQ(out, cases[i].filled) << "row " << i;
  }
}

TEST(Writer, NumbersWholeFromTheSmallestToTheLargest) {
  std::string out;
  Writer w(out, Format::Text);
  w.Number(0).Raw(" ").Number(-1).Raw(" ").Number(INT64_MIN).Raw(" ").Number(INT64_MAX);
  w.Raw(" ").Put(Arg(std::uint64_t{18446744073709551615u})).Raw(" ").Put(Arg(std::uint8_t{255}));
  EXPECT_EQ(out, "0 -1 -9223372036854775808 9223372036854775807 18446744073709551615 255");
}

TEST(Writer, SaysTheCatalogueInItsLanguageEscapedForTheFormat) {
  using words::Lang;
  using words::Text;
  std::string page;
  Writer(page, Format::Markup, Lang::En).Say(Text::TaskUnread, {"<denied> & gone"});
  EXPECT_EQ(page, "Task &quot;SaverPlan&quot;: cannot be read: &lt;denied&gt; &amp; gone");
  std::string json;
  JsonWriter(json, Lang::En).Say(Text::TaskUnread, {"\"x\""});
  EXPECT_EQ(json, "\"Task \\\"SaverPlan\\\": cannot be read: \\\"x\\\"\"");
  EXPECT_EQ(Say(Lang::En, Text::TaskUnread, {"<x>"}), "Task \"SaverPlan\": cannot be read: <x>");
  std::string ja;
  Writer(ja, Format::Markup, Lang::Ja).Say(Text::TaskUnread, {"<x>"});
  EXPECT_EQ(ja, "タスク &quot;SaverPlan&quot;: 状態を取得できません: &lt;x&gt;");
}

TEST(JsonWriter, KeepsCommasKeysAndNullsItself) {
  std::string out;
  JsonWriter json(out);
  json.Object().Key("a").Number(1).Key("b").Array();
  json.String("x").Null().Bool(true).Object().End().Array().End().End();
  json.Key("c")
      .String(std::optional<std::string>())
      .Key("d")
      .Number(std::optional<std::int64_t>(7));
  json.Key("e").Bool(std::optional<bool>()).Key("k\"ey").Strings({"1", "2"}).End();
  EXPECT_EQ(out,
            "{\"a\":1,\"b\":[\"x\",null,true,{},[]],\"c\":null,\"d\":7,\"e\":null,"
            "\"k\\\"ey\":[\"1\",\"2\"]}");
}

}  // namespace
}  // namespace check
