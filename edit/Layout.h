// A window's controls laid out as a small tree of grids, by arithmetic alone (as SumatraPDF lays
// out its dialogs): each leaf is a control with the least size its text needs in the window's
// font, measured by the caller (edit/Layout_win.h), and a grid places its children in columns and
// rows, each column as wide as its widest child and each row as tall as its tallest, the room
// beyond the least shared among those that grow. No coordinate is written by hand, so a longer
// label (Japanese, or at another DPI) makes room for itself instead of being cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace edit::layout {

struct Size {
  int width = 0;
  int height = 0;
};

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Box&) const = default;
};

struct Edges {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where an item stands in its cell when it does not fill it: at the start (left or top), in the
// middle, or filling it.
enum class Align { Start, Centre, Fill };

// What measures text that wraps: its height when it is `width` wide. An item holds it by pointer,
// so whoever builds a tree keeps it alive for as long as the tree is used.
class TextHeight {
 public:
  virtual int At(const std::wstring& text, int width) const = 0;

 protected:
  ~TextHeight() = default;
};

// A leaf (a control) or a grid of items. An item that grows, and every grid, fills its cell.
struct Item {
  enum class Kind { Leaf, Row, Column, Grid };
  Kind kind = Kind::Leaf;
  int id = 0;  // what Place reports: a control's id; 0 for an item placed for its children only
  Size least;  // a leaf's least size
  // Text that wraps, and what measures it: the leaf is as tall as the text at its width, never
  // less than least.height. None for a control whose height does not depend on its width.
  std::wstring text;
  const TextHeight* wraps = nullptr;
  // Its share of the room its grid has beyond the least, across and down (0 takes none).
  int growX = 0;
  int growY = 0;
  Align alignX = Align::Start;
  Align alignY = Align::Start;
  // A grid's children: a row's side by side, a column's one above the other, a grid's in
  // `columns` columns row by row; `gap` apart, inside `padding`.
  int columns = 0;
  Size gap;
  Edges padding;
  std::vector<Item> children;

  // Adds a child at the end of a grid, for a tree built in place: Row(4).Add(a).Add(b).
  Item& Add(Item&& child) &;
  Item&& Add(Item&& child) &&;
};

// A control of at least `least`.
Item Leaf(int id, Size least);
// Text that wraps: at least `leastWidth` wide, as tall as `wraps` measures it at its width.
Item Wrapped(int id, int leastWidth, std::wstring text, const TextHeight& wraps);
// A grid whose children stand side by side, or one above the other, `gap` apart; or in
// `columns` columns.
Item Row(int gap);
Item Column(int gap);
Item Grid(int columns, Size gap);

// The item's least width, and its least height when it is `width` wide (text that wraps needs
// more lines when narrower).
int LeastWidth(const Item& item);
int LeastHeight(const Item& item, int width);

struct Placed {
  int id = 0;
  Box box;
  bool operator==(const Placed&) const = default;
};

// Every item with an id, placed in `box`: a grid's items in order, each grid before its
// children. In a box at least the item's least size, no two leaves overlap and all lie inside
// it; in a smaller one each item keeps its least size and the last ones reach beyond it.
std::vector<Placed> Place(const Item& item, const Box& box);

// The year's 12 months by 31 days, in pixels: a column of month names, a row of day numbers,
// then the cells, `gap` apart.
struct YearGrid {
  int monthColumn = 0;
  int dayRow = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int gap = 0;

  // The same grid `width` wide, its cells as wide as that allows and never narrower than
  // `leastCell`.
  YearGrid Widened(int width, int leastCell) const;
  Size Whole() const;
  // The cell of a day, `month` 0-11 and `day` 0-30.
  Box Cell(int month, int day) const;
  struct Day {
    int month = 0;
    int day = 0;
  };
  // The month and day under a point: the gap after a cell belongs to it; none beside the cells.
  std::optional<Day> Hit(int x, int y) const;
};

// Items of the sizes given set out as words are, left to right in lines `width` wide and `gap`
// apart: an item goes to the next line when it would reach past the width; one wider than the
// width has a line of its own. Each line as tall as its tallest item. Their boxes, in order.
std::vector<Box> Flow(const std::vector<Size>& items, int width, Size gap);
// The height of those lines: the last box's line's bottom; 0 for no item.
int FlowHeight(const std::vector<Box>& boxes);

// A label's text as it is shown: its mnemonic marks ('&' before the Alt+letter, "&&" for '&')
// removed, so that the text measured is the text drawn.
std::wstring ShownText(std::wstring_view label);

}  // namespace edit::layout
