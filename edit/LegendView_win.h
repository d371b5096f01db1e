// The legend of the year in SaverPlanEdit's window: a control of its own that sets out its
// heading and one item per saver file (its letter in its colour, then its name and usual wait)
// as words are, wrapping at its width and never cut. Each item has its tooltip; a click on an
// item is told to the parent as WM_COMMAND with the legend's id and the item's index as the code,
// for it to select the days the model says the item covers. Its window text is the whole legend as
// one line, for a screen reader.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "edit/EditorModel.h"
#include "edit/Layout.h"
#include "edit/Window_win.h"

namespace edit {

class LegendView final : public Window, public layout::TextHeight {
 public:
  static void Register(HINSTANCE instance);
  HWND Make(HWND parent, int id);
  // What it shows: `heading` first, then `items`; `whole` is its text as one line.
  void Show(const std::wstring& heading, std::vector<LegendEntry> items, const std::wstring& whole);
  // The height the legend needs at `width` (the text is not asked for: the legend's own).
  int At(const std::wstring& text, int width) const override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Measure();
  // Each piece's box at `width`: the heading, then each item.
  std::vector<layout::Box> Boxes(int width) const;
  int Swatch() const { return line_; }
  int Gap() const { return (line_ + 2) / 3; }
  int Width() const;
  void Paint(HDC dc) const;
  void PlaceTips();
  std::optional<std::size_t> ItemAt(LPARAM at) const;
  LRESULT ItemCentre(WPARAM index) const;

  HFONT font_ = nullptr;
  int line_ = 16;
  std::wstring heading_;
  std::vector<LegendEntry> items_;
  std::vector<std::wstring> labels_;
  std::vector<int> textWidths_;  // the heading's, then each item's label's, on one line
  HWND tips_ = nullptr;
  std::wstring tip_;
};

}  // namespace edit
