// SaverPlanEdit's main window: its controls made, laid out as one tree measured from their texts
// (edit/Layout.h) for its size and DPI, and scrolled when the screen is smaller than the tree's
// least size.
#include <windows.h>
//
#include <commctrl.h>

#include <algorithm>

#include "app/Calendar.h"
#include "edit/EditorFrame_win.h"
#include "edit/EditorIds.h"
#include "edit/Layout_win.h"
#include "edit/WindowText_win.h"
#include "words/Dates.h"

namespace edit {

namespace ids = edit_ids;

namespace {

// How wide the findings were placed, or -1 when they were not.
int FindingsWidth(const std::vector<layout::Placed>& placed) {
  for (const layout::Placed& item : placed)
    if (item.id == ids::kFindings) return item.box.width;
  return -1;
}

// The findings' least height in lines, and their first height when the window opens; the list of
// a combo box below it.
constexpr int kFindingsLines = 3;
constexpr int kFindingsFirstLines = 6;
constexpr int kComboList = 240;  // at 96 dots per inch
// The width the window opens at, at 96 dots per inch, where the screen has it: the year's cells a
// little wider than their least.
constexpr int kFirstWidth = 1200;

}  // namespace

void EditorWindow::MakeFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const int systemDpi = GetDeviceCaps(platform::WindowDc(nullptr).Get(), LOGPIXELSY);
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
  MakeControl(window_, L"STATIC", L"", label, ids::kYearNote);
  legend_->Make(window_, ids::kSaverLegend);
  MakeControl(window_, L"STATIC", LegendNote(), label | SS_NOTIFY, ids::kLegend);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditSelectDefaultDays), button,
              ids::kSelectDefaultDays);
  dayPanel_.Make(window_, lang_);
  defaultPanel_.Make(window_, lang_);
  MakeControl(window_, L"STATIC", SayWide(lang_, EditText::EditFindings), SS_LEFT,
              ids::kFindingsLabel);
  // Each finding wraps to the list's width (drawn by the window), its text kept in the list for
  // a screen reader to read.
  MakeControl(window_, L"LISTBOX", L"",
              WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE |
                  LBS_HASSTRINGS,
              ids::kFindings, WS_EX_CLIENTEDGE);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditSave), button | BS_DEFPUSHBUTTON,
              ids::kSave);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditSaveApply), button, ids::kSaveApply);
  MakeControl(window_, L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
              ids::kStatus);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditRegisterTask), button,
              ids::kRegisterTask);
  MakeControl(window_, L"BUTTON", SayWide(lang_, EditText::EditRemoveTask), button,
              ids::kRemoveTask);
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

// What the cells' colours, outlines and marks mean.
std::wstring EditorWindow::LegendNote() const {
  return SayWide(lang_, EditText::EditLegendDated) + L" " +
         SayWide(lang_, EditText::EditLegendMarks);
}

std::wstring EditorWindow::TextOf(int id) const {
  const HWND control = GetDlgItem(window_, id);
  std::wstring text(control ? static_cast<std::size_t>(GetWindowTextLengthW(control)) : 0, L'\0');
  if (!text.empty()) GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

// The whole window as the layout places it: the year's label and the year, which grows across;
// the savers' legend and the colours'; under them the two entries side by side with the save row,
// and beside them the findings (which take the height), the status and the task. Measured from
// the texts, so that it can be made before the controls below the year are.
layout::Item EditorWindow::Tree(const Measure& measure) const {
  using layout::Item;
  const int line = measure.Line();
  Item year = layout::Leaf(ids::kYear, year_->Least());
  year.growX = 1;
  Item panels =
      layout::Row(measure.S(8))
          .Add(dayPanel_.Tree(measure, lang_, widestDays_))
          .Add(defaultPanel_.Tree(measure, lang_, SayWide(lang_, EditText::EditDefaultGroup)));
  panels.growX = 1;
  Item left =
      layout::Column(measure.S(8))
          .Add(std::move(panels))
          .Add(layout::Row(measure.S(6))
                   .Add(measure.Button(ids::kSave, SayWide(lang_, EditText::EditSave)))
                   .Add(measure.Button(ids::kSaveApply, SayWide(lang_, EditText::EditSaveApply))));
  left.growX = 1;
  Item findings =
      layout::Leaf(ids::kFindings, {measure.S(200), kFindingsLines * line + measure.S(8)});
  findings.growX = 1;
  findings.growY = 1;
  Item status = layout::Leaf(ids::kStatus, {measure.S(200), 3 * line + measure.S(4)});
  status.growX = 1;
  Item task = measure.Wrapped(ids::kTask, TextOf(ids::kTask), 2, measure.S(160));
  task.growX = 1;
  Item taskRow =
      layout::Row(measure.S(8))
          .Add(measure.Button(ids::kRegisterTask, SayWide(lang_, EditText::EditRegisterTask)))
          .Add(measure.Button(ids::kRemoveTask, SayWide(lang_, EditText::EditRemoveTask)))
          .Add(std::move(task));
  taskRow.growX = 1;
  Item right = layout::Column(measure.S(4))
                   .Add(measure.Wrapped(ids::kFindingsLabel, SayWide(lang_, EditText::EditFindings),
                                        1, measure.S(160)))
                   .Add(std::move(findings))
                   .Add(std::move(status))
                   .Add(std::move(taskRow));
  right.growX = 2;  // the findings wrap to their width: the most of the room beyond the least
  right.growY = 1;
  Item body = layout::Row(measure.S(12)).Add(std::move(left)).Add(std::move(right));
  body.growX = 1;
  body.growY = 1;
  const int margin = measure.S(8);
  Item legend = measure.Wrapped(ids::kLegend, LegendNote(), 1, measure.S(200));
  legend.growX = 1;
  Item note = layout::Row(measure.S(8))
                  .Add(std::move(legend))
                  .Add(measure.Button(ids::kSelectDefaultDays,
                                      SayWide(lang_, EditText::EditSelectDefaultDays)));
  note.growX = 1;
  // The year's label, and beside it whose weekdays the cells show.
  Item yearNote = measure.Wrapped(ids::kYearNote, TextOf(ids::kYearNote), 1, measure.S(160));
  yearNote.growX = 1;
  Item heading = layout::Row(measure.S(16))
                     .Add(measure.Label(ids::kYearLabel, SayWide(lang_, EditText::EditYear)))
                     .Add(std::move(yearNote));
  heading.growX = 1;
  // The savers' items wrap as the legend sets them out.
  Item savers = layout::Wrapped(ids::kSaverLegend, measure.S(200), L"", *legend_);
  savers.least.height = line;
  savers.growX = 1;
  Item window = layout::Column(measure.S(4))
                    .Add(std::move(heading))
                    .Add(std::move(year))
                    .Add(std::move(savers))
                    .Add(std::move(note))
                    .Add(std::move(body));
  window.padding = {margin, margin, margin, margin};
  window.growX = 1;
  window.growY = 1;
  return window;
}

// The content's size: the client area's, or the layout's least where that is larger (the window
// then scrolls that way, and the scroll bar takes room from the other way); and the part shown.
EditorWindow::Content EditorWindow::ContentOf(const layout::Item& tree) const {
  RECT client{};
  GetClientRect(window_, &client);
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
  const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  // The scroll bars shown take room that the content has when they are gone.
  const int width = client.right + (style & WS_VSCROLL ? barWidth : 0);
  const int height = client.bottom + (style & WS_HSCROLL ? barHeight : 0);
  const int leastWidth = layout::LeastWidth(tree);
  bool narrow = width < leastWidth;
  bool low =
      height - (narrow ? barHeight : 0) < layout::LeastHeight(tree, std::max(width, leastWidth));
  if (low && !narrow) narrow = width - barWidth < leastWidth;
  if (narrow && !low) low = height - barHeight < layout::LeastHeight(tree, leastWidth);
  const SIZE page{width - (low ? barWidth : 0), height - (narrow ? barHeight : 0)};
  const int wholeWidth = std::max<int>(page.cx, leastWidth);
  return {{wholeWidth, std::max<int>(page.cy, layout::LeastHeight(tree, wholeWidth))}, page};
}

void EditorWindow::Layout() {
  if (laying_) return;
  laying_ = true;
  const Measure measure(window_, font_.Get(), bold_.Get(), dpi_);
  const layout::Item tree = Tree(measure);
  const Content content = ContentOf(tree);
  UpdateScroll(content);
  std::vector<layout::Placed> placed = layout::Place(
      tree, {0, 0, static_cast<int>(content.whole.cx), static_cast<int>(content.whole.cy)});
  // Moved only when something moves: a text that changes its lines, a new size, a scroll.
  if (placed != placed_ || scroll_.x != placedScroll_.x || scroll_.y != placedScroll_.y) {
    PlaceControls(window_, placed, scroll_, S(kComboList));
    for (const layout::Placed& item : placed) {
      const int frame = item.id == ids::kDayFrame ? 0 : item.id == ids::kDefaultFrame ? 1 : -1;
      if (frame < 0) continue;
      // The frame's line passes through the middle of its heading, as a group box's does.
      const layout::Box& box = item.box;
      frames_[frame] = {box.left - scroll_.x, box.top + measure.Line() / 2 - scroll_.y,
                        box.Right() - scroll_.x, box.Bottom() - scroll_.y};
    }
    const bool wider = FindingsWidth(placed_) != FindingsWidth(placed);
    placed_ = std::move(placed);
    placedScroll_ = scroll_;
    if (wider) FitFindings();
    // What moved is drawn again, and nothing of where it was stays on the screen.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  laying_ = false;
}

void EditorWindow::UpdateScroll(const Content& content) {
  for (const int bar : {SB_HORZ, SB_VERT}) {
    const LONG shown = bar == SB_HORZ ? content.page.cx : content.page.cy;
    const LONG whole = bar == SB_HORZ ? content.whole.cx : content.whole.cy;
    LONG& at = bar == SB_HORZ ? scroll_.x : scroll_.y;
    at = std::max(0L, std::min<LONG>(at, whole - shown));
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    static_cast<int>(whole) - 1,
                    static_cast<UINT>(std::max(shown, 0L)),
                    static_cast<int>(at),
                    0};
    SetScrollInfo(window_, bar, &info, TRUE);
  }
}

// The messages that lay the window out again: a new DPI, size or scroll, and the least size.
void EditorWindow::OnPlacing(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      break;
    case WM_GETMINMAXINFO:
      if (window_) OnMinMax(*reinterpret_cast<MINMAXINFO*>(lParam));
      break;
    case WM_SIZE:
      Layout();
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lParam == 0) OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
      break;
    case WM_MOUSEWHEEL:
      OnScroll(SB_VERT, static_cast<short>(HIWORD(wParam)) > 0 ? SB_LINEUP : SB_LINEDOWN);
      break;
    default:
      break;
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
  // What is typed into a box after the keyboard comes back to it is a step of its own.
  if (model_) model_->EndTyping();
  if (!focus || GetParent(focus) != window_) return;
  RECT control{};
  GetWindowRect(focus, &control);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&control), 2);
  ScrollIntoView(control);
  // The year is wider than a small screen: its day under the keyboard is what must be seen.
  FollowDay();
}

void EditorWindow::ScrollIntoView(RECT box) {
  RECT client{};
  GetClientRect(window_, &client);
  int x = scroll_.x, y = scroll_.y;
  if (box.right > client.right) x += std::min(box.right - client.right, box.left);
  if (box.left < 0) x += box.left;
  if (box.bottom > client.bottom) y += std::min(box.bottom - client.bottom, box.top);
  if (box.top < 0) y += box.top;
  ScrollTo(x, y);
}

void EditorWindow::FollowDay() {
  if (!built_ || GetFocus() != year_->Handle()) return;
  RECT cell = year_->CellRect(model_->Focus());
  MapWindowPoints(year_->Handle(), window_, reinterpret_cast<POINT*>(&cell), 2);
  ScrollIntoView(cell);
}

// The window's outer size for a client area of `content`.
SIZE EditorWindow::OuterSize(SIZE content) const {
  RECT frame{0, 0, content.cx, content.cy};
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
  const Measure measure(window_, font_.Get(), bold_.Get(), dpi_);
  const layout::Item tree = Tree(measure);
  const int width = layout::LeastWidth(tree);
  const SIZE least = OuterSize({width, layout::LeastHeight(tree, width)});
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
  const int dpi = GetDeviceCaps(platform::WindowDc(nullptr).Get(), LOGPIXELSY);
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
  placed_.clear();
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
}

// Made at its size for the screen it opens on, inside its work area: the whole layout, a little
// wider than its least and with the findings taller, or the work area where that is smaller (the
// window then scrolls).
void EditorWindow::Fit() {
  const Measure measure(window_, font_.Get(), bold_.Get(), dpi_);
  const layout::Item tree = Tree(measure);
  const int width = std::max(layout::LeastWidth(tree), S(kFirstWidth));
  const int height =
      layout::LeastHeight(tree, width) + (kFindingsFirstLines - kFindingsLines) * measure.Line();
  const SIZE wanted = OuterSize({width, height});
  const RECT work = WorkAreaOf(window_);
  RECT now{};
  GetWindowRect(window_, &now);
  const int outerWidth = std::min<int>(wanted.cx, work.right - work.left);
  const int outerHeight = std::min<int>(wanted.cy, work.bottom - work.top);
  const int x = std::max<int>(work.left, std::min<int>(now.left, work.right - outerWidth));
  const int y = std::max<int>(work.top, std::min<int>(now.top, work.bottom - outerHeight));
  SetWindowPos(window_, nullptr, x, y, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The longest heading the day's entry may have: a range from its widest date to itself.
std::wstring EditorWindow::WidestDays() const {
  const Measure measure(window_, font_.Get(), bold_.Get(), dpi_);
  std::string widest;
  int most = -1;
  for (const std::string& key : app::DayKeys()) {
    if (key.compare(2, 2, "28") < 0) continue;  // the widest dates have two digits
    const std::string day = words::DayInWords(lang_, key);
    const int width = measure.TextWidth(Wide(day), true);
    if (width > most) {
      most = width;
      widest = day;
    }
  }
  return SayWide(lang_, EditText::EditSelectedDays,
                 {words::Say(lang_, EditText::EditDayRange, {widest, widest})});
}

bool EditorWindow::Create(HINSTANCE instance, int show) {
  // Sized before it is shown, since sizing a shown window costs as much as painting the year.
  dpi_ = SystemDpi();
  if (!Make(ids::kWindowClass, L"SaverPlanEdit", kWindowStyle,
            {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT}, nullptr, nullptr,
            instance))
    return false;
  dpi_ = WindowDpi(window_);
  // The year first, shown and painted at once; its label, the fields and the lists follow it (the
  // first label made loads the common controls, which draw the labels).
  year_->Make(window_);
  MakeFont();
  SetFonts(window_, font_.Get(), bold_.Get());
  year_->SetLook(dpi_, font_.Get(), bold_.Get());
  widestDays_ = WidestDays();
  Fit();
  Layout();
  RefreshTitle();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  // The schedule is read and checked, and the rest made, once the window has answered what input
  // there is: a timer's message comes only when no other is waiting.
  SetTimer(window_, kBuildTimer, 0, nullptr);
  return true;
}

// The schedule opened in the year, then the fields, the lists and the rows below it, once the
// window is up.
void EditorWindow::Build() {
  KillTimer(window_, kBuildTimer);
  if (built_) return;
  OpenSchedule();
  if (benchClose_) return;  // the bench's start ends once the year is painted with the schedule
  // The year's label stands before the year, in the order of the keyboard too: its Alt+letter
  // moves to the year, which also takes its name from it.
  SetWindowPos(
      MakeControl(window_, L"STATIC", SayWide(lang_, EditText::EditYear), SS_LEFT, ids::kYearLabel),
      HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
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
  placed_.clear();  // the controls just made are placed too
  Refresh();
  SetTimer(window_, kClockTimer, 60000, nullptr);
  if (!GetFocus() || GetFocus() == window_) SetFocus(year_->Handle());
  PostMessageW(window_, kAskTask, 0, 0);
}

}  // namespace edit
