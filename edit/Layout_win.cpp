#include "edit/Layout_win.h"

#include <algorithm>

#include "edit/WindowText_win.h"

namespace edit {

using layout::Item;

Measure::Measure(HWND window, HFONT font, HFONT bold, int dpi)
    : dc_(window), selected_(dc_.Get(), font), bold_(bold), dpi_(dpi) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_.Get(), &metrics);
  line_ = static_cast<int>(metrics.tmHeight);
}

int Measure::TextWidth(std::wstring_view label, bool bold) const {
  const std::wstring shown = layout::ShownText(label);
  SIZE size{};
  if (bold) {
    const platform::SelectedObject heavier(dc_.Get(), bold_);
    GetTextExtentPoint32W(dc_.Get(), shown.c_str(), static_cast<int>(shown.size()), &size);
  } else {
    GetTextExtentPoint32W(dc_.Get(), shown.c_str(), static_cast<int>(shown.size()), &size);
  }
  return static_cast<int>(size.cx);
}

int Measure::At(const std::wstring& text, int width) const {
  if (text.empty()) return 0;
  // As a static control of style SS_LEFT draws it.
  RECT box{0, 0, std::max(width, 1), 0};
  DrawTextW(dc_.Get(), text.c_str(), static_cast<int>(text.size()), &box,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  return static_cast<int>(box.bottom);
}

Item Measure::Label(int id, std::wstring_view text, bool bold) const {
  // Two pixels more than the text, so that a static never breaks its one line.
  Item label = layout::Leaf(id, {TextWidth(text, bold) + S(2), line_});
  label.alignY = layout::Align::Centre;
  return label;
}

Item Measure::Wrapped(int id, std::wstring text, int lines, int leastWidth) const {
  Item wrapped = layout::Wrapped(id, leastWidth, std::move(text), *this);
  wrapped.least.height = lines * line_;
  return wrapped;
}

Item Measure::Button(int id, std::wstring_view text) const {
  // At least Windows' usual 75 by 23 at 96 dots per inch, with room either side of the text.
  Item button =
      layout::Leaf(id, {std::max(S(75), TextWidth(text) + S(20)), std::max(S(23), line_ + S(8))});
  button.alignY = layout::Align::Centre;
  return button;
}

Item Measure::Check(int id, std::wstring_view text) const {
  // The box, the gap after it and the text.
  return layout::Leaf(id, {S(13) + S(6) + TextWidth(text) + S(2), std::max(S(17), line_ + S(2))});
}

Item Measure::Box(int id, int width) const {
  Item box = layout::Leaf(id, {width, line_ + S(8)});
  box.alignY = layout::Align::Centre;
  return box;
}

void PlaceControls(HWND parent, const std::vector<layout::Placed>& placed, POINT offset,
                   int listHeight) {
  HDWP batch = BeginDeferWindowPos(static_cast<int>(placed.size()));
  for (const layout::Placed& item : placed) {
    const HWND control = GetDlgItem(parent, item.id);
    if (!control) continue;
    wchar_t type[16] = L"";
    GetClassNameW(control, type, 16);
    const int height = item.box.height + (lstrcmpiW(type, L"ComboBox") == 0 ? listHeight : 0);
    const int x = item.box.left - static_cast<int>(offset.x);
    const int y = item.box.top - static_cast<int>(offset.y);
    // Drawn afresh where it lands: bits copied from its old place may hold a sibling not yet
    // moved, which would stay on the screen.
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
    // Should the batch fail, each control is moved by itself.
    if (batch) batch = DeferWindowPos(batch, control, nullptr, x, y, item.box.width, height, flags);
    if (!batch) SetWindowPos(control, nullptr, x, y, item.box.width, height, flags);
  }
  if (batch) EndDeferWindowPos(batch);
}

}  // namespace edit
