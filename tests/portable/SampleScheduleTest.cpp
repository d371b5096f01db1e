// The sample schedule shipped in the release (release/Schedule.example.txt) reads the way its
// comments say: users copy it, so a sample that taught wrong would spread.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/CommaList.h"
#include "app/Numbers.h"
#include "platform/IniFile.h"

namespace app {
namespace {

std::string Sample() {
  std::ifstream file(SAVERPLAN_SOURCE_DIR "/release/Schedule.example.txt", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Items(std::string_view value) {
  ItemList items;
  SplitCommaList({}, value, items);
  std::string shown;
  for (const std::string& item : items) shown += "[" + item + "]";
  return shown;
}

TEST(SampleSchedule, EntriesReadAsTheirCommentsSay) {
  const std::string text = Sample();
  ASSERT_FALSE(text.empty());
  const platform::TextRules rules;
  const platform::MemIniFile schedule(text, rules);
  EXPECT_TRUE(FlagFromText(schedule.ReadString("OPTION", "DefEnabled", "")));
  struct Case {
    const char* section;
    const char* key;
    const char* items;  // "" when the name is not there
  } cases[] = {
      {"OPTION", "DefScr", "[C:\\Windows\\System32\\Mystify.scr][600][1][0]"},
      {"Schedule", "0101", "[C:\\Savers\\New Year.scr][300][1][1]"},
      {"Schedule", "1225", "[C:\\Windows\\System32\\Bubbles.scr][900][1][0]"},
      {"Schedule", "1224", "[C:\\Savers\\Christmas Eve.scr][600][1][0]"},
      {"Schedule", "0214", ""},  // shown in a comment only
  };
  for (const Case& c : cases)
    EXPECT_EQ(Items(schedule.ReadString(c.section, c.key, "")), c.items) << c.key;
}

// The commented-out lines marked "<- wrong" and "<- only two items" fail the way they say.
TEST(SampleSchedule, ItsWrongExamplesAreWrongAsStated) {
  const std::string text = Sample();
  const auto example = [&text](std::string_view mark) {
    const std::size_t at = text.find(mark);
    const std::size_t start = text.rfind(';', at) + 1;
    std::string line = text.substr(start, at - start);
    return line.substr(line.find('=') + 1);
  };
  EXPECT_EQ(Items(example("<- wrong")), "[C:\\Savers\\Christmas][Eve.scr][600][1][0]");
  EXPECT_EQ(Items(example("<- only two items")), "[C:\\Savers\\Hearts.scr][600]");
}

}  // namespace
}  // namespace app
