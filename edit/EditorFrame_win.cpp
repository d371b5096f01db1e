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
  // The model says why a file could not be opened, and never saves over it.
  const std::optional<platform::FileStamp> stamp = platform::StampOf(path_);
  const std::optional<std::string> bytes =
      stamp ? platform::ReadWholeFileWide(path_) : std::nullopt;
  model_->SetShownPath(pathUtf8_);
  model_->Open(bytes, stamp);
  // Said at once rather than at the first save: a schedule this user may not save over, and a
  // program started from where it will not stay (a zip's temporary folder).
  std::string said = model_->Status();
  for (const std::string& notice :
       {ScheduleAccessNotice(lang_, path_), FirstStartNotice(lang_, analysis::ReadFirstStart())})
    if (!notice.empty()) said += (said.empty() ? "" : "\r\n\r\n") + notice;
  if (said != model_->Status()) model_->SetStatus(said);
}

void EditorWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  windowClass.lpszClassName = ids::kWindowClass;
  RegisterClassExW(&windowClass);
  YearView::Register(instance);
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
  const LRESULT at = SendMessageW(reinterpret_cast<HWND>(header.idFrom), CB_GETCURSEL, 0, 0);
  tip_ = at >= 0 && static_cast<std::size_t>(at) < savers_.Size()
             ? savers_.At(static_cast<std::size_t>(at)).tooltip
             : std::wstring();
  info.lpszText = tip_.data();
}

LRESULT EditorWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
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
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_GETMINMAXINFO:
      if (window_) OnMinMax(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_SIZE:
      Layout();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lParam == 0) OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      OnScroll(SB_VERT, static_cast<short>(HIWORD(wParam)) > 0 ? SB_LINEUP : SB_LINEDOWN);
      return 0;
    case WM_ACTIVATE:
      if (OnActivate(LOWORD(wParam) != WA_INACTIVE)) return 0;
      return DefWindowProcW(window_, message, wParam, lParam);
    case WM_NEXTDLGCTL:
      OnNextControl(wParam, lParam);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      for (RECT frame : frames_) DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnCtlColor(wParam, lParam);
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT CALLBACK EditorWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<EditorWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<EditorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // No failure may cross the system's call into this procedure: it is told and the window goes on.
  try {
    return self ? self->Handle(message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
  } catch (const std::exception& failure) {
    MessageBoxW(window, Wide(failure.what()).c_str(), L"SaverPlanEdit", MB_OK | MB_ICONERROR);
    return 0;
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
    for (std::size_t i = 0; i < savers_.Size(); ++i) panel->AddSaver(savers_.At(i).shown);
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
  dayPanel_.Show(day);
  defaultPanel_.Show(byDefault);
}

void EditorWindow::RefreshFindings() {
  HWND list = GetDlgItem(window_, ids::kFindings);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  int widest = 0;
  HDC dc = GetDC(list);
  const HGDIOBJ old = SelectObject(dc, font_.Get());
  auto add = [&](const std::wstring& text, LPARAM data) {
    const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(at), data);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  };
  // The heading says whose findings these are (the file on disk, until saved); no day is its.
  if (const std::string heading = model_->FindingsHeading(); !heading.empty())
    add(Wide(heading), -1);
  if (!model_->CheckFailure().empty()) add(Wide(model_->CheckFailure()), -1);
  const std::vector<analysis::Finding>& findings = model_->Findings();
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const analysis::Finding& finding = findings[i];
    // What SaverPlan makes of it, and the fix as done in this window, labelled as such.
    std::wstring text =
        SayWide(lang_, EditText::EditFindingNoLine,
                {words::FindingMessage(lang_, finding), EditorFix(lang_, finding.kind)});
    if (finding.line)
      text = SayWide(lang_, EditText::EditFinding, {finding.line, platform::WideToUtf8(text)});
    add(text, static_cast<LPARAM>(i));
  }
  if (findings.empty() && model_->CheckFailure().empty())
    add(SayWide(lang_, EditText::EditNoFindings), -1);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + S(8)), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// As Windows titles a document's window: "*Schedule.txt - SaverPlanEdit", the file's name alone,
// a star in front while there are unsaved changes.
void EditorWindow::RefreshTitle() {
  const std::size_t slash = pathUtf8_.find_last_of("\\/");
  std::string shown = slash == std::string::npos ? pathUtf8_ : pathUtf8_.substr(slash + 1);
  if (!platform::StampOf(path_) && !model_->OpenedStamp())
    shown += " " + words::Say(lang_, EditText::EditNewSchedule);
  SetWindowTextW(window_,
                 SayWide(lang_, EditText::EditTitle, {shown, model_->Dirty() ? "*" : ""}).c_str());
}

// Which letter is which saver, by the lists' names: "A = Snow (5 min),  B = Plain (10 min)". The
// year's savers are listed first, so that the model names them as the lists do.
void EditorWindow::RefreshLegend() {
  for (const analysis::YearSaver& saver : model_->Year().savers.savers)
    if (const std::optional<std::string> ansi = platform::Utf8ToAnsiExact(saver.fileName))
      AddSaver(*ansi);
  SetDlgItemTextW(window_, ids::kSaverLegend, Wide(model_->LegendText()).c_str());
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
