#include "edit/LegendView_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "analysis/Palette.h"
#include "edit/EditorIds.h"
#include "edit/WindowText_win.h"
#include "platform/Owners_win.h"

namespace edit {

namespace ids = edit_ids;

namespace {

COLORREF ColourOf(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

constexpr UINT kTextFlags = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

}  // namespace

void LegendView::Register(HINSTANCE instance) {
  RegisterClassOf(instance, ids::kLegendClass, 0, nullptr);
}

HWND LegendView::Make(HWND parent, int id) {
  return Window::Make(ids::kLegendClass, L"", WS_CHILD | WS_VISIBLE, {}, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void LegendView::Show(const std::wstring& heading, std::vector<LegendEntry> items,
                      const std::wstring& whole) {
  heading_ = heading;
  items_ = std::move(items);
  labels_.clear();
  for (const LegendEntry& item : items_) labels_.push_back(Wide(item.label));
  SetWindowTextW(window_, whole.c_str());
  Measure();
  PlaceTips();
  InvalidateRect(window_, nullptr, TRUE);
}

// The texts' widths on one line in the font, measured once for every width asked.
void LegendView::Measure() {
  textWidths_.clear();
  if (!window_) return;
  const platform::WindowDc dc(window_);
  const platform::SelectedObject chosen(dc.Get(), font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.Get(), &metrics);
  line_ = static_cast<int>(metrics.tmHeight);
  const auto width = [&](const std::wstring& text) {
    RECT box{0, 0, 0, 0};
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return static_cast<int>(box.right);
  };
  textWidths_.push_back(width(heading_));
  for (const std::wstring& label : labels_) textWidths_.push_back(width(label));
}

// The heading, then each item as its swatch, a gap and its label; an item too wide for a line
// wraps its label beside its swatch.
std::vector<layout::Box> LegendView::Boxes(int width) const {
  std::vector<layout::Size> sizes;
  if (textWidths_.empty()) return {};
  width = std::max(width, 1);
  const platform::WindowDc dc(window_);
  const platform::SelectedObject chosen(dc.Get(), font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  const auto wrapped = [&](const std::wstring& text, int room) {
    RECT box{0, 0, std::max(room, 1), 0};
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | kTextFlags);
    return std::max(static_cast<int>(box.bottom), line_);
  };
  const int heading = textWidths_[0];
  sizes.push_back(heading <= width ? layout::Size{heading, line_}
                                   : layout::Size{width, wrapped(heading_, width)});
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const int beside = Swatch() + Gap();
    const int whole = beside + textWidths_[i + 1];
    sizes.push_back(whole <= width ? layout::Size{whole, line_}
                                   : layout::Size{width, wrapped(labels_[i], width - beside)});
  }
  return layout::Flow(sizes, width, {line_, std::max(line_ / 4, 1)});
}

int LegendView::At(const std::wstring&, int width) const {
  return layout::FlowHeight(Boxes(width));
}

int LegendView::Width() const {
  RECT client{};
  GetClientRect(window_, &client);
  return client.right;
}

void LegendView::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const std::vector<layout::Box> boxes = Boxes(client.right);
  if (boxes.empty()) return;
  const platform::SelectedObject chosen(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  RECT heading{boxes[0].left, boxes[0].top, boxes[0].Right(), boxes[0].Bottom()};
  DrawTextW(dc, heading_.c_str(), static_cast<int>(heading_.size()), &heading, kTextFlags);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const layout::Box& box = boxes[i + 1];
    const LegendEntry& item = items_[i];
    // Its letter in its colour, as its days show it: light for the default's saver.
    const analysis::PaletteColour& colour = analysis::PaletteOf(item.colour);
    RECT swatch{box.left, box.top, box.left + Swatch(), box.top + Swatch()};
    const platform::UniqueGdi<HBRUSH> fill(
        CreateSolidBrush(ColourOf(item.byDefault ? colour.light : colour.full)));
    FillRect(dc, &swatch, fill.Get());
    FrameRect(dc, &swatch, GetSysColorBrush(COLOR_BTNSHADOW));
    const wchar_t mark = static_cast<wchar_t>(static_cast<unsigned char>(item.mark));
    SetTextColor(dc, item.byDefault ? RGB(0, 0, 0) : ColourOf(colour.text));
    DrawTextW(dc, &mark, 1, &swatch, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT label{box.left + Swatch() + Gap(), box.top, box.Right(), box.Bottom()};
    DrawTextW(dc, labels_[i].c_str(), static_cast<int>(labels_[i].size()), &label, kTextFlags);
  }
}

// One tool for each item's box, its text asked for when it is shown.
void LegendView::PlaceTips() {
  if (!window_) return;
  if (!tips_) {
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (!tips_) return;
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, 40 * line_);
  }
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = window_;
  while (SendMessageW(tips_, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) {
    SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
  }
  const std::vector<layout::Box> boxes = Boxes(Width());
  for (std::size_t i = 0; i < items_.size() && i + 1 < boxes.size(); ++i) {
    const layout::Box& box = boxes[i + 1];
    tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = i;
    tool.rect = {box.left, box.top, box.Right(), box.Bottom()};
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

std::optional<std::size_t> LegendView::ItemAt(LPARAM at) const {
  const int x = static_cast<short>(LOWORD(at));
  const int y = static_cast<short>(HIWORD(at));
  const std::vector<layout::Box> boxes = Boxes(Width());
  for (std::size_t i = 1; i < boxes.size(); ++i)
    if (x >= boxes[i].left && x < boxes[i].Right() && y >= boxes[i].top && y < boxes[i].Bottom())
      return i - 1;
  return std::nullopt;
}

// Where an item is, for whoever clicks it by messages: its swatch's centre, or -1.
LRESULT LegendView::ItemCentre(WPARAM index) const {
  const std::vector<layout::Box> boxes = Boxes(Width());
  if (index + 1 >= boxes.size()) return -1;
  const layout::Box& box = boxes[index + 1];
  return MAKELRESULT(box.left + Swatch() / 2, box.top + Swatch() / 2);
}

LRESULT LegendView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      Measure();
      PlaceTips();
      if (LOWORD(lParam)) InvalidateRect(window_, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
      PlaceTips();
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      const platform::PaintScope paint(window_);
      Paint(paint.Dc());
      return 0;
    }
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lParam);
      if (header.hwndFrom != tips_ || header.code != TTN_GETDISPINFOW) break;
      auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
      tip_ = header.idFrom < items_.size() ? Wide(items_[header.idFrom].tip) : std::wstring();
      info.lpszText = tip_.data();
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        POINT at{};
        GetCursorPos(&at);
        ScreenToClient(window_, &at);
        if (ItemAt(MAKELPARAM(at.x, at.y))) {
          SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
          return TRUE;
        }
      }
      break;
    case WM_LBUTTONDOWN:
      if (const std::optional<std::size_t> item = ItemAt(lParam))
        SendMessageW(GetParent(window_), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(window_), static_cast<WORD>(*item)),
                     reinterpret_cast<LPARAM>(window_));
      return 0;
    case ids::kLegendItemCentre:
      return ItemCentre(wParam);
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace edit
