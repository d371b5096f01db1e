#include "edit/Layout.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "app/Calendar.h"

namespace edit::layout {

Item& Item::Add(Item&& child) & {
  children.push_back(std::move(child));
  return *this;
}

Item&& Item::Add(Item&& child) && {
  children.push_back(std::move(child));
  return std::move(*this);
}

Item Leaf(int id, Size least) {
  Item item;
  item.id = id;
  item.least = least;
  return item;
}

Item Wrapped(int id, int leastWidth, std::wstring text, const TextHeight& wraps) {
  Item item = Leaf(id, {leastWidth, 0});
  item.text = std::move(text);
  item.wraps = &wraps;
  item.alignX = Align::Fill;
  return item;
}

namespace {

Item GridOf(Item::Kind kind, int columns, Size gap) {
  Item grid;
  grid.kind = kind;
  grid.columns = std::max(columns, 1);
  grid.gap = gap;
  return grid;
}

}  // namespace

Item Row(int gap) {
  return GridOf(Item::Kind::Row, 1, {gap, 0});
}

Item Column(int gap) {
  return GridOf(Item::Kind::Column, 1, {0, gap});
}

Item Grid(int columns, Size gap) {
  return GridOf(Item::Kind::Grid, columns, gap);
}

namespace {

bool IsGrid(const Item& item) {
  return item.kind != Item::Kind::Leaf;
}
bool FillsAcross(const Item& item) {
  return IsGrid(item) || item.growX > 0 || item.alignX == Align::Fill;
}
bool FillsDown(const Item& item) {
  return IsGrid(item) || item.growY > 0 || item.alignY == Align::Fill;
}

// The width an item takes in a cell `slot` wide: all of it, or its least.
int WidthIn(const Item& item, int slot) {
  return FillsAcross(item) ? slot : std::min(slot, LeastWidth(item));
}

// A row has a column for each child.
std::size_t Columns(const Item& grid) {
  if (grid.kind == Item::Kind::Row) return std::max<std::size_t>(grid.children.size(), 1);
  return static_cast<std::size_t>(grid.columns);
}
std::size_t Rows(const Item& grid) {
  return (grid.children.size() + Columns(grid) - 1) / Columns(grid);
}

// `least` with `total - sum(least)` more shared by `weights`; the last that grows takes what the
// division leaves, so that the parts add up to `total`. With no room to share, or none that
// grows, each part is its least.
std::vector<int> Share(std::vector<int> least, const std::vector<int>& weights, int total) {
  const int extra = total - std::accumulate(least.begin(), least.end(), 0);
  const int weight = std::accumulate(weights.begin(), weights.end(), 0);
  if (extra <= 0 || weight <= 0) return least;
  int given = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < least.size(); ++i) {
    if (weights[i] <= 0) continue;
    const int part = static_cast<int>(static_cast<long long>(extra) * weights[i] /
                                      static_cast<long long>(weight));
    least[i] += part;
    given += part;
    last = i;
  }
  least[last] += extra - given;
  return least;
}

int Gaps(std::size_t count, int gap) {
  return count > 1 ? static_cast<int>(count - 1) * gap : 0;
}

// A grid's columns, each as wide as its widest child, and how much each grows.
struct ColumnWidths {
  std::vector<int> least;
  std::vector<int> weights;
};

ColumnWidths ColumnsOf(const Item& grid) {
  ColumnWidths columns{std::vector<int>(Columns(grid), 0), std::vector<int>(Columns(grid), 0)};
  for (std::size_t i = 0; i < grid.children.size(); ++i) {
    const std::size_t column = i % Columns(grid);
    columns.least[column] = std::max(columns.least[column], LeastWidth(grid.children[i]));
    columns.weights[column] = std::max(columns.weights[column], grid.children[i].growX);
  }
  return columns;
}

// The columns' widths when the grid is `width` wide.
std::vector<int> WidthsAt(const Item& grid, int width) {
  const ColumnWidths columns = ColumnsOf(grid);
  const int inner =
      width - grid.padding.left - grid.padding.right - Gaps(columns.least.size(), grid.gap.width);
  return Share(columns.least, columns.weights, inner);
}

// Each row's least height, as tall as its tallest child at its column's width.
std::vector<int> RowHeights(const Item& grid, const std::vector<int>& widths) {
  std::vector<int> heights(Rows(grid), 0);
  for (std::size_t i = 0; i < grid.children.size(); ++i) {
    const Item& child = grid.children[i];
    const int width = WidthIn(child, widths[i % Columns(grid)]);
    int& row = heights[i / Columns(grid)];
    row = std::max(row, LeastHeight(child, width));
  }
  return heights;
}

void PlaceInto(const Item& item, const Box& box, std::vector<Placed>& placed);

void PlaceGrid(const Item& grid, const Box& box, std::vector<Placed>& placed) {
  const std::vector<int> widths = WidthsAt(grid, box.width);
  std::vector<int> weights(Rows(grid), 0);
  for (std::size_t i = 0; i < grid.children.size(); ++i) {
    int& weight = weights[i / Columns(grid)];
    weight = std::max(weight, grid.children[i].growY);
  }
  const int inner =
      box.height - grid.padding.top - grid.padding.bottom - Gaps(weights.size(), grid.gap.height);
  const std::vector<int> heights = Share(RowHeights(grid, widths), weights, inner);
  int y = box.top + grid.padding.top;
  for (std::size_t row = 0; row < heights.size(); ++row) {
    int x = box.left + grid.padding.left;
    for (std::size_t column = 0; column < widths.size(); ++column) {
      const std::size_t index = row * widths.size() + column;
      if (index >= grid.children.size()) break;
      const Item& child = grid.children[index];
      Box cell{x, y, WidthIn(child, widths[column]), heights[row]};
      if (!FillsDown(child)) cell.height = std::min(heights[row], LeastHeight(child, cell.width));
      if (child.alignX == Align::Centre) cell.left += (widths[column] - cell.width) / 2;
      if (child.alignY == Align::Centre) cell.top += (heights[row] - cell.height) / 2;
      PlaceInto(child, cell, placed);
      x += widths[column] + grid.gap.width;
    }
    y += heights[row] + grid.gap.height;
  }
}

void PlaceInto(const Item& item, const Box& box, std::vector<Placed>& placed) {
  if (item.id != 0) placed.push_back({item.id, box});
  if (IsGrid(item)) PlaceGrid(item, box, placed);
}

}  // namespace

int LeastWidth(const Item& item) {
  if (!IsGrid(item)) return item.least.width;
  const std::vector<int> least = ColumnsOf(item).least;
  return std::accumulate(least.begin(), least.end(), 0) + Gaps(least.size(), item.gap.width) +
         item.padding.left + item.padding.right;
}

int LeastHeight(const Item& item, int width) {
  if (!IsGrid(item))
    return item.wraps ? std::max(item.least.height, item.wraps->At(item.text, width))
                      : item.least.height;
  const std::vector<int> rows = RowHeights(item, WidthsAt(item, width));
  return std::accumulate(rows.begin(), rows.end(), 0) + Gaps(rows.size(), item.gap.height) +
         item.padding.top + item.padding.bottom;
}

std::vector<Placed> Place(const Item& item, const Box& box) {
  std::vector<Placed> placed;
  PlaceInto(item, box, placed);
  return placed;
}

YearGrid YearGrid::Widened(int width, int leastCell) const {
  YearGrid widened = *this;
  widened.cellWidth = std::max(leastCell, (width - monthColumn) / app::kLongestMonth - gap);
  return widened;
}

Size YearGrid::Whole() const {
  return {monthColumn + app::kLongestMonth * (cellWidth + gap),
          dayRow + app::kMonths * (cellHeight + gap)};
}

Box YearGrid::Cell(int month, int day) const {
  return {monthColumn + day * (cellWidth + gap), dayRow + month * (cellHeight + gap), cellWidth,
          cellHeight};
}

std::optional<YearGrid::Day> YearGrid::Hit(int x, int y) const {
  if (x < monthColumn || y < dayRow || cellWidth + gap <= 0 || cellHeight + gap <= 0)
    return std::nullopt;
  const Day hit{(y - dayRow) / (cellHeight + gap), (x - monthColumn) / (cellWidth + gap)};
  if (hit.month >= app::kMonths || hit.day >= app::kLongestMonth) return std::nullopt;
  return hit;
}

std::wstring ShownText(std::wstring_view label) {
  std::wstring shown;
  shown.reserve(label.size());
  for (std::size_t i = 0; i < label.size(); ++i) {
    // "&x" shows x underlined; "&&" shows one '&'.
    if (label[i] == L'&' && i + 1 < label.size()) ++i;
    shown += label[i];
  }
  return shown;
}

std::vector<Box> Flow(const std::vector<Size>& items, int width, Size gap) {
  std::vector<Box> boxes;
  boxes.reserve(items.size());
  std::size_t lineStart = 0;
  int x = 0, top = 0, lineHeight = 0;
  for (const Size& item : items) {
    if (boxes.size() > lineStart && x + item.width > width) {
      top += lineHeight + gap.height;
      x = 0;
      lineHeight = 0;
      lineStart = boxes.size();
    }
    boxes.push_back({x, top, item.width, item.height});
    x += item.width + gap.width;
    lineHeight = std::max(lineHeight, item.height);
  }
  return boxes;
}

int FlowHeight(const std::vector<Box>& boxes) {
  int bottom = 0;
  for (const Box& box : boxes) bottom = std::max(bottom, box.Bottom());
  return bottom;
}

}  // namespace edit::layout
