// A window's controls laid out as a small tree of grids, by arithmetic alone (as SumatraPDF lays
// out its dialogs): each leaf is a control with the least size its text needs in the window's
// font, measured by the caller (edit/Layout_win.h), and a grid places its children in columns and
// rows, each column as wide as its widest child and each row as tall as its tallest, the room
// beyond the least shared among those that grow. No coordinate is written by hand, so a longer
// label (Japanese, or at another DPI) makes room for itself instead of being cut.
#pragma once

#include <functional>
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

// A leaf (no columns) or a grid. An item that grows, and every grid, fills its cell.
struct Item {
  int id = 0;  // what Place reports: a control's id; 0 for an item placed for its children only
  Size least;  // a leaf's least size
  // For text that wraps: its height at a width, never less than least.height. Empty for a
  // control whose height does not depend on its width.
  std::function<int(int width)> heightAt;
  // Its share of the room its grid has beyond the least, across and down (0 takes none).
  int growX = 0;
  int growY = 0;
  Align alignX = Align::Start;
  Align alignY = Align::Start;
  // A grid: `children` fill `columns` columns, row by row, `gap` apart, inside `padding`.
  int columns = 0;
  Size gap;
  Edges padding;
  std::vector<Item> children;
};

// A control of at least `least`.
Item Leaf(int id, Size least);
// Text that wraps: at least `leastWidth` wide, as tall as `heightAt` says at its width.
Item Wrapped(int id, int leastWidth, std::function<int(int width)> heightAt);
// Children side by side, or one above the other, `gap` apart.
Item Row(std::vector<Item> children, int gap);
Item Column(std::vector<Item> children, int gap);
// Children in `columns` columns, row by row.
Item Grid(int columns, std::vector<Item> children, Size gap);

// The item's least width, and its least height when it is `width` wide (text that wraps needs
// more lines when narrower).
int LeastWidth(const Item& item);
int LeastHeight(const Item& item, int width);

struct Placed {
  int id = 0;
  Box box;
};

// Every item with an id, placed in `box`: a grid's items in order, each grid before its
// children. In a box at least the item's least size, no two leaves overlap and all lie inside
// it; in a smaller one each item keeps its least size and the last ones reach beyond it.
std::vector<Placed> Place(const Item& item, const Box& box);

// A label's text as it is shown: its mnemonic marks ('&' before the Alt+letter, "&&" for '&')
// removed, so that the text measured is the text drawn.
std::wstring ShownText(std::wstring_view label);

}  // namespace edit::layout
