#include "check/Wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace check {
namespace {

TEST(WrapForConsole, BreaksLongLinesIntoRowsShorterThanTheWidth) {
  struct Case {
    std::size_t width;
    const char* text;
    const char* wrapped;
  } cases[] = {
      // 1: plain words: each row shorter than the width, the continuation indented by 2
      {12, "one two three four five\n", "one two\n  three\n  four five\n"},
      // 2: a line shorter than the width is untouched, blanks and all
      {12, "one  two   \n", "one  two   \n"},
      // 3: a line of width - 1 columns fits; one of exactly the width would leave an empty row
      {12, "abcde fghij\nabcde fghijk\n", "abcde fghij\nabcde\n  fghijk\n"},
      // 4: the line's own indentation is kept, the continuation goes 2 beyond it
      {16, "    Fix: Put it on a line\n", "    Fix: Put it\n      on a line\n"},
      // 5: the blanks at a break are dropped, whatever their number
      {11, "abc    defgh ij\n", "abc\n  defgh ij\n"},
      // 6: a long path breaks after a '\'
      {16, "  C:\\Savers\\Aquariums\\Blue.scr\n",
       "  C:\\Savers\\\n    Aquariums\\\n    Blue.scr\n"},
      // 7: a word with no '\' breaks where the room ends
      {8, "abcdefghijklmnop\n", "abcdefg\n  hijkl\n  mnop\n"},
      // 8: a path too long for any row begins behind the words before it, and breaks at a '\'
      {20, "  file: D:\\Screen\\Savers\\Snow.scr\n",
       "  file: D:\\Screen\\\n    Savers\\Snow.scr\n"},
      // 9: a path that fits a row of its own goes there whole
      {20, "  file: D:\\Sv\\Snow.scr\n", "  file:\n    D:\\Sv\\Snow.scr\n"},
      // 10: Japanese: two columns a character, broken between any two of them
      {11, "日本語の画面保存\n", "日本語の画\n  面保存\n"},
      // 11: 2-column characters count twice: 5 of them are 10 columns, which fits 11
      {11, "日本語の画\n", "日本語の画\n"},
      // 12: a wide character that does not fit whole moves to the next row
      {9, "abc日本語の\n", "abc日本\n  語の\n"},
      // 13: Japanese with Latin words: blanks and wide pairs both break
      {16, "キー 0704 の行は使えます\n", "キー 0704 の行\n  は使えます\n"},
      // 14: full-width forms and a supplementary ideograph (U+20B9F) are wide too
      {6, "ＡＢ𠮟\n", "ＡＢ\n  𠮟\n"},
      // 15: no break between a wide character and a narrow one: not before the ':', so that
      // the row does not begin with it
      {11, "できません: ファイル\n", "できませ\n  ん: ファ\n  イル\n"},
      // 16: CR LF: the CR counts no column, and the continuation ends with CR LF too
      {13, "abcdef ghijk\r\none two three four\r\n", "abcdef ghijk\r\none two\r\n  three four\r\n"},
      // 17: a last line with no line end is wrapped, and still ends without one
      {10, "one two three", "one two\n  three"},
      // 18: empty lines and an empty text stay so
      {10, "\n\n", "\n\n"},
      {10, "", ""},
      // 20: a bad UTF-8 byte is one column and is never joined to its neighbours
      {6,
       "ab\xFF"
       "cdefg\n",
       "ab\xFF"
       "cd\n  efg\n"},
      // 21: an accented letter is one column and its two bytes stay together
      {6, "caf\xC3\xA9s and\n", "caf\xC3\xA9s\n  and\n"},
      // 22: an indentation deeper than half the room: the continuation keeps room to go on
      {10, "        abc def\n", "        a\n    bc\n    def\n"},
      // 23: a width below 2 (unknown) wraps nothing
      {0, "one two three four five\n", "one two three four five\n"},
      {1, "one two three four five\n", "one two three four five\n"},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const Case& c = cases[row];
    EXPECT_EQ(WrapForConsole(c.text, c.width), c.wrapped) << "row " << row + 1;
  }
}

TEST(WrapForConsole, CountsEastAsianWideCharactersAsTwoColumns) {
  struct Case {
    char32_t code;
    std::size_t columns;
  } cases[] = {
      {U'a', 1},    {0x00E9, 1},  {0x10FF, 1},  {0x1100, 2},  {0x115F, 2},  {0x1160, 1},
      {0x2E7F, 1},  {0x2E80, 2},  {0x3042, 2},  {0x65E5, 2},  {0xA4CF, 2},  {0xA4D0, 1},
      {0xABFF, 1},  {0xAC00, 2},  {0xD7A3, 2},  {0xD7A4, 1},  {0xF8FF, 1},  {0xF900, 2},
      {0xFAFF, 2},  {0xFB00, 1},  {0xFE2F, 1},  {0xFE30, 2},  {0xFE4F, 2},  {0xFE50, 1},
      {0xFEFF, 1},  {0xFF00, 2},  {0xFF60, 2},  {0xFF61, 1},  {0xFF65, 1},  {0xFFDF, 1},
      {0xFFE0, 2},  {0xFFE6, 2},  {0xFFE7, 1},  {0x1F600, 1}, {0x20000, 2}, {0x2FFFD, 2},
      {0x30000, 2}, {0x3FFFD, 2}, {0x3FFFE, 1}, {0xE0001, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColumnsOf(c.code), c.columns) << std::hex << static_cast<unsigned long>(c.code);
}

}  // namespace
}  // namespace check
