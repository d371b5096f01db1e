// SaverPlanEdit's main window: its messages, and the model shown in its controls.
#include "edit/EditorFrame_win.h"

#include <commctrl.h>

#include <algorithm>

#include "analysis/FirstStart_win.h"
#include "analysis/Plan.h"
#include "app/Calendar.h"
#include "edit/DocumentTexts.h"
#include "edit/EditTexts.h"
#include "edit/EditorIds.h"
#include "edit/ScheduleAccess_win.h"
#include "edit/ScheduleClaim_win.h"
#include "edit/WindowText_win.h"
#include "platform/SaveFile_win.h"
#include "platform/SystemInfo_win.h"
#include "words/Dates.h"
#include "words/Findings.h"
#include "words/Texts.h"

namespace edit {

namespace ids = edit_ids;

namespace {

constexpr EntryTexts kDayTexts{EditText::EditSelectedDays, EditText::EditScreenSaver,
                               EditText::EditBrowse,       EditText::EditWait,
                               EditText::EditOn,           EditText::EditSecure};
constexpr EntryTexts kDefaultTexts{EditText::EditDefaultGroup,  EditText::EditDefaultScreenSaver,
                                   EditText::EditDefaultBrowse, EditText::EditDefaultWait,
                                   EditText::EditDefaultOn,     EditText::EditDefaultSecure};

}  // namespace

EditorWindow::EditorWindow(std::wstring path, bool benchClose, words::Lang lang)
    : lang_(lang),
      path_(std::move(path)),
      benchClose_(benchClose),
      dayPanel_(ids::kDayEntry, kDayTexts),
      defaultPanel_(ids::kDefaultEntry, kDefaultTexts) {
  pathUtf8_ = platform::WideToUtf8(path_);
  // The checker reads the schedule by its ANSI name; a name the code page lacks is served all the
  // same, since the model serves the bytes by this very name.
  pathAnsi_ = platform::Utf8ToAnsiExact(pathUtf8_).value_or(pathUtf8_);
  today_ = app::DayOfDate(system_.Today()).value_or(0);
  model_ =
      std::make_unique<EditorModel>(system_, pathAnsi_, platform::Utf8ToAnsiExact, today_, lang_);
  year_ = std::make_unique<YearView>(*model_, today_);
  savers_.SetKey([this](std::string_view ansi) { return model_->FileKey(ansi); });
  legend_ = std::make_unique<LegendView>();
}

// The schedule read and checked, and the year shown with it.
void EditorWindow::OpenSchedule() {
  // The model says why a file could not be opened, and never saves over it.
  const std::optional<platform::FileStamp> stamp = platform::StampOf(path_);
  const std::optional<std::string> bytes =
      stamp ? platform::ReadWholeFileWide(path_) : std::nullopt;
  model_->SetShownPath(pathUtf8_);
  const ScheduleAccess access = AccessOf(ProbeScheduleAccess(path_));
  model_->SetAccess(access);
  model_->Open(bytes, stamp);
  claim_.emplace(path_);
  // Said at once rather than at the first save: a schedule this user may not save over, another
  // editor on the same schedule, and a program started from where it will not stay (a zip's
  // temporary folder).
  std::string said = model_->Status();
  for (const std::string& notice :
       {AccessNotice(lang_, access, pathUtf8_),
        claim_->HeldElsewhere() ? words::Say(lang_, EditText::EditOpenElsewhere) : std::string(),
        FirstStartNotice(lang_, analysis::ReadFirstStart())})
    if (!notice.empty()) said += (said.empty() ? "" : "\r\n\r\n") + notice;
  if (said != model_->Status()) model_->SetStatus(said);
  year_->Opened();
  RefreshTitle();
}

void EditorWindow::Register(HINSTANCE instance) {
  RegisterClassOf(instance, ids::kWindowClass, 0, GetSysColorBrush(COLOR_BTNFACE));
  YearView::Register(instance);
  LegendView::Register(instance);
}

LRESULT EditorWindow::OnCtlColor(WPARAM wParam, LPARAM lParam) {
  // Labels, check boxes and the frames' insides on the dialog colour, as in a dialog.
  SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
  if (reinterpret_cast<HWND>(lParam) == GetDlgItem(window_, ids::kStatus))
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// The control that had the keyboard has it again when the window is active again, as in a dialog.
bool EditorWindow::OnActivate(bool active) {
  if (!active) {
    lastFocus_ = GetFocus();
    return false;
  }
  if (!lastFocus_ || !IsChild(window_, lastFocus_)) return false;
  SetFocus(lastFocus_);
  return true;
}

// What a dialog does when IsDialogMessage meets a label's Alt+letter: the focus to the next tab
// stop after the label.
void EditorWindow::OnNextControl(WPARAM wParam, LPARAM lParam) {
  const HWND from = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetFocus();
  const HWND to = LOWORD(lParam) ? from : GetNextDlgTabItem(window_, from, wParam != 0);
  if (to) SetFocus(to);
}

// A saver list's tooltip: the full path of the saver it shows.
void EditorWindow::OnTip(NMHDR& header) {
  if (header.code != TTN_GETDISPINFOW) return;
  auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
  const std::optional<std::size_t> at = ShownSaver(reinterpret_cast<HWND>(header.idFrom));
  tip_ = at && *at < savers_.Size() ? savers_.At(*at).tooltip : std::wstring();
  info.lpszText = tip_.data();
}

// What the window draws itself: the frames around the entries, the findings, and the colours
// of its labels.
LRESULT EditorWindow::OnDrawing(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      const platform::PaintScope paint(window_);
      if (built_)  // around the entries' fields, once they are made
        for (RECT frame : frames_) DrawEdge(paint.Dc(), &frame, EDGE_ETCHED, BF_RECT);
      return 0;
    }
    case WM_MEASUREITEM:
      // Until FitFindings knows the list's width: one line.
      if (wParam == ids::kFindings)
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(S(20));
      return TRUE;
    case WM_DRAWITEM:
      if (wParam == ids::kFindings) DrawFinding(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return OnCtlColor(wParam, lParam);
  }
}

LRESULT EditorWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      if (MayClose()) DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NOTIFY:
      OnTip(*reinterpret_cast<NMHDR*>(lParam));
      return 0;
    case WM_TIMER:
      if (wParam == kBuildTimer) Build();
      if (wParam == kClockTimer && model_->ClockMoved()) Refresh();
      return 0;
    case kAskTask:
      RefreshTask();
      return 0;
    case kTaskAnswered:
    case kApplied:
      Answered(message, lParam);
      return 0;
    case WM_DPICHANGED:
    case WM_GETMINMAXINFO:
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
      OnPlacing(message, wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      if (OnActivate(LOWORD(wParam) != WA_INACTIVE)) return 0;
      return DefWindowProcW(window_, message, wParam, lParam);
    case WM_NEXTDLGCTL:
      OnNextControl(wParam, lParam);
      return 0;
    case WM_PAINT:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnDrawing(message, wParam, lParam);
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

std::size_t EditorWindow::AddSaver(const std::string& ansi) {
  bool added = false;
  const std::size_t index = savers_.Add(ansi, &added);
  if (added) FillSaverLists();
  return index;
}

// The savers the model shows added to the lists, which are filled again once if any was: done when
// the schedule or the selection changes, so that showing them adds nothing.
void EditorWindow::OfferShownSavers() {
  bool any = false;
  for (const std::string& ansi : model_->ShownFiles()) {
    bool added = false;
    savers_.Add(ansi, &added);
    any = any || added;
  }
  if (any) FillSaverLists();
}

// Both lists filled again, since a saver added may rename those that share its description; the
// model is offered them for the legend's names.
void EditorWindow::FillSaverLists() {
  for (const EntryPanel* panel : {&dayPanel_, &defaultPanel_}) {
    panel->ClearSavers();
    for (std::size_t i = 0; i < savers_.Size(); ++i) panel->AddSaver(savers_.At(i).shown, i);
  }
  model_->OfferSavers(savers_.Offered());
}

// The savers of the system folder and those beside the editor, by the names Windows' own dialog
// gives them.
void EditorWindow::LoadSavers() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length > 0 && length < MAX_PATH)
    savers_.AddFolder(std::wstring(folder, length) + L"\\", true);
  savers_.AddFolder(platform::ModuleFolderWide(), false);
  FillSaverLists();
}

// The fields as the panel shows them: each agreed value, or mixed.
EntryView EditorWindow::ViewOf(const SelectionView& fields) const {
  EntryView view;
  view.saver.mixed = fields.file.mixed;
  const std::optional<std::size_t> listed =
      fields.file.mixed ? std::nullopt : savers_.Find(fields.file.value);
  view.saver.value = listed ? static_cast<int>(*listed) : -1;
  view.minutes.mixed = fields.seconds.mixed;
  if (!fields.seconds.mixed) {
    const WaitShown wait = ShowWait(fields.seconds.value);
    view.minutes.value = std::max(wait.minutes, 0);
    if (!wait.wholeMinutes)
      view.secondsNote = SayWide(lang_, EditText::EditSecondsKept, {wait.seconds});
  }
  view.active = {fields.active.value, fields.active.mixed};
  view.secure = {fields.secure.value, fields.secure.mixed};
  return view;
}

void EditorWindow::RefreshFields() {
  if (!built_) return;
  // The savers first: one added fills the lists again, which would undo a list's choice.
  OfferShownSavers();
  EntryView day = ViewOf(model_->ViewSelection());
  day.heading = Wide(model_->DaysHeading());
  day.note = Wide(model_->OwnershipText());
  const EntryFields defaults = model_->DefaultFields();
  SelectionView asDefault;
  asDefault.file.value = defaults.file;
  asDefault.seconds.value = defaults.seconds;
  asDefault.active.value = defaults.active;
  asDefault.secure.value = defaults.secure;
  EntryView byDefault = ViewOf(asDefault);
  byDefault.enabled.value = model_->DefaultEnabled();
  day.editable = byDefault.editable = !model_->ReadOnly();
  dayPanel_.Show(day);
  defaultPanel_.Show(byDefault);
  for (const int id : {ids::kSave, ids::kSaveApply})
    EnableWindow(GetDlgItem(window_, id), !model_->ReadOnly());
}

void EditorWindow::RefreshFindings() {
  HWND list = GetDlgItem(window_, ids::kFindings);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  auto add = [&](const std::wstring& text, LPARAM data) {
    const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(at), data);
  };
  // A row that is no finding leads to no day.
  for (const FindingRow& row : model_->FindingRows())
    add(Wide(row.text), row.finding ? static_cast<LPARAM>(*row.finding) : -1);
  FitFindings();
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

namespace {

std::wstring ItemText(HWND list, UINT item) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, item, 0);
  if (length <= 0) return L"";
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
  return text;
}

}  // namespace

// Each finding as tall as its text wrapped to the list's width, which leaves room for the list's
// scroll bar whether it shows or not. (A list box takes no item taller than 255 pixels.)
void EditorWindow::FitFindings() {
  const HWND list = GetDlgItem(window_, ids::kFindings);
  if (!list) return;
  RECT client{};
  GetClientRect(list, &client);
  const int width = client.right - GetSystemMetrics(SM_CXVSCROLL) - 2 * S(3);
  const Measure measure(list, font_.Get(), bold_.Get(), dpi_);
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const int height = measure.At(ItemText(list, static_cast<UINT>(i)), width) + 2 * S(2) + 1;
    SendMessageW(list, LB_SETITEMHEIGHT, static_cast<WPARAM>(i), std::min(height, 255));
  }
  InvalidateRect(list, nullptr, TRUE);
}

// A finding wrapped to the list's width, a line between it and the next.
void EditorWindow::DrawFinding(const DRAWITEMSTRUCT& item) const {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const HDC dc = item.hDC;
  const bool selected = item.itemState & ODS_SELECTED;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  RECT line{item.rcItem.left, item.rcItem.bottom - 1, item.rcItem.right, item.rcItem.bottom};
  FillRect(dc, &line, GetSysColorBrush(COLOR_BTNFACE));
  const platform::SelectedObject font(dc, font_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text{item.rcItem.left + S(3), item.rcItem.top + S(2), item.rcItem.right - S(3),
            item.rcItem.bottom - S(2)};
  const std::wstring shown = ItemText(item.hwndItem, item.itemID);
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
            DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

void EditorWindow::RefreshTitle() {
  SetWindowTextW(window_, Wide(model_->Title()).c_str());
}

// Which letter is which saver, by the lists' names: "A = Snow (5 min),  B = Plain (10 min)". The
// year's savers are in the lists by then (OfferShownSavers), so the model names them as they do.
void EditorWindow::RefreshLegend() {
  legend_->Show(SayWide(lang_, EditText::EditLegendHeading), model_->Legend(),
                Wide(model_->LegendText()));
  SetDlgItemTextW(window_, ids::kYearNote, Wide(model_->WeekdaysNote()).c_str());
}

void EditorWindow::Refresh() {
  if (!built_) return;
  RefreshFields();
  RefreshLegend();
  RefreshFindings();
  RefreshTitle();
  RefreshStatus();
  year_->Changed();
  // A text that needs more lines, or fewer, moves what is below it.
  Layout();
}

// The status line says what the model last said: an edit clears an old "Saved".
void EditorWindow::RefreshStatus() {
  if (window_) SetDlgItemTextW(window_, ids::kStatus, Wide(model_->Status()).c_str());
}

void EditorWindow::ShowStatus(const std::wstring& text) {
  model_->SetStatus(platform::WideToUtf8(text));
  RefreshStatus();
}

}  // namespace edit
