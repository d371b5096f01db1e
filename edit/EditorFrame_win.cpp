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
  year_->SetDescribe([this](std::size_t day) { return DescribeDay(day); });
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
EntryView EditorWindow::ViewOf(const SelectionView& fields) {
  EntryView view;
  view.saver.mixed = fields.file.mixed;
  view.saver.value = fields.file.mixed || fields.file.value.empty()
                         ? -1
                         : static_cast<int>(AddSaver(fields.file.value));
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
  const std::vector<std::size_t>& selection = model_->Selection();
  const std::vector<std::string>& keys = app::DayKeys();
  std::string days;
  const bool range =
      selection.size() > 1 && selection.back() - selection.front() + 1 == selection.size();
  if (selection.size() == 1)
    days = words::DayInWords(lang_, keys[selection.front()]);
  else if (range)
    days = words::Say(lang_, EditText::EditDayRange,
                      {words::DayInWords(lang_, keys[selection.front()]),
                       words::DayInWords(lang_, keys[selection.back()])});
  else
    days = words::Say(lang_, EditText::EditDayCount, {selection.size()});
  // Both views first: a saver they add fills the lists again, which would undo a list's choice.
  EntryView day = ViewOf(model_->ViewSelection());
  day.heading = SayWide(lang_, EditText::EditSelectedDays, {days});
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
  // The heading says whose findings these are (the file on disk, until saved); no day is its.
  if (const std::string heading = model_->FindingsHeading(); !heading.empty())
    add(Wide(heading), -1);
  if (!model_->CheckFailure().empty()) add(Wide(model_->CheckFailure()), -1);
  const std::vector<analysis::Finding>& findings = model_->Findings();
  for (std::size_t i = 0; i < findings.size(); ++i) {
    add(Wide(EditorFinding(lang_, findings[i])), static_cast<LPARAM>(i));
  }
  if (findings.empty() && model_->CheckFailure().empty())
    add(SayWide(lang_, EditText::EditNoFindings), -1);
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

// As Windows titles a document's window: "*Schedule.txt - SaverPlanEdit", the file's name alone,
// a star in front while there are unsaved changes.
void EditorWindow::RefreshTitle() {
  const std::size_t slash = pathUtf8_.find_last_of("\\/");
  std::string shown = slash == std::string::npos ? pathUtf8_ : pathUtf8_.substr(slash + 1);
  if (!platform::StampOf(path_) && !model_->OpenedStamp())
    shown += " " + words::Say(lang_, EditText::EditNewSchedule);
  if (model_->ReadOnly()) shown += " " + words::Say(lang_, EditText::EditReadOnlyTitle);
  SetWindowTextW(window_,
                 SayWide(lang_, EditText::EditTitle, {shown, model_->Dirty() ? "*" : ""}).c_str());
}

// Which letter is which saver, by the lists' names: "A = Snow (5 min),  B = Plain (10 min)". The
// year's savers are listed first, so that the model names them as the lists do.
void EditorWindow::RefreshLegend() {
  for (const analysis::YearSaver& saver : model_->Year().savers.savers)
    if (const std::optional<std::string> ansi = platform::Utf8ToAnsiExact(saver.fileName))
      AddSaver(*ansi);
  legend_->Show(SayWide(lang_, EditText::EditLegendHeading), model_->Legend(),
                Wide(model_->LegendText()));
  SetDlgItemTextW(window_, ids::kYearNote, Wide(model_->WeekdaysNote()).c_str());
}

// What applies on a day, as a screen reader says it after the date: "Snow, 5 minutes, on".
std::wstring EditorWindow::DescribeDay(std::size_t day) {
  const DayCell cell = model_->Cell(day);
  const std::vector<analysis::YearSaver>& year = model_->Year().savers.savers;
  std::wstring text;
  if (cell.saver >= year.size()) {
    text = SayWide(lang_, EditText::EditDayNoSaver);
  } else {
    const analysis::YearSaver& saver = year[cell.saver];
    const std::optional<std::string> ansi = platform::Utf8ToAnsiExact(saver.fileName);
    const std::wstring name =
        ansi ? savers_.At(AddSaver(*ansi)).shown : FileTitle(Wide(saver.fileName));
    const WaitShown wait = ShowWait(saver.writes.Timeout());
    text = SayWide(lang_, EditText::EditDaySaver,
                   {platform::WideToUtf8(name),
                    wait.wholeMinutes ? words::Say(lang_, EditText::EditDayMinutes, {wait.minutes})
                                      : words::Say(lang_, EditText::EditDaySeconds, {wait.seconds}),
                    saver.writes.Active() ? words::Say(lang_, EditText::EditDayOn)
                                          : words::Say(lang_, words::Text::Off)});
    if (saver.writes[analysis::Setting::Secure].text != "0")
      text += SayWide(lang_, EditText::EditDaySecure);
    if (!cell.dated) text += SayWide(lang_, EditText::EditDayByDefault);
  }
  if (cell.unusable) text += SayWide(lang_, EditText::EditDayUnusable);
  return text;
}

void EditorWindow::Refresh() {
  if (!built_) return;
  RefreshLegend();
  RefreshFields();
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
