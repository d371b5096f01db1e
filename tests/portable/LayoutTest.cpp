// The layout tree's arithmetic (edit/Layout): columns as wide as their widest label, the room
// beyond the least shared among the items that grow, text that wraps as tall as its width needs,
// and, over generated trees, no two leaves overlapping and all inside the box they are given.
#include "edit/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace edit::layout {
namespace {

// A stand-in for a font: 7 pixels an ASCII character, 12 a wider one (kana, kanji), as a 9-point
// UI font draws them at 96 dots per inch.
int TextWidth(std::wstring_view text) {
  int width = 0;
  for (const wchar_t c : ShownText(text)) width += c < 0x80 ? 7 : 12;
  return width;
}

// A stand-in for text measured in a font and wrapped: 7 pixels a character, broken anywhere,
// 15 pixels a line.
class Lines final : public TextHeight {
 public:
  int At(const std::wstring& text, int width) const override {
    const int wide = 7 * static_cast<int>(text.size());
    return 15 * ((wide + std::max(width, 1) - 1) / std::max(width, 1));
  }
};

std::map<int, Box> ById(const std::vector<Placed>& placed) {
  std::map<int, Box> boxes;
  for (const Placed& item : placed) boxes[item.id] = item.box;
  return boxes;
}

// The entry's labels beside their fields, in English and in Japanese: the labels' column is as
// wide as the widest label, every field starts after it, and the list that grows takes the rest.
TEST(Layout, ALabelColumnIsAsWideAsItsWidestLabel) {
  const struct {
    const wchar_t* saver;
    const wchar_t* wait;
  } languages[] = {{L"Scree&n saver:", L"W&ait:"}, {L"スクリーン セーバー(&N):", L"待ち時間(&A):"}};
  for (const auto& labels : languages) {
    const int widest = std::max(TextWidth(labels.saver), TextWidth(labels.wait));
    Item list = Leaf(3, {120, 23});
    list.growX = 1;
    const Item grid = Grid(2, {6, 4})
                          .Add(Leaf(1, {TextWidth(labels.saver), 15}))
                          .Add(std::move(list))
                          .Add(Leaf(2, {TextWidth(labels.wait), 15}))
                          .Add(Leaf(4, {50, 23}));
    EXPECT_EQ(LeastWidth(grid), widest + 6 + 120);
    std::map<int, Box> at = ById(Place(grid, {10, 20, 400, 100}));
    EXPECT_EQ(at[1].width, TextWidth(labels.saver));
    EXPECT_EQ(at[2].width, TextWidth(labels.wait));
    EXPECT_EQ(at[3].left, 10 + widest + 6);
    EXPECT_EQ(at[4].left, 10 + widest + 6);
    EXPECT_EQ(at[3].Right(), 410) << "the list takes what the labels leave";
    EXPECT_EQ(at[4].width, 50) << "a box that does not grow keeps its least width";
    EXPECT_EQ(at[2].top, 20 + 23 + 4) << "each row as tall as its tallest";
  }
}

// The room beyond the least goes to the items that grow, by their shares, to the last pixel.
TEST(Layout, TheRoomBeyondTheLeastIsSharedByWhatGrows) {
  const struct {
    int growA, growB;
    int width;
    int expectedA, expectedB;  // widths of the two growing items
  } cases[] = {
      {1, 1, 400, 160, 160},  // 0: 400 - 100 - 2 * 10 gaps = 280 beyond the three least
      {1, 2, 400, 113, 207},  // 1: 280 shared 1:2, the rest of the division to the last
      {0, 1, 400, 20, 300},   // 2: one grows
      {0, 0, 400, 20, 20},    // 3: none grows: the room stays free at the end
      {1, 1, 100, 20, 20},    // 4: less than the least: each keeps its least
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    Item a = Leaf(1, {20, 10});
    a.growX = c.growA;
    Item b = Leaf(2, {20, 10});
    b.growX = c.growB;
    const Item row = Row(10).Add(std::move(a)).Add(Leaf(3, {60, 10})).Add(std::move(b));
    std::map<int, Box> at = ById(Place(row, {0, 0, c.width, 10}));
    EXPECT_EQ(at[1].width, c.expectedA) << "row " << i;
    EXPECT_EQ(at[2].width, c.expectedB) << "row " << i;
    EXPECT_EQ(at[3].left, c.expectedA + 10) << "row " << i;
    EXPECT_EQ(at[2].left, c.expectedA + 10 + 60 + 10) << "row " << i;
  }
}

// Text that wraps is as tall as its width needs, and the list under it takes the height left;
// narrower, the text needs more lines and the column's least height grows with them.
TEST(Layout, WrappedTextIsAsTallAsItsWidthNeeds) {
  const Lines lines;
  Item list = Leaf(2, {100, 45});
  list.growX = 1;
  list.growY = 1;
  // 700 pixels unwrapped, in lines of 15
  const Item column =
      Column(4).Add(Wrapped(1, 100, std::wstring(100, L'x'), lines)).Add(std::move(list));
  EXPECT_EQ(LeastWidth(column), 100);
  EXPECT_EQ(LeastHeight(column, 700), 15 + 4 + 45);
  EXPECT_EQ(LeastHeight(column, 350), 30 + 4 + 45);
  EXPECT_EQ(LeastHeight(column, 100), 105 + 4 + 45);
  std::map<int, Box> at = ById(Place(column, {0, 0, 300, 200}));
  EXPECT_EQ(at[1].height, 45);  // three lines at 300
  EXPECT_EQ(at[1].width, 300);
  EXPECT_EQ(at[2].top, 49);
  EXPECT_EQ(at[2].height, 200 - 49);
}

// A label beside a taller box stands in the middle of their row; a grid with an id (a frame) is
// placed at its cell, its children inside its padding. The frame does not grow, so the column
// leaves the room beyond it free.
TEST(Layout, AlignmentAndPadding) {
  Item label = Leaf(1, {40, 15});
  label.alignY = Align::Centre;
  Item frame = Row(5).Add(std::move(label)).Add(Leaf(2, {80, 25}));
  frame.id = 9;
  frame.padding = {10, 20, 10, 8};
  EXPECT_EQ(LeastWidth(frame), 10 + 40 + 5 + 80 + 10);
  EXPECT_EQ(LeastHeight(frame, 0), 20 + 25 + 8);
  std::map<int, Box> at = ById(Place(Column(0).Add(std::move(frame)), {100, 100, 200, 60}));
  EXPECT_EQ(at[9].left, 100);
  EXPECT_EQ(at[9].width, 145);
  EXPECT_EQ(at[9].height, 53);
  EXPECT_EQ(at[1].left, 110);
  EXPECT_EQ(at[1].top, 120 + 5);
  EXPECT_EQ(at[2].left, 155);
  EXPECT_EQ(at[2].top, 120);
}

TEST(Layout, ShownTextDropsTheMnemonicMarks) {
  const struct {
    const wchar_t* label;
    const wchar_t* shown;
  } cases[] = {
      {L"&Year:", L"Year:"}, {L"年間(&Y):", L"年間(Y):"},  {L"Save && apply", L"Save & apply"},
      {L"plain", L"plain"},  {L"ends in &", L"ends in &"}, {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.label), c.shown) << ShownText(c.label).size();
}

// The year's cells widen with the width given, never below their least; every cell's centre,
// and the gap after it, hit that cell, and points beside the cells hit none.
TEST(YearGrid, CellsWidenAndEachCellIsHitWhereItIs) {
  const YearGrid least{44, 20, 26, 20, 2};
  const struct {
    int width;
    int cellWidth;
  } widths[] = {{100, 26}, {912, 26}, {912 + 30, 26}, {912 + 31, 27}, {1500, 44}};
  for (const auto& given : widths) {
    const YearGrid grid = least.Widened(given.width, 26);
    EXPECT_EQ(grid.cellWidth, given.cellWidth) << given.width;
    EXPECT_LE(grid.Whole().width, std::max(given.width, 912)) << given.width;
    EXPECT_EQ(grid.Whole().height, 20 + 12 * 22);
    for (int month = 0; month < 12; ++month) {
      for (int day = 0; day < 31; ++day) {
        const Box cell = grid.Cell(month, day);
        for (const auto& [x, y] :
             {std::pair{cell.left + cell.width / 2, cell.top + cell.height / 2},
              std::pair{cell.left, cell.top},
              std::pair{cell.Right() + grid.gap - 1, cell.Bottom()}}) {
          const std::optional<YearGrid::Day> hit = grid.Hit(x, y);
          ASSERT_TRUE(hit) << month << "/" << day;
          EXPECT_EQ(hit->month, month);
          EXPECT_EQ(hit->day, day);
        }
      }
    }
    const Size whole = grid.Whole();
    for (const auto& [x, y] : {std::pair{43, 30}, std::pair{50, 19}, std::pair{whole.width, 30},
                               std::pair{50, whole.height}})
      EXPECT_FALSE(grid.Hit(x, y)) << x << "," << y;
  }
}

// A random tree of rows, columns and grids over leaves of random least sizes, some growing, some
// text that wraps, some aligned.
class TreeMaker {
 public:
  explicit TreeMaker(unsigned seed) : random_(seed) {}
  Item Make(int depth) {
    if (depth == 0 || Roll(4) == 0) return MakeLeaf();
    const int kind = Roll(3);
    Item grid = kind == 0   ? Row(Roll(9))
                : kind == 1 ? Column(Roll(9))
                            : Grid(1 + Roll(3), {Roll(9), Roll(9)});
    const int count = 1 + Roll(4);
    for (int i = 0; i < count; ++i) grid.Add(Make(depth - 1));
    grid.padding = {Roll(12), Roll(12), Roll(12), Roll(12)};
    grid.growX = Roll(3) == 0 ? Roll(3) : 0;
    grid.growY = Roll(3) == 0 ? Roll(3) : 0;
    return grid;
  }

 private:
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  Item MakeLeaf() {
    const int id = ++leaves_;
    Item leaf;
    if (Roll(4) == 0) {
      leaf = Wrapped(id, 10 + Roll(60), std::wstring(static_cast<std::size_t>(3 + Roll(60)), L'x'),
                     lines_);
    } else {
      leaf = Leaf(id, {Roll(120), Roll(40)});
    }
    leaf.growX = Roll(3) == 0 ? 1 + Roll(2) : 0;
    leaf.growY = Roll(4) == 0 ? 1 : 0;
    leaf.alignX = static_cast<Align>(Roll(3));
    leaf.alignY = static_cast<Align>(Roll(3));
    return leaf;
  }

  std::mt19937 random_;
  int leaves_ = 0;
  Lines lines_;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Whatever the tree, in any box at least its least size: every leaf lies inside the box, no two
// overlap, and each has at least its least width and its least height at the width it has.
TEST(Layout, LeavesNeverOverlapAndStayInsideABoxOfAtLeastTheLeastSize) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    TreeMaker maker(seed);
    const Item tree = maker.Make(4);
    std::map<int, const Item*> leaves;
    std::vector<const Item*> pending{&tree};
    while (!pending.empty()) {
      const Item* item = pending.back();
      pending.pop_back();
      if (item->kind == Item::Kind::Leaf) leaves[item->id] = item;
      for (const Item& child : item->children) pending.push_back(&child);
    }
    std::mt19937 random(seed);
    const int width = LeastWidth(tree) + std::uniform_int_distribution<int>(0, 300)(random);
    const int height =
        LeastHeight(tree, width) + std::uniform_int_distribution<int>(0, 300)(random);
    const Box box{-7 + static_cast<int>(seed % 20), 3, width, height};
    std::vector<Placed> placed = Place(tree, box);
    std::erase_if(placed, [&](const Placed& item) { return !leaves.count(item.id); });
    ASSERT_EQ(placed.size(), leaves.size()) << "seed " << seed;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Box& at = placed[i].box;
      const Item& leaf = *leaves[placed[i].id];
      ASSERT_TRUE(at.left >= box.left && at.top >= box.top && at.Right() <= box.Right() &&
                  at.Bottom() <= box.Bottom())
          << "seed " << seed << ": leaf " << placed[i].id << " outside";
      ASSERT_GE(at.width, leaf.least.width) << "seed " << seed << ": leaf " << placed[i].id;
      ASSERT_GE(at.height, LeastHeight(leaf, at.width))
          << "seed " << seed << ": leaf " << placed[i].id;
      for (std::size_t j = 0; j < i; ++j)
        ASSERT_FALSE(Overlap(at, placed[j].box))
            << "seed " << seed << ": leaves " << placed[j].id << " and " << placed[i].id;
    }
  }
}

// The legend's items set out as words are: a line holds what fits, the next item goes below.
TEST(Flow, ItemsFillALineThenGoToTheNext) {
  const Size gap{10, 4};
  const std::vector<Size> items{{40, 20}, {50, 20}, {30, 26}, {100, 20}, {300, 40}, {20, 20}};
  const std::vector<Box> boxes = Flow(items, 140, gap);
  const std::vector<Box> expected{
      {0, 0, 40, 20},   {50, 0, 50, 20},   // 40 + 10 + 50 + 10 + 30 = 140: the third fits exactly
      {110, 0, 30, 26}, {0, 30, 100, 20},  // the line as tall as its tallest
      {0, 54, 300, 40},                    // wider than the width: a line of its own
      {0, 98, 20, 20}};
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(FlowHeight(boxes), 118);
  EXPECT_TRUE(Flow({}, 100, gap).empty());
  EXPECT_EQ(FlowHeight({}), 0);
}

// Over generated items and widths: in reading order, none overlapping, each inside the width
// unless it is wider alone on its line, and a line ended only where its next item would not fit.
TEST(Flow, ItemsStayInOrderInsideTheWidthAndWrapOnlyWhenTheyMust) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(1, 160), tall(10, 40), gapOf(0, 12);
  for (int round = 0; round < 300; ++round) {
    std::vector<Size> items(static_cast<std::size_t>(round % 13));
    for (Size& item : items) item = {length(random), tall(random)};
    const Size gap{gapOf(random), gapOf(random)};
    const int width = std::uniform_int_distribution<int>(20, 400)(random);
    const std::vector<Box> boxes = Flow(items, width, gap);
    ASSERT_EQ(boxes.size(), items.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& box = boxes[i];
      ASSERT_EQ(box.width, items[i].width);
      ASSERT_EQ(box.height, items[i].height);
      ASSERT_GE(box.left, 0);
      if (box.width <= width)
        ASSERT_LE(box.Right(), width) << round << " " << i;
      else
        ASSERT_EQ(box.left, 0) << round << " " << i;  // alone on its line
      if (i == 0) continue;
      const Box& before = boxes[i - 1];
      if (box.top == before.top) {
        ASSERT_EQ(box.left, before.Right() + gap.width) << round << " " << i;
      } else {
        ASSERT_EQ(box.left, 0);
        ASSERT_GT(before.Right() + gap.width + box.width, width) << round << " " << i;
        for (std::size_t j = 0; j < i; ++j)
          ASSERT_GE(box.top, boxes[j].Bottom() + gap.height) << round << " " << i;
      }
    }
    ASSERT_GE(FlowHeight(boxes), boxes.empty() ? 0 : boxes.back().Bottom());
  }
}

}  // namespace
}  // namespace edit::layout
