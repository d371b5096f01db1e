// The Windows part of SaverPlanEdit's layout (edit/Layout.h): the leaves measured from their text
// in the window's font at its DPI, and the controls moved where the tree places them, all at once.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "edit/Layout.h"
#include "platform/Owners_win.h"

namespace edit {

// Measures text in `font` (or `bold`) at `dpi`, on a DC of `window`. Wrapped text is measured
// through this object whenever its height is asked, so a tree is used only while it lives.
class Measure final : public layout::TextHeight {
 public:
  Measure(HWND window, HFONT font, HFONT bold, int dpi);
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  // A size at 96 dots per inch, at the DPI.
  int S(int value96) const { return MulDiv(value96, dpi_, 96); }
  // The height of a line of text.
  int Line() const { return line_; }
  // The width of a label's text as it is drawn (without its mnemonic marks).
  int TextWidth(std::wstring_view label, bool bold = false) const;
  // The height of `text` wrapped to `width`, as a static control draws it.
  int At(const std::wstring& text, int width) const override;

  // Leaves for the kinds of controls, each its least size: a label on one line (in the middle of
  // its row), text that wraps (at least `lines` lines), a push button, a check box, and a box of
  // one line (an edit or a combo box's selection) `width` wide.
  layout::Item Label(int id, std::wstring_view text, bool bold = false) const;
  layout::Item Wrapped(int id, std::wstring text, int lines, int leastWidth) const;
  layout::Item Button(int id, std::wstring_view text) const;
  layout::Item Check(int id, std::wstring_view text) const;
  layout::Item Box(int id, int width) const;

 private:
  platform::WindowDc dc_;
  platform::SelectedObject selected_;
  HFONT bold_;
  int dpi_;
  int line_ = 0;
};

// Moves the child controls of `parent` by their ids where `placed` says, shifted by `offset` (the
// part scrolled away), in one batch; an id that names no control (a frame the window draws) is
// left out. A combo box is given the height of its list too.
void PlaceControls(HWND parent, const std::vector<layout::Placed>& placed, POINT offset,
                   int listHeight);

}  // namespace edit
