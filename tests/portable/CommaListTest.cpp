#include "app/CommaList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Items shown as [a] [b], as the tables of the schedule format write them.
std::string Shown(const ItemList& items) {
  std::string shown;
  for (const std::string& item : items) shown += (shown.empty() ? "[" : " [") + item + "]";
  return shown;
}

std::string Split(std::string_view text, const platform::LeadByteSet& leads = {}) {
  ItemList items;
  SplitCommaList(leads, text, items);
  return Shown(items);
}

TEST(SplitCommaList, SeparatesAtCommasAndBlanks) {
  struct Case {
    const char* text;
    const char* items;
  } cases[] = {
      {"a.scr,600,1,0", "[a.scr] [600] [1] [0]"},
      {"a.scr , 600 ,1 ,0", "[a.scr] [600] [1] [0]"},
      {"a.scr 600 1 0", "[a.scr] [600] [1] [0]"},
      {"a.scr\t600\x01"
       "1\x1F"
       "0",
       "[a.scr] [600] [1] [0]"},
      {"D:\\My Savers\\a.scr,600,1,0", "[D:\\My] [Savers\\a.scr] [600] [1] [0]"},
      {"\"D:\\My Savers\\a.scr\",600,1,0", "[D:\\My Savers\\a.scr] [600] [1] [0]"},
      {"a.scr,,1,0", "[a.scr] [] [1] [0]"},
      {"a.scr,600,1,", "[a.scr] [600] [1] []"},
      {"a.scr,600,1", "[a.scr] [600] [1]"},
      {",600,1,0", "[] [600] [1] [0]"},
      {",", "[] []"},
      {", ", "[]"},  // the comma is not the text's last character, so no empty item follows
      {"a.scr,600,1,0,x,y", "[a.scr] [600] [1] [0] [x] [y]"},
      {"\"say \"\"hi\"\"\",x", "[say \"hi\"] [x]"},
      {"\"a\"b,c", "[a] [b] [c]"},
      {"a\"b c\"", "[a\"b] [c\"]"},
      {"\"\"", "[]"},
      {"\"abc", "[abc]"},
      {"\"ab\"\"", "[ab\"]"},
      {"\" 600\",\"600 \"", "[ 600] [600 ]"},  // quoted items keep their blanks
      {"  a  ", "[a]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.items) << c.text;
}

TEST(SplitCommaList, NeverCutsADoubleByteCharacter) {
  const platform::LeadByteSet k932 = platform::CodePage932LeadBytes();
  // 0x81 0x2C: a lead byte followed by ',' is one character in code page 932, two without.
  EXPECT_EQ(Split("a\x81,b,c", k932), "[a\x81,b] [c]");
  EXPECT_EQ(Split("a\x81,b,c"), "[a\x81] [b] [c]");
  // 0x81 0x20 and 0x81 0x22 likewise hide a blank and a quote.
  EXPECT_EQ(Split("\x81 x,\"q\x81\"\",y\"", k932), "[\x81 x] [q\x81\"] [y\"]");
  // A lead byte at the very end stays in the item.
  EXPECT_EQ(Split("a,\x81", k932), "[a] [\x81]");
}

TEST(SplitCommaList, EmptiesTheListFirst) {
  ItemList items = {"left", "over"};
  SplitCommaList({}, "x", items);
  EXPECT_EQ(Shown(items), "[x]");
}

}  // namespace
}  // namespace app
