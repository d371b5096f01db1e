// SaverPlanEdit's main window: its controls made and laid out for its size and DPI, and scrolled
// when the screen is smaller than the layout's least size.
#include <windows.h>
//
#include <commctrl.h>

#include <algorithm>

#include "edit/EditorFrame_win.h"
#include "edit/EditorIds.h"
#include "edit/WindowText_win.h"

namespace edit {

namespace ids = edit_ids;

namespace {

// The layout at 96 dots per inch: the year's label and the year, the legend, the two entries side
// by side, the findings (which take the height the window has beyond its least), the save row and
// the task row.
constexpr int kMargin = 8;
constexpr int kYearTop = 24;
constexpr int kLeastWidth = 976;
constexpr int kPanelWidth = 476;
constexpr int kFindingsTallest = 84;  // at the window's first size
constexpr int kFindingsLeast = 48;
constexpr int EntriesTop() {
  return kYearTop + YearView::Size96().cy + 44;
}
constexpr int FindingsTop() {
  return EntriesTop() + EntryPanel::kHeight + 6;
}
constexpr int ContentHeight(int findings) {
  return FindingsTop() + 20 + findings + 8 + 52 + 42;
}

}  // namespace

void EditorWindow::MakeFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW font = metrics.lfMessageFont;
  font.lfHeight = MulDiv(font.lfHeight, dpi_, systemDpi ? systemDpi : 96);
  // The fonts of the old DPI go once the new ones are made.
  font_.Reset(CreateFontIndirectW(&font));
  font.lfWeight = FW_BOLD;
  bold_.Reset(CreateFontIndirectW(&font));
}

// Every control after the year, in tab order, each label just before its field (an Alt+letter on
// a label moves to the next tab stop after it).
void EditorWindow::MakeControls() {
  const DWORD label = SS_LEFT | SS_NOPREFIX;
  const DWORD button = WS_TABSTOP | BS_PUSHBUTTON;
  MakeControl(window_, L"STATIC", L"", label | SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS,
              ids::kSaverLegend);
  MakeControl(window_, L"STATIC", SayWide(lang_, EditText::EditLegendDated), label, ids::kLegend);
  dayPanel_.Make(window_, lang_);
  defaultPanel_.Make(window_, lang_);
  MakeControl(window_, L"STATIC", SayWide(lang_, EditText::EditFindings), SS_LEFT,
              ids::kFindingsLabel);
  MakeControl(window_, L"LISTBOX", L"",
              WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              ids::kFindings, WS_EX_CLIENTEDGE);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditSave), button | BS_DEFPUSHBUTTON,
              ids::kSave);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditSaveApply), button, ids::kSaveApply);
  MakeControl(window_, L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
              ids::kStatus);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditRegisterTask), button,
              ids::kRegisterTask);
  MakeControl(window_, L"STATIC", L"", label, ids::kTask);
  LoadSavers();
}

// The saver lists show a saver's full path as a tooltip, asked for when it is shown.
void EditorWindow::MakeTips() {
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr),
                          nullptr);
  if (!tips_) return;
  for (const int id : {ids::kSaver, ids::kDefaultSaver}) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(window_, id));
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, S(640));
}

void EditorWindow::Place(int id, int x, int y, int width, int height) {
  const HWND control = GetDlgItem(window_, id);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // Within Layout, every control is moved at once.
  if (placing_)
    placing_ = DeferWindowPos(placing_, control, nullptr, S(x) - scroll_.x, S(y) - scroll_.y,
                              S(width), S(height), flags);
  else
    SetWindowPos(control, nullptr, S(x) - scroll_.x, S(y) - scroll_.y, S(width), S(height), flags);
}

// The content's size at 96 dots per inch: the window's client area, or the least the layout needs
// when that is smaller.
SIZE EditorWindow::ContentSize96() const {
  RECT client{};
  GetClientRect(window_, &client);
  // The scroll bars shown take room that the content has when they are gone.
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  if (style & WS_VSCROLL) client.right += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) client.bottom += GetSystemMetrics(SM_CYHSCROLL);
  const int width = MulDiv(client.right, 96, dpi_);
  const int height = MulDiv(client.bottom, 96, dpi_);
  const bool narrow = width < kLeastWidth;
  const bool low = height < ContentHeight(kFindingsLeast);
  // A scroll bar in one direction takes room in the other.
  const int barWidth = low ? MulDiv(GetSystemMetrics(SM_CXVSCROLL), 96, dpi_) : 0;
  const int barHeight = narrow ? MulDiv(GetSystemMetrics(SM_CYHSCROLL), 96, dpi_) : 0;
  return {std::max(width - barWidth, kLeastWidth),
          std::max(height - barHeight, ContentHeight(kFindingsLeast))};
}

void EditorWindow::Layout() {
  if (laying_ || !built_) return;
  laying_ = true;
  UpdateScroll();
  placing_ = BeginDeferWindowPos(48);
  const SIZE content = ContentSize96();
  const int wide = content.cx - 2 * kMargin;
  Place(ids::kYearLabel, kMargin, 5, wide, 18);
  Place(ids::kYear, kMargin, kYearTop, YearView::Size96().cx, YearView::Size96().cy);
  const int afterYear = kYearTop + YearView::Size96().cy;
  Place(ids::kSaverLegend, kMargin, afterYear + 4, wide, 18);
  Place(ids::kLegend, kMargin, afterYear + 22, wide, 18);
  // The two entries side by side, each as Windows' Screen Saver Settings dialog lays it out, in a
  // frame drawn by the window itself (a group box's inside is left unpainted under Wine).
  const int top = EntriesTop();
  const int panel = std::max(kPanelWidth, (wide - kMargin) / 2);
  const PlaceFn place = [this](int id, int x, int y, int width, int height) {
    Place(id, x, y, width, height);
  };
  dayPanel_.Place(place, kMargin, top, panel);
  defaultPanel_.Place(place, 2 * kMargin + panel, top, panel);
  for (int i = 0; i < 2; ++i) {
    const int x = kMargin + i * (panel + kMargin);
    frames_[i] = {S(x) - scroll_.x, S(top + 8) - scroll_.y, S(x + panel) - scroll_.x,
                  S(top + EntryPanel::kHeight) - scroll_.y};
  }
  const int findings = content.cy - ContentHeight(0);
  Place(ids::kFindingsLabel, kMargin, FindingsTop(), wide, 20);
  Place(ids::kFindings, kMargin, FindingsTop() + 20, wide, findings);
  const int saveRow = FindingsTop() + 20 + findings + 8;
  Place(ids::kSave, kMargin, saveRow, 110, 28);
  Place(ids::kSaveApply, 124, saveRow, 190, 28);
  Place(ids::kStatus, 322, saveRow, content.cx - 330, 48);
  Place(ids::kRegisterTask, kMargin, saveRow + 54, 306, 28);
  Place(ids::kTask, 322, saveRow + 52, content.cx - 330, 36);  // two lines, as long as a reason
  if (placing_) EndDeferWindowPos(placing_);
  placing_ = nullptr;
  dayPanel_.AttachSpin();
  defaultPanel_.AttachSpin();
  InvalidateRect(window_, nullptr, TRUE);
  laying_ = false;
}

void EditorWindow::UpdateScroll() {
  const SIZE content = ContentSize96();
  for (const int bar : {SB_HORZ, SB_VERT}) {
    RECT client{};
    GetClientRect(window_, &client);
    const int page = bar == SB_HORZ ? client.right : client.bottom;
    const int whole = S(bar == SB_HORZ ? content.cx : content.cy);
    LONG& at = bar == SB_HORZ ? scroll_.x : scroll_.y;
    at = std::max(0L, std::min<LONG>(at, whole - page));
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    whole - 1,
                    static_cast<UINT>(std::max(page, 0)),
                    static_cast<int>(at),
                    0};
    SetScrollInfo(window_, bar, &info, TRUE);
  }
}

void EditorWindow::ScrollTo(int x, int y) {
  if (x == scroll_.x && y == scroll_.y) return;
  scroll_ = {x, y};
  Layout();
}

void EditorWindow::OnScroll(int bar, int code) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window_, bar, &info);
  int at = info.nPos;
  const int line = S(20);
  const int page = static_cast<int>(info.nPage);
  switch (code) {
    case SB_LINEUP:
      at -= line;
      break;
    case SB_LINEDOWN:
      at += line;
      break;
    case SB_PAGEUP:
      at -= page;
      break;
    case SB_PAGEDOWN:
      at += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      at = info.nTrackPos;
      break;
    case SB_TOP:
      at = info.nMin;
      break;
    case SB_BOTTOM:
      at = info.nMax;
      break;
    default:
      return;
  }
  at = std::max(info.nMin, std::min(at, info.nMax - page + 1));
  if (bar == SB_HORZ)
    ScrollTo(at, scroll_.y);
  else
    ScrollTo(scroll_.x, at);
}

// The control that has the keyboard is brought into view, as a dialog's scrolling does.
void EditorWindow::Follow(HWND focus) {
  if (focus == followed_) return;
  followed_ = focus;
  if (!focus || GetParent(focus) != window_) return;
  RECT control{}, client{};
  GetWindowRect(focus, &control);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&control), 2);
  GetClientRect(window_, &client);
  int x = scroll_.x, y = scroll_.y;
  if (control.right > client.right) x += std::min(control.right - client.right, control.left);
  if (control.left < 0) x += control.left;
  if (control.bottom > client.bottom) y += std::min(control.bottom - client.bottom, control.top);
  if (control.top < 0) y += control.top;
  ScrollTo(x, y);
}

// The window's outer size for content of `content96` at its DPI.
SIZE EditorWindow::OuterSize(SIZE content96) const {
  RECT frame{0, 0, S(content96.cx), S(content96.cy)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

namespace {

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

}  // namespace

// No smaller than the layout's least size, unless the screen is: then the window scrolls.
void EditorWindow::OnMinMax(MINMAXINFO& info) const {
  const SIZE least = OuterSize({kLeastWidth, ContentHeight(kFindingsLeast)});
  const RECT work = WorkAreaOf(window_);
  info.ptMinTrackSize.x = std::min<LONG>(least.cx, work.right - work.left);
  info.ptMinTrackSize.y = std::min<LONG>(least.cy, work.bottom - work.top);
}

namespace {

void SetFonts(HWND window, HFONT font, HFONT bold) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const int heading : {ids::kDays, ids::kDefaultGroup})
    SendDlgItemMessageW(window, heading, WM_SETFONT, reinterpret_cast<WPARAM>(bold), FALSE);
}

// The DPI of the screens as a whole, which a window has until it is placed on a screen of its own.
int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND window) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiFor = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const int dpi = dpiFor ? static_cast<int>(dpiFor(window)) : 0;
  return dpi > 0 ? dpi : SystemDpi();
}

}  // namespace

void EditorWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  MakeFont();
  SetFonts(window_, font_.Get(), bold_.Get());
  year_->SetLook(dpi_, font_.Get(), bold_.Get());
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
}

// Made at its size for the screen it opens on, inside its work area: the whole layout with the
// findings at their first height, or the work area when that is smaller (the window then scrolls).
void EditorWindow::Fit() {
  const SIZE wanted = OuterSize({kLeastWidth, ContentHeight(kFindingsTallest)});
  const RECT work = WorkAreaOf(window_);
  RECT now{};
  GetWindowRect(window_, &now);
  const int width = std::min<int>(wanted.cx, work.right - work.left);
  const int height = std::min<int>(wanted.cy, work.bottom - work.top);
  const int x = std::max<int>(work.left, std::min<int>(now.left, work.right - width));
  const int y = std::max<int>(work.top, std::min<int>(now.top, work.bottom - height));
  SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool EditorWindow::Create(HINSTANCE instance, int show) {
  // Sized before it is shown, since sizing a shown window costs as much as painting the year.
  dpi_ = SystemDpi();
  window_ = CreateWindowExW(0, ids::kWindowClass, L"SaverPlanEdit", kWindowStyle, CW_USEDEFAULT,
                            CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
  if (!window_) return false;
  dpi_ = WindowDpi(window_);
  Fit();
  // The year first, shown and painted at once; the fields and lists follow it.
  MakeControl(window_, L"STATIC", SayWide(lang_, EditText::EditYear), SS_LEFT, ids::kYearLabel);
  year_->Make(window_);
  MakeFont();
  SetFonts(window_, font_.Get(), bold_.Get());
  year_->SetLook(dpi_, font_.Get(), bold_.Get());
  Place(ids::kYearLabel, kMargin, 5, kLeastWidth - 2 * kMargin, 18);
  Place(ids::kYear, kMargin, kYearTop, YearView::Size96().cx, YearView::Size96().cy);
  RefreshTitle();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  if (benchClose_) return true;  // the year is painted: the bench's start ends here
  // The rest is made once the window has answered what input there is: a timer's message comes
  // only when no other is waiting.
  SetTimer(window_, kBuildTimer, 0, nullptr);
  return true;
}

// The fields, the lists and the rows below the year, made once the year is up.
void EditorWindow::Build() {
  KillTimer(window_, kBuildTimer);
  if (built_) return;
  // The common controls (version 6, as the manifest asks) for the up-down controls. Loaded by
  // name, so that the manifest picks the version, and kept for the process, as KeepSystemLibrary
  // keeps its libraries: the controls made from it live until the window goes.
  if (const HMODULE common = LoadLibraryW(L"comctl32.dll")) {
    using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    if (const auto init = reinterpret_cast<InitFn>(
            reinterpret_cast<void*>(GetProcAddress(common, "InitCommonControlsEx")))) {
      const INITCOMMONCONTROLSEX controls{
          sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
      init(&controls);
    }
  }
  MakeControls();
  MakeTips();
  built_ = true;
  SetFonts(window_, font_.Get(), bold_.Get());
  Layout();
  Refresh();
  SetTimer(window_, kClockTimer, 60000, nullptr);
  if (!GetFocus() || GetFocus() == window_) SetFocus(year_->Handle());
  PostMessageW(window_, kAskTask, 0, 0);
}

}  // namespace edit
