#include "edit/YearView_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Palette.h"
#include "analysis/YearModel.h"
#include "app/Calendar.h"
#include "edit/EditTexts.h"
#include "edit/EditorIds.h"
#include "edit/WindowText_win.h"
#include "edit/YearAccessible_win.h"
#include "platform/DecimalText.h"
#include "platform/Owners_win.h"
#include "words/Dates.h"

namespace edit {

namespace ids = edit_ids;

namespace {

// The year's least cells at 96 dots per inch; the cells widen with the width the year is given,
// and the month names' column and the day numbers' row are as large as their text.
constexpr int kLeastCellWidth = 26;
constexpr int kLeastCellHeight = 20;
constexpr int kCellGap = 2;

// A palette colour, 0xRRGGBB, as GDI takes it.
COLORREF ColourOf(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool HighContrast() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

using BrushOwner = platform::UniqueGdi<HBRUSH>;
using PenOwner = platform::UniqueGdi<HPEN>;

// The brushes and pens of one painting, made once for all 366 cells and deleted with it. None is
// left selected into the DC when it goes.
struct PaintTools {
  PaintTools(int thin, int thick)
      : grey(CreateSolidBrush(ColourOf(analysis::kNoSaverColour))),
        hatch(CreateHatchBrush(HS_BDIAGONAL, RGB(0x66, 0x66, 0x66))),
        red(CreatePen(PS_SOLID, thin, RGB(0xD0, 0, 0))),
        selected(CreatePen(PS_SOLID, thick, RGB(0, 0x60, 0xFF))),
        today(CreatePen(PS_SOLID, thin, RGB(0, 0, 0))) {
    // The focus mark stands out on every colour: black and white, or the system's colours in high
    // contrast.
    const bool contrast = HighContrast();
    focusOuter.Reset(
        CreatePen(PS_SOLID, thin, contrast ? GetSysColor(COLOR_HIGHLIGHT) : RGB(0, 0, 0)));
    focusInner.Reset(
        CreatePen(PS_SOLID, thin, contrast ? GetSysColor(COLOR_WINDOW) : RGB(0xFF, 0xFF, 0xFF)));
  }
  // One brush of each colour for the whole year.
  HBRUSH Brush(std::size_t saver, bool dated) {
    const analysis::PaletteColour& colour = analysis::PaletteOf(saver);
    BrushOwner& brush = brushes[(saver % analysis::kPaletteSize) * 2 + (dated ? 0 : 1)];
    if (!brush.Valid()) brush.Reset(CreateSolidBrush(ColourOf(dated ? colour.full : colour.light)));
    return brush.Get();
  }

  BrushOwner brushes[analysis::kPaletteSize * 2];
  BrushOwner grey, hatch;
  PenOwner red, selected, today, focusOuter, focusInner;
};

void Outline(HDC dc, HPEN pen, const RECT& box) {
  const platform::SelectedObject selected(dc, pen);
  Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

}  // namespace

YearView::YearView(EditorModel& model, std::size_t today) : model_(model), today_(today) {}

YearView::~YearView() {
  if (accessible_) {
    accessible_->Detach();
    accessible_->Release();
  }
}

std::wstring YearView::DayName(std::size_t day) const {
  return Wide(model_.DayName(day));
}

namespace {

// The label's text without its Alt+letter ("&Year", "年間(&Y)") and what follows it in brackets.
std::wstring LabelOf(HWND year, wchar_t* letter) {
  wchar_t text[256] = L"";
  GetWindowTextW(GetWindow(year, GW_HWNDPREV), text, 256);
  std::wstring name = text;
  if (const std::size_t mark = name.find(L"(&");
      mark != std::wstring::npos && mark + 3 < name.size()) {
    *letter = name[mark + 2];
    name.erase(mark, 4);
  } else if (const std::size_t amp = name.find(L'&');
             amp != std::wstring::npos && amp + 1 < name.size()) {
    *letter = name[amp + 1];
    name.erase(amp, 1);
  }
  if (const std::size_t more = name.find(L" ("); more != std::wstring::npos) name.resize(more);
  while (!name.empty() && (name.back() == L':' || name.back() == L' ')) name.pop_back();
  return name;
}

}  // namespace

std::wstring YearView::Name() const {
  wchar_t letter = 0;
  return LabelOf(window_, &letter);
}

std::wstring YearView::Shortcut() const {
  wchar_t letter = 0;
  LabelOf(window_, &letter);
  if (!letter) return L"";
  CharUpperBuffW(&letter, 1);
  return L"Alt+" + std::wstring(1, letter);
}

// A screen reader follows the day the keyboard is on and the days selected.
void YearView::TellReaders() const {
  const LONG child = static_cast<LONG>(model_.Focus()) + 1;
  NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, child);
  if (GetFocus() == window_) NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, child);
}

void YearView::Register(HINSTANCE instance) {
  RegisterClassOf(instance, ids::kYearClass, CS_DBLCLKS, nullptr);
}

HWND YearView::Make(HWND parent) {
  return Window::Make(ids::kYearClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {}, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kYear)));
}

void YearView::SetLook(int dpi, HFONT font, HFONT bold) {
  dpi_ = dpi;
  font_ = font;
  bold_ = bold;
  // The weekdays' letters in a corner of the cell, a size smaller than the savers' where that
  // still leaves a kanji legible (12 pixels).
  LOGFONTW smaller{};
  if (GetObjectW(font_, sizeof smaller, &smaller)) {
    if (std::abs(smaller.lfHeight) * 4 / 5 >= 12) smaller.lfHeight = smaller.lfHeight * 4 / 5;
    smaller.lfWeight = FW_NORMAL;
    small_.Reset(CreateFontIndirectW(&smaller));
  }
  const platform::WindowDc dc(window_);
  const platform::SelectedObject chosen(dc.Get(), font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.Get(), &metrics);
  int widest = 0;
  for (int month = 0; month < app::kMonths; ++month) {
    const std::wstring name = Wide(words::MonthName(model_.Lang(), month));
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), name.c_str(), static_cast<int>(name.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  const int line = static_cast<int>(metrics.tmHeight);
  grid_.monthColumn = widest + S(8);
  grid_.dayRow = std::max(S(kLeastCellHeight), line + S(4));
  grid_.cellHeight = std::max(S(kLeastCellHeight), line + S(4));
  grid_.gap = S(kCellGap);
  RECT client{};
  if (window_) GetClientRect(window_, &client);
  grid_ = grid_.Widened(client.right, S(kLeastCellWidth));
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

layout::Size YearView::Least() const {
  return grid_.Widened(0, S(kLeastCellWidth)).Whole();
}

RECT YearView::CellRect(std::size_t day) const {
  const platform::LocalDate date = app::DateOfDay(day);
  const layout::Box cell = grid_.Cell(date.month - 1, date.day - 1);
  return {cell.left, cell.top, cell.Right(), cell.Bottom()};
}

std::optional<std::size_t> YearView::Hit(LPARAM at) const {
  const std::optional<layout::YearGrid::Day> hit =
      grid_.Hit(static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)));
  if (!hit) return std::nullopt;
  return app::DayOfDate({hit->month + 1, hit->day + 1});
}

// Where a day is, for whoever clicks it by messages: its cell's centre, or -1 for no such day.
LRESULT YearView::CellCentre(WPARAM monthAndDay) const {
  const int day = LOWORD(monthAndDay);
  const int month = HIWORD(monthAndDay);
  if (month >= app::kMonths || !app::DayOfDate({month + 1, day + 1})) return -1;
  const layout::Box cell = grid_.Cell(month, day);
  return MAKELRESULT(cell.left + cell.width / 2, cell.top + cell.height / 2);
}

void YearView::Tell(int code) const {
  SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(ids::kYear, code),
               reinterpret_cast<LPARAM>(window_));
}

void YearView::Opened() {
  opened_ = true;
  MakeTips();
  Changed();
}

// One tool over the whole year, its text the day under the mouse (asked for when it is shown):
// a tool for each of the 366 cells would cost as many messages at every start and resize.
void YearView::MakeTips() {
  if (tips_) return;
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr),
                          nullptr);
  if (!tips_) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(window_);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // Lines break where the text breaks them.
  SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, S(480));
}

// The mouse over another day (or none): the tip shown is taken down, to be asked for anew.
void YearView::Hover(LPARAM at) {
  const std::optional<std::size_t> day = Hit(at);
  if (day == tipDay_) return;
  tipDay_ = day;
  if (tips_) SendMessageW(tips_, TTM_POP, 0, 0);
}

void YearView::OnTip(NMHDR& header) {
  if (header.hwndFrom != tips_ || header.code != TTN_GETDISPINFOW) return;
  auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
  // Between the cells there is no day, and an empty text shows no tip.
  tip_ = tipDay_ ? Wide(model_.DayTip(*tipDay_)) : std::wstring();
  info.lpszText = tip_.data();
}

void YearView::Changed() {
  InvalidateRect(window_, nullptr, FALSE);
}

void YearView::Selected() {
  Changed();
  Tell(ids::kYearSelected);
  TellReaders();
}

void YearView::PaintHeadings(HDC dc) const {
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  for (int d = 0; d < app::kLongestMonth; ++d) {
    const layout::Box cell = grid_.Cell(0, d);
    RECT number{cell.left, 0, cell.Right(), grid_.dayRow};
    const std::wstring text = Wide(platform::DecimalText(static_cast<std::uint32_t>(d + 1)));
    DrawTextW(dc, text.c_str(), -1, &number, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  for (int m = 0; m < app::kMonths; ++m) {
    const layout::Box cell = grid_.Cell(m, 0);
    RECT label{0, cell.top, grid_.monthColumn - S(4), cell.Bottom()};
    DrawTextW(dc, Wide(words::MonthName(model_.Lang(), m)).c_str(), -1, &label,
              DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
}

namespace {

// One day's cell: its file's colour and letter, hatched when the saver is off, a dot at the lower
// left for the logon screen, a corner at the upper left for a wait other than the file's usual
// one, its weekday's letter at the lower right (white on black on a weekend), marked when its
// entry is unusable, outlined when it is today or selected.
struct CellLook {
  DayCell info;
  const std::wstring* weekday = nullptr;  // none for a day this year lacks
  HFONT small = nullptr;
  bool noDay = false;
  bool today = false;
  bool selected = false;
  bool focused = false;
};

void PaintCell(HDC dc, const RECT& cell, const CellLook& look, PaintTools& tools, int markHeight,
               int dpi) {
  auto S = [dpi](int value) { return MulDiv(value, dpi, 96); };
  if (look.info.saver == analysis::YearSavers::kNoSaver || look.noDay) {
    FillRect(dc, &cell, tools.grey.Get());
  } else {
    // The colour the session keeps with the saver's letter, not its place in this year's list.
    const analysis::PaletteColour& colour = analysis::PaletteOf(look.info.colour);
    FillRect(dc, &cell, tools.Brush(look.info.colour, look.info.dated));
    if (look.info.off) FillRect(dc, &cell, tools.hatch.Get());
    // The marks in black on a white edge, so that they read on every colour.
    const HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    const HGDIOBJ whitePen = GetStockObject(WHITE_PEN);
    const platform::SelectedObject brush(dc, black);
    const platform::SelectedObject pen(dc, whitePen);
    if (look.info.otherWait) {
      const int size = std::min<int>(S(9), (cell.bottom - cell.top) / 2);
      const POINT corner[] = {
          {cell.left, cell.top}, {cell.left + size, cell.top}, {cell.left, cell.top + size}};
      Polygon(dc, corner, 3);
    }
    if (look.info.secure) {
      const int size = std::max(S(6), 5);
      Ellipse(dc, cell.left + S(2), cell.bottom - S(2) - size, cell.left + S(2) + size,
              cell.bottom - S(2));
    }
    const wchar_t mark = static_cast<wchar_t>(static_cast<unsigned char>(look.info.mark));
    SetTextColor(dc, look.info.dated ? ColourOf(colour.text) : RGB(0, 0, 0));
    // Centred by the text alignment: no layout of the text for each of the 366 cells.
    ExtTextOutW(dc, (cell.left + cell.right) / 2, (cell.top + cell.bottom - markHeight) / 2, 0,
                nullptr, &mark, 1, nullptr);
  }
  if (look.weekday && look.small) {
    const platform::SelectedObject font(dc, look.small);
    SIZE size{};
    GetTextExtentPoint32W(dc, look.weekday->c_str(), static_cast<int>(look.weekday->size()), &size);
    RECT tab{cell.right - size.cx - S(3), cell.bottom - size.cy, cell.right, cell.bottom};
    if (look.info.weekend) FillRect(dc, &tab, GetSysColorBrush(COLOR_WINDOWTEXT));
    const bool light = look.info.saver != analysis::YearSavers::kNoSaver && look.info.dated;
    SetTextColor(dc, look.info.weekend ? GetSysColor(COLOR_WINDOW)
                     : light           ? ColourOf(analysis::PaletteOf(look.info.colour).text)
                                       : RGB(0x33, 0x33, 0x33));
    ExtTextOutW(dc, (tab.left + tab.right) / 2, tab.top, 0, nullptr, look.weekday->c_str(),
                static_cast<UINT>(look.weekday->size()), nullptr);
  }
  if (look.info.unusable) {
    Outline(dc, tools.red.Get(), {cell.left + S(1), cell.top + S(1), cell.right, cell.bottom});
    RECT corner{cell.right - S(9), cell.top, cell.right, cell.top + S(12)};
    FillRect(dc, &corner, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, RGB(0xD0, 0, 0));
    ExtTextOutW(dc, (corner.left + corner.right) / 2, corner.top - S(2), 0, nullptr, L"!", 1,
                nullptr);
  }
  if (look.today)
    Outline(dc, tools.today.Get(),
            {cell.left - S(2), cell.top - S(2), cell.right + S(2), cell.bottom + S(2)});
  if (look.selected)
    Outline(dc, tools.selected.Get(), {cell.left + S(1), cell.top + S(1), cell.right, cell.bottom});
  if (look.focused) {
    // A mark one can see on any colour: a dark ring with a light ring inside it.
    Outline(dc, tools.focusOuter.Get(),
            {cell.left + S(3), cell.top + S(3), cell.right - S(3), cell.bottom - S(3)});
    Outline(dc, tools.focusInner.Get(),
            {cell.left + S(5), cell.top + S(5), cell.right - S(5), cell.bottom - S(5)});
  }
}

}  // namespace

void YearView::Paint(HDC dc) const {
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  if (!opened_) return;
  SetBkMode(dc, TRANSPARENT);
  {
    const platform::SelectedObject font(dc, font_);
    PaintHeadings(dc);
  }
  // Every text in the cells is bold: one font for all 366 of them.
  const platform::SelectedObject bold(dc, bold_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const UINT alignment = SetTextAlign(dc, TA_CENTER | TA_TOP);
  const platform::SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
  PaintTools tools(S(2), S(3));
  const analysis::YearModel& year = model_.Year();
  const bool focused = GetFocus() == window_;  // asked once: each asking is a call to the system
  std::vector<std::wstring> weekdays;
  for (const std::string& mark : model_.WeekdayMarks()) weekdays.push_back(Wide(mark));
  for (std::size_t day = 0; day < app::kYearDays; ++day) {
    CellLook look;
    look.info = model_.Cell(day);
    if (look.info.weekday >= 0 && static_cast<std::size_t>(look.info.weekday) < weekdays.size())
      look.weekday = &weekdays[static_cast<std::size_t>(look.info.weekday)];
    look.small = small_.Get();
    look.noDay = year.day[day] == analysis::YearModel::kNoDay;
    look.today = day == model_.Today();
    look.selected = model_.Selected(day);
    look.focused = focused && day == model_.Focus();
    PaintCell(dc, CellRect(day), look, tools, static_cast<int>(metrics.tmHeight), dpi_);
  }
  SetTextAlign(dc, alignment);
}

void YearView::OnPaint() {
  {
    const platform::PaintScope paint(window_);
    RECT client;
    GetClientRect(window_, &client);
    // Drawn off the screen and copied at once, so the year does not flicker. The bitmap is put
    // out of the memory DC before either goes, whatever the painting meets.
    const platform::UniqueMemoryDc memory(CreateCompatibleDC(paint.Dc()));
    const platform::UniqueGdi<HBITMAP> bitmap(
        CreateCompatibleBitmap(paint.Dc(), client.right, client.bottom));
    const platform::SelectedObject drawn(memory.Get(), bitmap.Get());
    Paint(memory.Get());
    BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
  }
  if (opened_ && !painted_) {
    painted_ = true;
    Tell(ids::kYearPainted);
  }
}

void YearView::OnButtonDown(WPARAM keys, LPARAM at) {
  SetFocus(window_);
  const std::optional<std::size_t> day = Hit(at);
  if (!day) return;
  if (keys & MK_SHIFT)
    model_.SelectTo(*day);
  else if (keys & MK_CONTROL)
    model_.Toggle(*day);
  else
    model_.Select(*day);
  dragging_ = !(keys & MK_CONTROL);
  SetCapture(window_);
  Selected();
}

void YearView::OnMouseMove(WPARAM keys, LPARAM at) {
  Hover(at);
  if (!dragging_ || !(keys & MK_LBUTTON)) return;
  const std::optional<std::size_t> day = Hit(at);
  const std::vector<std::size_t>& selection = model_.Selection();
  if (day &&
      !(selection.size() > 1 && *day == selection.back() && model_.Anchor() == selection.front())) {
    model_.SelectTo(*day);
    Selected();
  }
}

void YearView::Command(int id) const {
  SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// A right click on a day outside the selection selects it, as Explorer does, so that the menu is
// about the day clicked; on a selected day the selection stays.
void YearView::OnRightButtonDown(LPARAM at) {
  SetFocus(window_);
  const std::optional<std::size_t> day = Hit(at);
  if (!day || model_.Selected(*day)) return;
  model_.Select(*day);
  Selected();
}

// Copy, Paste (grey while nothing is copied) and back to the default, each with its key. At the
// mouse, or, from the keyboard (`at` -1), under the anchor day.
void YearView::ShowMenu(LPARAM at) {
  POINT where{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (at == -1) {
    const RECT cell = CellRect(model_.Anchor());
    where = {(cell.left + cell.right) / 2, cell.bottom};
    ClientToScreen(window_, &where);
  }
  const platform::UniqueMenu menu(CreatePopupMenu());
  if (!menu.Valid()) return;
  AppendMenuW(menu.Get(), MF_STRING, ids::kCopy,
              (SayWide(model_.Lang(), EditText::EditCopy) + L"\tCtrl+C").c_str());
  AppendMenuW(menu.Get(), MF_STRING | (model_.CanPaste() ? 0u : MF_GRAYED), ids::kPaste,
              (SayWide(model_.Lang(), EditText::EditPaste) + L"\tCtrl+V").c_str());
  AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu.Get(), MF_STRING, ids::kRemove,
              (SayWide(model_.Lang(), EditText::EditRemove) + L"\tDel").c_str());
  const int chosen =
      static_cast<int>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                      where.x, where.y, 0, window_, nullptr));
  if (chosen != 0) Command(chosen);
}

bool YearView::OnKey(WPARAM key) {
  using Key = EditorModel::Key;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  if (ctrl && (key == 'C' || key == 'V')) {
    Command(key == 'C' ? ids::kCopy : ids::kPaste);
    return true;
  }
  switch (key) {
    case VK_LEFT:
      model_.Press(Key::Left, shift);
      break;
    case VK_RIGHT:
      model_.Press(Key::Right, shift);
      break;
    case VK_UP:
      model_.Press(Key::Up, shift);
      break;
    case VK_DOWN:
      model_.Press(Key::Down, shift);
      break;
    case VK_PRIOR:
      model_.Press(Key::PageUp, shift);
      break;
    case VK_NEXT:
      model_.Press(Key::PageDown, shift);
      break;
    case VK_HOME:
      model_.Press(ctrl ? Key::YearStart : Key::Home, shift);
      break;
    case VK_END:
      model_.Press(ctrl ? Key::YearEnd : Key::End, shift);
      break;
    case 'T':
      if (ctrl) return false;
      model_.Press(Key::Today, shift);
      break;
    case 'A':
      if (!ctrl) return false;
      model_.SelectAll();
      break;
    case VK_DELETE:
      Command(ids::kRemove);
      return true;
    default:
      return false;
  }
  Selected();
  return true;
}

LRESULT YearView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Before the schedule is open, the year only paints itself empty and keeps its size.
  if (!opened_ && message != WM_PAINT && message != WM_ERASEBKGND && message != WM_SIZE)
    return DefWindowProcW(window_, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      // The cells as wide as the year now is; the year is painted whole again.
      grid_ = grid_.Widened(LOWORD(lParam), S(kLeastCellWidth));
      Changed();
      return 0;
    case WM_NOTIFY:
      OnTip(*reinterpret_cast<NMHDR*>(lParam));
      return 0;
    case ids::kYearCellCentre:
      return CellCentre(wParam);
    case WM_GETDLGCODE:
      // Letters too, so that T goes to today and is never taken for a label's letter.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      Changed();
      TellReaders();
      return 0;
    case WM_KILLFOCUS:
      Changed();
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) break;
      if (!accessible_) accessible_ = new YearAccessible(this);
      if (const LRESULT answer = YearAccessible::Answer(accessible_, wParam)) return answer;
      break;
    case WM_LBUTTONDOWN:
      OnButtonDown(wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return 0;
    case WM_LBUTTONUP:
      dragging_ = false;
      ReleaseCapture();
      return 0;
    case WM_KEYDOWN:
      if (OnKey(wParam)) return 0;
      break;
    case WM_RBUTTONDOWN:
      OnRightButtonDown(lParam);
      return 0;
    case WM_CONTEXTMENU:
      ShowMenu(lParam);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace edit
