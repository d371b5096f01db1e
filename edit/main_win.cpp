// SaverPlanEdit: the schedule made in a window. The window shows the editor's model
// (edit/EditorModel.h) and turns clicks and keys into calls on it; what an edit means is decided
// there. Saving goes through edit/SaveFile_win.h.
//   SaverPlanEdit.exe [/lang ja|en] [SCHEDULE]
// With no SCHEDULE, Schedule.txt beside the program; a missing file starts a new schedule.
// /bench-close closes the window as soon as the year is first painted, for timing a start.
#include <windows.h>
//
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DateKey.h"
#include "check/Check.h"
#include "check/Options.h"
#include "check/Report.h"
#include "check/Settings.h"
#include "check/TaskScheduler_win.h"
#include "check/TaskTime.h"
#include "check/Texts.h"
#include "check/YearPage.h"
#include "edit/AnsiPath.h"
#include "edit/DocumentTexts.h"
#include "edit/EditorIds.h"
#include "edit/EditorModel.h"
#include "edit/SaveFile_win.h"
#include "platform/DecimalText.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"

namespace {

namespace ids = edit_ids;
using check::Say;
using check::Text;

std::wstring W(const std::string& utf8) {
  return platform::Utf8ToWide(utf8);
}
std::wstring T(Text id, std::initializer_list<check::Arg> args = {}) {
  return W(Say(id, args));
}

// UTF-8 to the ANSI code page, refusing a character the code page lacks rather than writing a
// look-alike or '?'.
std::optional<std::string> Utf8ToAnsiStrict(std::string_view utf8) {
  if (utf8.empty()) return std::string();
  const int wideSize = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0);
  if (wideSize <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), wideSize);
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, nullptr,
                                       0, nullptr, &usedDefault);
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, ansi.data(), size,
                      nullptr, &usedDefault);
  if (usedDefault) return std::nullopt;
  return ansi;
}

std::optional<std::string> ShortNameOf(std::string_view utf8Path) {
  const std::wstring path = W(std::string(utf8Path));
  const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring shortName(size, L'\0');
  const DWORD length = GetShortPathNameW(path.c_str(), shortName.data(), size);
  if (length == 0 || length >= size) return std::nullopt;
  shortName.resize(length);
  return platform::WideToUtf8(shortName);
}

// The system's text for `error`, to end a sentence of the catalogue's: without its full stop.
std::string SystemMessage(DWORD error) {
  std::string message = platform::SystemMessage(error);
  if (message.empty()) return "error " + platform::DecimalText(error);
  while (!message.empty() && message.back() == '.') message.pop_back();
  return message;
}

std::wstring FolderOfModule() {
  const std::wstring path = platform::ModulePathWide();
  return path.substr(0, path.rfind(L'\\') + 1);
}

std::wstring FullPathOf(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

COLORREF ColourOf(const char* hex) {
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  const std::string_view text(hex + 1);
  if (text.size() == 3) return RGB(digit(text[0]) * 17, digit(text[1]) * 17, digit(text[2]) * 17);
  return RGB(digit(text[0]) * 16 + digit(text[1]), digit(text[2]) * 16 + digit(text[3]),
             digit(text[4]) * 16 + digit(text[5]));
}

std::size_t DayIndexOf(int month, int day) {
  std::size_t index = 0;
  for (int m = 0; m < month; ++m) index += static_cast<std::size_t>(check::kLeapYearMonthDays[m]);
  return index + static_cast<std::size_t>(day);
}

// A file's name without its folder and extension.
std::wstring FileTitle(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
    name.resize(dot);
  return name;
}

// A screen saver's name as Windows' Screen Saver Settings dialog gives it: the description in
// its string resource 1 (IDS_DESCRIPTION), or else its file name without the extension (a saver
// with no such string, or a file that is no program). The file is mapped for its resources only,
// so none of its code runs; with both flags, as for any resource module, the loader also finds a
// system saver's strings in its language file (.mui).
std::wstring SaverName(const std::wstring& path) {
  std::wstring name = FileTitle(path);
  if (const HMODULE module = LoadLibraryExW(
          path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    // With no buffer, the string in the module itself: a description of any length, whole.
    const wchar_t* description = nullptr;
    const int length = LoadStringW(module, 1, reinterpret_cast<wchar_t*>(&description), 0);
    if (length > 0 && description) name.assign(description, static_cast<std::size_t>(length));
    FreeLibrary(module);
  }
  return name;
}

constexpr int kYearWidth = ids::kMonthColumn + 31 * (ids::kCellWidth + ids::kCellGap);
constexpr int kYearHeight = ids::kDayRow + 12 * (ids::kCellHeight + ids::kCellGap);
// Below the year: the legend, the two entries, the findings' label, then (after the findings, whose
// height gives way on a small screen) the save row and the task row. At 96 dots per inch.
constexpr int kEntriesTop = 52 + kYearHeight;
constexpr int kFindingsTop = kEntriesTop + 206;
constexpr int kFindingsTallest = 84;
constexpr int kFindingsLeast = 48;
constexpr int ClientHeight(int findings) {
  return kFindingsTop + 20 + findings + 8 + 52 + 42;
}
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Posted once the window is up: Task Scheduler is asked then, so that loading COM (a third of a
// second under Wine) is not part of the start.
constexpr UINT kAskTask = WM_APP + 1;

// A screen saver the combo boxes offer: its name as shown (with its folder unless it is a system
// saver), its name alone for the legend, and its path as the schedule writes it.
struct Saver {
  std::wstring shown;
  std::wstring name;
  std::string ansi;
};

class EditorWindow {
 public:
  EditorWindow(std::wstring path, bool benchClose);
  bool Create(HINSTANCE instance, int show);
  HWND Handle() const { return window_; }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK YearProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleYear(HWND year, UINT message, WPARAM wParam, LPARAM lParam);

  int S(int value) const { return MulDiv(value, dpi_, 96); }
  // The window's outer size at its DPI; on a screen too low for the whole window (768 dots, say)
  // the findings' list gives way, down to kFindingsLeast.
  SIZE FrameSize(int workHeight);
  HWND Make(const wchar_t* type, const std::wstring& text, DWORD style, int id, DWORD exStyle = 0);
  void MakeControls();
  void Layout();
  void MakeFont();
  void Place(int id, int x, int y, int width, int height);

  void Refresh();
  void RefreshFields();
  void ShowEntry(const edit::EntryFields& fields, int saver, int wait, int secondsNote, int active,
                 int secure);
  void RefreshFindings();
  void RefreshTitle();
  void Say(const std::wstring& text);

  int AddSaver(const std::string& ansi);
  void LoadSystemSavers();
  void OnCommand(int id, int code);
  void EditSelection(const edit::EntryFields& fields);
  void EditDefault(const edit::EntryFields& fields);
  void Browse(bool forDefault);
  void RunSaver(const char* option);
  std::optional<std::size_t> YearHit(int x, int y) const;
  void PaintYear(HWND year, HDC dc);
  bool Save();
  void SaveAndApply();
  void RefreshTask();
  void RegisterTask();
  bool MayClose();
  int Box(const std::wstring& text, UINT type) {
    return MessageBoxW(window_, text.c_str(), L"SaverPlanEdit", type);
  }

  platform::WinSystem system_;
  std::wstring path_;
  std::string pathAnsi_;
  std::string pathUtf8_;
  std::unique_ptr<edit::EditorModel> model_;
  std::optional<edit::FileStamp> stamp_;
  bool openFailed_ = false;
  bool conversionTold_ = false;
  std::size_t removedTold_ = 0;
  bool benchClose_ = false;
  std::wstring pendingStatus_;  // said before the window was made
  bool painted_ = false;
  bool updating_ = false;
  bool dragging_ = false;
  std::size_t today_ = 0;
  std::vector<Saver> savers_;
  HWND window_ = nullptr;
  HWND year_ = nullptr;
  HFONT font_ = nullptr;
  HFONT bold_ = nullptr;
  int dpi_ = 96;
  int findingsHeight_ = kFindingsTallest;
  RECT frames_[2]{};
};

EditorWindow::EditorWindow(std::wstring path, bool benchClose)
    : path_(std::move(path)), benchClose_(benchClose) {
  pathUtf8_ = platform::WideToUtf8(path_);
  // The checker reads the schedule by its ANSI name; a name the code page lacks is served all the
  // same, since the model serves the bytes by this very name.
  pathAnsi_ = Utf8ToAnsiStrict(pathUtf8_).value_or(pathUtf8_);
  today_ = check::DayIndex(app::DateKey(system_.Today())).value_or(0);
  model_ = std::make_unique<edit::EditorModel>(system_, pathAnsi_, Utf8ToAnsiStrict, today_);
  stamp_ = edit::StampOf(path_);
  const std::optional<std::string> bytes =
      stamp_ ? platform::ReadWholeFileWide(path_) : std::nullopt;
  if (stamp_ && !bytes) {
    openFailed_ = true;
  }
  if (const std::optional<edit::Failure> failure = model_->Open(bytes)) {
    openFailed_ = true;
    Say(T(Text::EditOpenFailed, {pathUtf8_, edit::Describe(*failure)}));
  }
}

HWND EditorWindow::Make(const wchar_t* type, const std::wstring& text, DWORD style, int id,
                        DWORD exStyle) {
  HWND control = CreateWindowExW(exStyle, type, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                                 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), this);
  return control;
}

void EditorWindow::MakeFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW font = metrics.lfMessageFont;
  font.lfHeight = MulDiv(font.lfHeight, dpi_, systemDpi ? systemDpi : 96);
  if (font_) DeleteObject(font_);
  if (bold_) DeleteObject(bold_);
  font_ = CreateFontIndirectW(&font);
  font.lfWeight = FW_BOLD;
  bold_ = CreateFontIndirectW(&font);
}

void EditorWindow::MakeControls() {
  const DWORD label = SS_LEFT | SS_NOPREFIX;
  const DWORD button = WS_TABSTOP | BS_PUSHBUTTON;
  const DWORD check = WS_TABSTOP | BS_AUTOCHECKBOX;
  const DWORD combo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  const DWORD number = WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL;
  const DWORD spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
  Make(L"STATIC", T(Text::EditLegendDated), label, ids::kLegend);
  Make(L"STATIC", L"", label | SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS, ids::kSaverLegend);

  // The two entries' fields, the day's then the default's in tab order, as Windows' Screen Saver
  // Settings dialog has them; the default's ids are the day's moved by `offset`, as in Layout.
  struct EntryTexts {
    Text saver, browse, wait, on, secure;
  };
  for (const bool forDefault : {false, true}) {
    const int offset = forDefault ? ids::kDefaultSaverLabel - ids::kSaverLabel : 0;
    const EntryTexts texts =
        forDefault ? EntryTexts{Text::EditDefaultScreenSaver, Text::EditDefaultBrowse,
                                Text::EditDefaultWait, Text::EditDefaultOn, Text::EditDefaultSecure}
                   : EntryTexts{Text::EditScreenSaver, Text::EditBrowse, Text::EditWait,
                                Text::EditOn, Text::EditSecure};
    if (forDefault) {
      Make(L"STATIC", T(Text::EditDefaultGroup), label, ids::kDefaultGroup);
      Make(L"BUTTON", T(Text::EditDefaultEnabled), check, ids::kDefaultEnabled);
    } else {
      Make(L"STATIC", L"", label, ids::kDays);
      Make(L"STATIC", L"", label, ids::kDayNote);
    }
    Make(L"STATIC", T(texts.saver), SS_LEFT, ids::kSaverLabel + offset);
    Make(L"COMBOBOX", L"", combo, ids::kSaver + offset);
    Make(L"BUTTON", T(texts.browse), button, ids::kBrowse + offset);
    Make(L"STATIC", T(texts.wait), SS_LEFT, ids::kWaitLabel + offset);
    Make(L"EDIT", L"", number, ids::kWait + offset, WS_EX_CLIENTEDGE);
    Make(UPDOWN_CLASSW, L"", spin, ids::kWaitSpin + offset);
    Make(L"STATIC", T(Text::EditMinutes), label, ids::kMinutes + offset);
    Make(L"STATIC", L"", label, ids::kSecondsNote + offset);
    Make(L"BUTTON", T(texts.on), check, ids::kActive + offset);
    Make(L"BUTTON", T(texts.secure), check, ids::kSecure + offset);
    if (!forDefault) {
      Make(L"BUTTON", T(Text::EditPreview), button, ids::kPreview);
      Make(L"BUTTON", T(Text::EditSettings), button, ids::kSettings);
      Make(L"BUTTON", T(Text::EditRemove), button, ids::kRemove);
    }
  }

  Make(L"STATIC", T(Text::EditFindings), label, ids::kFindingsLabel);
  Make(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
       ids::kFindings, WS_EX_CLIENTEDGE);
  Make(L"BUTTON", T(Text::EditSave), button | BS_DEFPUSHBUTTON, ids::kSave);
  Make(L"BUTTON", T(Text::EditSaveApply), button, ids::kSaveApply);
  Make(L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, ids::kStatus);
  Make(L"BUTTON", T(Text::EditRegisterTask), button, ids::kRegisterTask);
  Make(L"STATIC", L"", label, ids::kTask);

  for (const int spinId : {ids::kWaitSpin, ids::kDefaultSpin}) {
    HWND spinControl = GetDlgItem(window_, spinId);
    SendMessageW(spinControl, UDM_SETBUDDY,
                 reinterpret_cast<WPARAM>(GetDlgItem(window_, spinId - 1)), 0);
    SendMessageW(spinControl, UDM_SETRANGE32, 0, 35791394);  // minutes that fit in seconds
  }
  for (const int editId : {ids::kWait, ids::kDefaultWait})
    SendDlgItemMessageW(window_, editId, EM_SETLIMITTEXT, 8, 0);
  LoadSystemSavers();
}

void EditorWindow::Place(int id, int x, int y, int width, int height) {
  SetWindowPos(GetDlgItem(window_, id), nullptr, S(x), S(y), S(width), S(height),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void EditorWindow::Layout() {
  MakeFont();
  for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  const int yearHeight = kYearHeight;
  Place(ids::kYear, 8, 8, kYearWidth, kYearHeight);
  Place(ids::kSaverLegend, 8, 12 + yearHeight, 960, 18);
  Place(ids::kLegend, 8, 30 + yearHeight, 960, 18);

  // The two entries side by side, each as Windows' Screen Saver Settings dialog lays it out.
  const int top = kEntriesTop;
  const int width = 476;
  for (const bool forDefault : {false, true}) {
    const int x = forDefault ? 8 + width + 8 : 8;
    const int offset = forDefault ? ids::kDefaultSaverLabel - ids::kSaverLabel : 0;
    // A frame drawn by the window itself (a group box's inside is left unpainted under Wine),
    // its heading a label on the frame's top edge.
    frames_[forDefault ? 1 : 0] = {S(x), S(top + 8), S(x + width), S(top + 200)};
    Place(forDefault ? ids::kDefaultGroup : ids::kDays, x + 8, top, width - 16, 18);
    if (forDefault)
      Place(ids::kDefaultEnabled, x + 10, top + 20, width - 20, 36);
    else
      Place(ids::kDayNote, x + 10, top + 20, width - 20, 36);
    Place(ids::kSaverLabel + offset, x + 10, top + 62, 156, 20);
    Place(ids::kSaver + offset, x + 168, top + 58, 196, 240);
    Place(ids::kBrowse + offset, x + 370, top + 57, 96, 26);
    Place(ids::kWaitLabel + offset, x + 10, top + 94, 156, 20);
    Place(ids::kWait + offset, x + 168, top + 90, 66, 24);
    SendDlgItemMessageW(window_, ids::kWaitSpin + offset, UDM_SETBUDDY,
                        reinterpret_cast<WPARAM>(GetDlgItem(window_, ids::kWait + offset)), 0);
    Place(ids::kMinutes + offset, x + 240, top + 94, 52, 20);
    Place(ids::kSecondsNote + offset, x + 292, top + 94, width - 302, 20);
    Place(ids::kActive + offset, x + 10, top + 118, width - 20, 22);
    Place(ids::kSecure + offset, x + 10, top + 142, width - 20, 22);
  }
  Place(ids::kPreview, 18, top + 166, 110, 26);
  Place(ids::kSettings, 134, top + 166, 110, 26);
  Place(ids::kRemove, 250, top + 166, 224, 26);

  Place(ids::kFindingsLabel, 8, kFindingsTop, 960, 20);
  Place(ids::kFindings, 8, kFindingsTop + 20, 960, findingsHeight_);
  const int saveRow = kFindingsTop + 20 + findingsHeight_ + 8;
  Place(ids::kSave, 8, saveRow, 110, 28);
  Place(ids::kSaveApply, 124, saveRow, 190, 28);
  Place(ids::kStatus, 322, saveRow, 646, 48);
  Place(ids::kRegisterTask, 8, saveRow + 54, 306, 28);
  Place(ids::kTask, 322, saveRow + 52, 646, 36);  // two lines, as long as a reason may be
  SendDlgItemMessageW(window_, ids::kDays, WM_SETFONT, reinterpret_cast<WPARAM>(bold_), FALSE);
  SendDlgItemMessageW(window_, ids::kDefaultGroup, WM_SETFONT, reinterpret_cast<WPARAM>(bold_),
                      FALSE);
  InvalidateRect(window_, nullptr, TRUE);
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

SIZE EditorWindow::FrameSize(int workHeight) {
  auto outer = [&](int findings) {
    RECT frame{0, 0, S(976), S(ClientHeight(findings))};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
  };
  const int over = outer(kFindingsTallest).cy - workHeight;
  findingsHeight_ = over > 0
                        ? std::max(kFindingsLeast, kFindingsTallest - MulDiv(over, 96, dpi_) - 1)
                        : kFindingsTallest;
  return outer(findingsHeight_);
}

bool EditorWindow::Create(HINSTANCE instance, int show) {
  // Made at its size for the main screen, where a new window opens, since sizing a window once it
  // is made costs as much as painting the whole year; one that opens on a screen of another DPI
  // is sized again for it.
  dpi_ = SystemDpi();
  RECT work{0, 0, 0, 32767};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  SIZE size = FrameSize(work.bottom - work.top);
  window_ = CreateWindowExW(0, ids::kWindowClass, L"SaverPlanEdit", kWindowStyle, CW_USEDEFAULT,
                            CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, this);
  if (!window_) return false;
  if (const int dpi = WindowDpi(window_); dpi != dpi_) {
    dpi_ = dpi;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    size = FrameSize(monitor.rcWork.bottom - monitor.rcWork.top);
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
  }
  // The year first, shown and painted at once; the fields and lists follow it.
  year_ = Make(ids::kYearClass, L"", WS_TABSTOP, ids::kYear);
  MakeFont();
  Place(ids::kYear, 8, 8, kYearWidth, kYearHeight);
  RefreshTitle();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  if (benchClose_) return true;  // the year is painted: the bench's start ends here
  // The common controls (version 6, as the manifest asks) for the up-down controls, loaded once
  // the year is up.
  if (const HMODULE common = LoadLibraryW(L"comctl32.dll")) {
    using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    if (const auto init = reinterpret_cast<InitFn>(
            reinterpret_cast<void*>(GetProcAddress(common, "InitCommonControlsEx")))) {
      const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
      init(&controls);
    }
  }
  MakeControls();
  Layout();
  if (!pendingStatus_.empty()) Say(pendingStatus_);
  Refresh();
  SetFocus(year_);
  PostMessageW(window_, kAskTask, 0, 0);
  return true;
}

int EditorWindow::AddSaver(const std::string& ansi) {
  for (std::size_t i = 0; i < savers_.size(); ++i)
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, savers_[i].ansi.c_str(), -1, ansi.c_str(),
                       -1) == CSTR_EQUAL)
      return static_cast<int>(i);
  // By its name first, so that the list shows it however long its folder:
  // "Snowfall (D:\\Savers\\)". A bare file name has no folder to read it from: it is listed as
  // it is written.
  const std::wstring path = platform::AnsiToWide(ansi);
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) {
    savers_.push_back({path, FileTitle(path), ansi});
  } else {
    const std::wstring name = SaverName(path);
    savers_.push_back({name + L" (" + path.substr(0, slash + 1) + L")", name, ansi});
  }
  for (const int id : {ids::kSaver, ids::kDefaultSaver})
    SendDlgItemMessageW(window_, id, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(savers_.back().shown.c_str()));
  return static_cast<int>(savers_.size() - 1);
}

// The savers installed in the system folder, by the names Windows' own dialog gives them.
void EditorWindow::LoadSystemSavers() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const std::wstring base = std::wstring(folder, length) + L"\\";
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((base + L"*.scr").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::wstring name = found.cFileName;
    const edit::AnsiPath ansi =
        edit::AnsiPathFor(platform::WideToUtf8(base + name), Utf8ToAnsiStrict, ShortNameOf);
    if (ansi.failure) continue;
    // Named from the long path: the schedule's may be the short one.
    const std::wstring shown = SaverName(base + name);
    savers_.push_back({shown, shown, ansi.path});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The combo boxes list them in the order kept here, so each item's index is its saver's.
  for (const Saver& saver : savers_)
    for (const int id : {ids::kSaver, ids::kDefaultSaver})
      SendDlgItemMessageW(window_, id, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(saver.shown.c_str()));
}

void EditorWindow::ShowEntry(const edit::EntryFields& fields, int saver, int wait, int secondsNote,
                             int active, int secure) {
  const int index = fields.file.empty() ? -1 : AddSaver(fields.file);
  SendDlgItemMessageW(window_, saver, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  const edit::WaitShown shown = edit::ShowWait(fields.seconds);
  SetDlgItemInt(window_, wait, static_cast<UINT>(std::max(shown.minutes, 0)), FALSE);
  SetDlgItemTextW(window_, secondsNote,
                  shown.wholeMinutes ? L"" : T(Text::EditSecondsKept, {shown.seconds}).c_str());
  CheckDlgButton(window_, active, fields.active ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(window_, secure, fields.secure ? BST_CHECKED : BST_UNCHECKED);
}

void EditorWindow::RefreshFields() {
  updating_ = true;
  const std::vector<std::size_t>& selection = model_->Selection();
  const std::vector<std::string>& keys = check::LeapYearKeys();
  std::string days;
  const bool range =
      selection.size() > 1 && selection.back() - selection.front() + 1 == selection.size();
  if (selection.size() == 1)
    days = check::DayInWords(keys[selection.front()]);
  else if (range)
    days = check::Say(Text::EditDayRange, {check::DayInWords(keys[selection.front()]),
                                           check::DayInWords(keys[selection.back()])});
  else
    days = check::Say(Text::EditDayCount, {selection.size()});
  SetDlgItemTextW(window_, ids::kDays, T(Text::EditSelectedDays, {days}).c_str());
  const edit::EntryFields fields = model_->SelectionFields();
  SetDlgItemTextW(window_, ids::kDayNote,
                  T(fields.own ? Text::EditDayOwn : Text::EditDayDefault).c_str());
  ShowEntry(fields, ids::kSaver, ids::kWait, ids::kSecondsNote, ids::kActive, ids::kSecure);
  const edit::EntryFields byDefault = model_->DefaultFields();
  CheckDlgButton(window_, ids::kDefaultEnabled,
                 model_->DefaultEnabled() ? BST_CHECKED : BST_UNCHECKED);
  ShowEntry(byDefault, ids::kDefaultSaver, ids::kDefaultWait, ids::kDefaultSecondsNote,
            ids::kDefaultActive, ids::kDefaultSecure);
  updating_ = false;
}

void EditorWindow::RefreshFindings() {
  HWND list = GetDlgItem(window_, ids::kFindings);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  int widest = 0;
  HDC dc = GetDC(list);
  const HGDIOBJ old = SelectObject(dc, font_);
  auto add = [&](const std::wstring& text, LPARAM data) {
    const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(at), data);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  };
  if (!model_->CheckFailure().empty()) add(W(model_->CheckFailure()), -1);
  const std::vector<check::Problem>& findings = model_->Findings();
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const check::Problem& finding = findings[i];
    add(finding.line ? T(Text::EditFinding, {finding.line, finding.message, finding.fix})
                     : T(Text::EditFindingNoLine, {finding.message, finding.fix}),
        static_cast<LPARAM>(i));
  }
  if (findings.empty() && model_->CheckFailure().empty()) add(T(Text::EditNoFindings), -1);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + S(8)), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void EditorWindow::RefreshTitle() {
  const std::string shown = edit::StampOf(path_) || stamp_
                                ? pathUtf8_
                                : pathUtf8_ + " " + check::Say(Text::EditNewSchedule);
  SetWindowTextW(window_, T(Text::EditTitle, {shown, model_->Dirty() ? " *" : ""}).c_str());
}

void EditorWindow::Refresh() {
  // Every saver the year names is offered, beside those of the system folder; the legend says
  // which letter is which, by the lists' names without the folder: "A = Snow (300 s),  B = Plain
  // (600 s)".
  std::string legend;
  for (const check::YearSaver& saver : model_->Year().savers.savers) {
    const std::optional<std::string> ansi = Utf8ToAnsiStrict(saver.fileName);
    const std::wstring name = ansi ? savers_[static_cast<std::size_t>(AddSaver(*ansi))].name
                                   : FileTitle(W(saver.fileName));
    // The wait, and off, tell apart two savers of one file.
    legend += (legend.empty() ? "" : ",  ") + std::string(1, saver.mark) + " = " +
              platform::WideToUtf8(name) + " (" +
              check::Say(Text::ShortSeconds, {saver.writes.timeout}) +
              (saver.writes.active ? "" : ", " + check::Say(Text::Off)) + ")";
  }
  SetDlgItemTextW(window_, ids::kSaverLegend,
                  legend.empty() ? L"" : T(Text::EditSaverLegend, {legend}).c_str());
  RefreshFields();
  RefreshFindings();
  RefreshTitle();
  InvalidateRect(year_, nullptr, FALSE);
}

void EditorWindow::Say(const std::wstring& text) {
  if (window_)
    SetDlgItemTextW(window_, ids::kStatus, text.c_str());
  else
    pendingStatus_ = text;
}

void EditorWindow::EditSelection(const edit::EntryFields& fields) {
  if (const std::optional<edit::Failure> failure = model_->SetSelection(fields))
    Say(W(edit::Describe(*failure)));
  Refresh();
}

void EditorWindow::EditDefault(const edit::EntryFields& fields) {
  if (const std::optional<edit::Failure> failure = model_->SetDefault(fields))
    Say(W(edit::Describe(*failure)));
  Refresh();
}

void EditorWindow::Browse(bool forDefault) {
  wchar_t file[32768] = L"";
  std::wstring filter = T(Text::EditFilter);
  filter += L'\0';
  filter += L"*.scr";
  filter += L'\0';
  filter += T(Text::EditAllFiles);
  filter += L'\0';
  filter += L"*.*";
  filter += L'\0';
  OPENFILENAMEW open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = window_;
  open.lpstrFilter = filter.c_str();
  open.lpstrFile = file;
  open.nMaxFile = sizeof file / sizeof file[0];
  open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_DONTADDTORECENT;
  // comdlg32 and all it loads are for this dialog alone: loaded when it is first asked for, so
  // that the window starts without them.
  static const HMODULE dialogs = LoadLibraryW(L"comdlg32.dll");
  using OpenFn = BOOL(WINAPI*)(OPENFILENAMEW*);
  const auto getOpenFileName = dialogs ? reinterpret_cast<OpenFn>(reinterpret_cast<void*>(
                                             GetProcAddress(dialogs, "GetOpenFileNameW")))
                                       : nullptr;
  if (!getOpenFileName || !getOpenFileName(&open)) return;
  const edit::AnsiPath ansi =
      edit::AnsiPathFor(platform::WideToUtf8(file), Utf8ToAnsiStrict, ShortNameOf);
  if (ansi.failure) {
    Box(W(edit::Describe(*ansi.failure)), MB_OK | MB_ICONWARNING);
    return;
  }
  AddSaver(ansi.path);
  edit::EntryFields fields = forDefault ? model_->DefaultFields() : model_->SelectionFields();
  fields.file = ansi.path;
  if (forDefault)
    EditDefault(fields);
  else
    EditSelection(fields);
}

void EditorWindow::RunSaver(const char* option) {
  const edit::EntryFields fields = model_->SelectionFields();
  if (fields.file.empty()) {
    Box(T(Text::EditNoSaverChosen), MB_OK | MB_ICONINFORMATION);
    return;
  }
  std::wstring command = L"\"" + platform::AnsiToWide(fields.file) + L"\" " + W(option);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    Box(T(Text::EditCannotStartSaver,
          {platform::AnsiToUtf8(fields.file), SystemMessage(GetLastError())}),
        MB_OK | MB_ICONWARNING);
    return;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

void EditorWindow::OnCommand(int id, int code) {
  if (id == ids::kYear && code == ids::kYearSelected) {
    RefreshFields();
    return;
  }
  if (updating_) return;
  const bool forDefault = id >= ids::kDefaultEnabled && id <= ids::kDefaultSecure;
  auto fields = [&] { return forDefault ? model_->DefaultFields() : model_->SelectionFields(); };
  auto apply = [&](const edit::EntryFields& changed) {
    if (forDefault)
      EditDefault(changed);
    else
      EditSelection(changed);
  };
  switch (id) {
    case ids::kSaver:
    case ids::kDefaultSaver:
      if (code == CBN_SELCHANGE) {
        const LRESULT at = SendDlgItemMessageW(window_, id, CB_GETCURSEL, 0, 0);
        if (at < 0 || static_cast<std::size_t>(at) >= savers_.size()) return;
        edit::EntryFields changed = fields();
        changed.file = savers_[static_cast<std::size_t>(at)].ansi;
        apply(changed);
      }
      return;
    case ids::kWait:
    case ids::kDefaultWait:
      if (code == EN_CHANGE) {
        BOOL ok = FALSE;
        const UINT minutes = GetDlgItemInt(window_, id, &ok, FALSE);
        if (!ok || minutes > 35791394) return;
        edit::EntryFields changed = fields();
        if (changed.seconds == static_cast<std::int32_t>(minutes) * 60) return;
        changed.seconds = static_cast<std::int32_t>(minutes) * 60;
        apply(changed);
      }
      return;
    case ids::kActive:
    case ids::kDefaultActive:
    case ids::kSecure:
    case ids::kDefaultSecure:
      if (code == BN_CLICKED) {
        edit::EntryFields changed = fields();
        const bool checked = IsDlgButtonChecked(window_, id) == BST_CHECKED;
        (id == ids::kActive || id == ids::kDefaultActive ? changed.active : changed.secure) =
            checked;
        apply(changed);
      }
      return;
    case ids::kDefaultEnabled:
      if (code == BN_CLICKED) {
        model_->SetDefaultEnabled(IsDlgButtonChecked(window_, id) == BST_CHECKED);
        Refresh();
      }
      return;
    case ids::kBrowse:
    case ids::kDefaultBrowse:
      Browse(forDefault);
      return;
    case ids::kRemove:
      if (const std::optional<edit::Failure> failure = model_->RemoveSelection())
        Say(W(edit::Describe(*failure)));
      Refresh();
      return;
    case ids::kPreview:
      RunSaver("/s");
      return;
    case ids::kSettings:
      RunSaver("/c");
      return;
    case ids::kFindings:
      if (code == LBN_SELCHANGE) {
        const LRESULT at = SendDlgItemMessageW(window_, id, LB_GETCURSEL, 0, 0);
        const LRESULT data =
            SendDlgItemMessageW(window_, id, LB_GETITEMDATA, static_cast<WPARAM>(at), 0);
        if (at < 0 || data < 0 || static_cast<std::size_t>(data) >= model_->Findings().size())
          return;
        if (const std::optional<std::size_t> day =
                model_->DayOfFinding(model_->Findings()[static_cast<std::size_t>(data)])) {
          model_->Select(*day);
          RefreshFields();
          InvalidateRect(year_, nullptr, FALSE);
        }
      }
      return;
    case ids::kSave:
    case IDOK:
      Save();
      return;
    case ids::kSaveApply:
      SaveAndApply();
      return;
    case ids::kRegisterTask:
      RegisterTask();
      return;
    case IDCANCEL:
      PostMessageW(window_, WM_CLOSE, 0, 0);
      return;
    default:
      return;
  }
}

bool EditorWindow::Save() {
  if (openFailed_) {
    Box(T(Text::EditNotSavedOverUnopened), MB_OK | MB_ICONWARNING);
    return false;
  }
  const edit::ScheduleDocument& document = model_->Document();
  if (document.Converted() && !conversionTold_) {
    if (Box(W(edit::DescribeConversion(document.Form())), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
      return false;
    conversionTold_ = true;
  }
  const std::vector<edit::RemovedCopy>& removed = document.RemovedCopies();
  if (removed.size() > removedTold_) {
    std::string told;
    for (std::size_t i = removedTold_; i < removed.size(); ++i)
      told += edit::Describe(removed[i], system_.Rules()) + "\n";
    if (Box(W(told), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return false;
    removedTold_ = removed.size();
  }
  const std::string bytes = model_->Bytes();
  std::optional<edit::SaveFailure> failure = edit::SaveFile(path_, bytes, stamp_, false);
  if (failure && failure->problem == edit::SaveProblem::ChangedOnDisk) {
    if (Box(T(Text::EditAskOverwrite, {pathUtf8_}), MB_YESNO | MB_ICONWARNING) != IDYES)
      return false;
    failure = edit::SaveFile(path_, bytes, edit::StampOf(path_), true);
  }
  if (failure) {
    const std::wstring text = W(edit::Describe(*failure, pathUtf8_, SystemMessage(failure->error)));
    Say(text);
    Box(text, MB_OK | MB_ICONERROR);
    return false;
  }
  stamp_ = edit::StampOf(path_);
  model_->MarkSaved();
  RefreshTitle();
  Say(T(Text::EditSaved, {pathUtf8_}));
  return true;
}

void EditorWindow::SaveAndApply() {
  if (!Save()) return;
  const std::wstring saverPlan = FolderOfModule() + L"SaverPlan.exe";
  const DWORD attributes = GetFileAttributesW(saverPlan.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Say(T(Text::EditNoSaverPlan, {platform::WideToUtf8(saverPlan)}));
    return;
  }
  std::wstring command = L"\"" + saverPlan + L"\"";
  const std::wstring folder = FolderOfModule();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(saverPlan.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &started)) {
    Say(T(Text::EditSaverPlanNotStarted, {SystemMessage(GetLastError())}));
    return;
  }
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, 60000);
  CloseHandle(started.hProcess);

  // Whether the schedule is now in effect, as SaverPlanCheck says it.
  std::wstring text = T(Text::EditAppliedHeading);
  try {
    check::CheckRequest request;
    request.scheduleFile = pathAnsi_;
    request.clock = platform::LocalNow();
    request.date = {request.clock->month, request.clock->day};
    request.policies = check::ReadPolicies(system_);
    request.readNow = true;
    request.activeSource = platform::UnderWine() ? check::ActiveSource::StoredValue
                                                 : check::ActiveSource::SystemReport;
    const check::Report report = check::CheckSchedule(system_, request);
    for (const check::StatusLine& line : check::EffectLinesOf(report))
      text += L"\r\n" + std::wstring(static_cast<std::size_t>(line.level) * 2, L' ') + W(line.text);
  } catch (const platform::Failure& failure) {
    text += L"\r\n" + W(failure.Message());
  }
  Say(text);
}

// The task in one line, as SaverPlanCheck words it, with its next run when it has one.
void EditorWindow::RefreshTask() {
  const check::TaskQuery query = check::QueryTask();
  check::Report report;
  report.task = check::TaskStatusOf(query);
  report.taskHistory = check::TaskHistoryOf(query);
  std::string line;
  if (report.task.read && !report.task.registered)
    line = check::Say(Text::EditTaskMissing);
  else
    line = check::TaskLinesOf(report).front().text;
  if (report.task.registered && report.taskHistory.nextRun)
    line += "  " + check::Say(Text::NextRun, {check::TimeText(*report.taskHistory.nextRun)});
  SetDlgItemTextW(window_, ids::kTask, W(line).c_str());
}

// Registers the task for the SaverPlan.exe beside this program, as SaverPlanCheck /install-task
// does, then shows it as Task Scheduler now has it.
void EditorWindow::RegisterTask() {
  const std::wstring program = FolderOfModule() + L"SaverPlan.exe";
  const std::string shown = platform::WideToUtf8(program);
  const DWORD attributes = GetFileAttributesW(program.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Say(T(Text::EditTaskNoSaverPlan, {shown}));
    return;
  }
  const check::TaskResult result = check::InstallTask(shown);
  Say(result.Ok() ? T(Text::TaskInstalled, {shown})
                  : T(Text::EditTaskNotRegistered, {result.reason}));
  RefreshTask();
}

bool EditorWindow::MayClose() {
  if (!model_->Dirty()) return true;
  switch (Box(T(Text::EditAskSave, {pathUtf8_}), MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
      return Save();
    case IDNO:
      return true;
    default:
      return false;
  }
}

std::optional<std::size_t> EditorWindow::YearHit(int x, int y) const {
  const int column = MulDiv(x, 96, dpi_) - ids::kMonthColumn;
  const int row = MulDiv(y, 96, dpi_) - ids::kDayRow;
  if (column < 0 || row < 0) return std::nullopt;
  const int day = column / (ids::kCellWidth + ids::kCellGap);
  const int month = row / (ids::kCellHeight + ids::kCellGap);
  if (month > 11 || day > 30 || day >= check::kLeapYearMonthDays[month]) return std::nullopt;
  return DayIndexOf(month, day);
}

void EditorWindow::PaintYear(HWND year, HDC dc) {
  RECT client;
  GetClientRect(year, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  SetTextColor(dc, RGB(0x55, 0x55, 0x55));
  const int step = ids::kCellWidth + ids::kCellGap;
  const int rowStep = ids::kCellHeight + ids::kCellGap;
  for (int d = 0; d < 31; ++d) {
    RECT cell{S(ids::kMonthColumn + d * step), 0, S(ids::kMonthColumn + d * step + ids::kCellWidth),
              S(ids::kDayRow)};
    const std::wstring number = W(platform::DecimalText(static_cast<std::uint32_t>(d + 1)));
    DrawTextW(dc, number.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  for (int m = 0; m < 12; ++m) {
    RECT label{0, S(ids::kDayRow + m * rowStep), S(ids::kMonthColumn - 4),
               S(ids::kDayRow + m * rowStep + ids::kCellHeight)};
    DrawTextW(dc, W(check::MonthName(m)).c_str(), -1, &label,
              DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
  // Every text in the cells is bold: one font for all 366 of them.
  const check::YearModel& model = model_->Year();
  HBRUSH brushes[check::kPaletteSize * 2] = {};
  SelectObject(dc, bold_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int markHeight = static_cast<int>(metrics.tmHeight);
  const UINT alignment = SetTextAlign(dc, TA_CENTER | TA_TOP);
  const HBRUSH grey = CreateSolidBrush(ColourOf(check::kNoSaverColour));
  const HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, RGB(0x66, 0x66, 0x66));
  const HPEN red = CreatePen(PS_SOLID, S(2), RGB(0xD0, 0, 0));
  const HPEN selected = CreatePen(PS_SOLID, S(3), RGB(0, 0x60, 0xFF));
  const HPEN today = CreatePen(PS_SOLID, S(2), RGB(0, 0, 0));
  const bool focused = GetFocus() == year;  // asked once: each asking is a call to the system
  for (int m = 0; m < 12; ++m) {
    for (int d = 0; d < check::kLeapYearMonthDays[m]; ++d) {
      const std::size_t day = DayIndexOf(m, d);
      RECT cell{S(ids::kMonthColumn + d * step), S(ids::kDayRow + m * rowStep),
                S(ids::kMonthColumn + d * step + ids::kCellWidth),
                S(ids::kDayRow + m * rowStep + ids::kCellHeight)};
      const edit::DayCell info = model_->Cell(day);
      COLORREF textColour = RGB(0, 0, 0);
      if (info.saver == check::YearSavers::kNoSaver || model.At(m, d) == check::YearModel::kNoDay) {
        FillRect(dc, &cell, grey);
      } else {
        const check::PaletteColour& colour = check::PaletteOf(info.saver);
        // One brush of each colour for the whole year.
        HBRUSH& brush = brushes[(info.saver % check::kPaletteSize) * 2 + (info.dated ? 0 : 1)];
        if (!brush) brush = CreateSolidBrush(ColourOf(info.dated ? colour.full : colour.light));
        FillRect(dc, &cell, brush);
        if (info.dated) textColour = ColourOf(colour.text);
        if (model.savers.savers[info.saver].writes.active == 0) FillRect(dc, &cell, hatch);
        const wchar_t mark = static_cast<wchar_t>(static_cast<unsigned char>(info.mark));
        SetTextColor(dc, textColour);
        // Centred by the text alignment: no layout of the text for each of the 366 cells.
        ExtTextOutW(dc, (cell.left + cell.right) / 2, (cell.top + cell.bottom - markHeight) / 2, 0,
                    nullptr, &mark, 1, nullptr);
      }
      const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      if (info.unusable) {
        const HGDIOBJ oldPen = SelectObject(dc, red);
        Rectangle(dc, cell.left + S(1), cell.top + S(1), cell.right, cell.bottom);
        SelectObject(dc, oldPen);
        RECT corner{cell.right - S(9), cell.top, cell.right, cell.top + S(12)};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_WINDOW));
        SetTextColor(dc, RGB(0xD0, 0, 0));
        ExtTextOutW(dc, (corner.left + corner.right) / 2, corner.top - S(2), 0, nullptr, L"!", 1,
                    nullptr);
      }
      if (day == today_) {
        const HGDIOBJ oldPen = SelectObject(dc, today);
        Rectangle(dc, cell.left - S(2), cell.top - S(2), cell.right + S(2), cell.bottom + S(2));
        SelectObject(dc, oldPen);
      }
      if (model_->Selected(day)) {
        const HGDIOBJ oldPen = SelectObject(dc, selected);
        Rectangle(dc, cell.left + S(1), cell.top + S(1), cell.right, cell.bottom);
        SelectObject(dc, oldPen);
      }
      SelectObject(dc, oldBrush);
      if (focused && day == model_->Anchor()) {
        RECT focus = cell;
        InflateRect(&focus, -S(4), -S(4));
        DrawFocusRect(dc, &focus);
      }
    }
  }
  SetTextAlign(dc, alignment);
  for (const HBRUSH brush : brushes)
    if (brush) DeleteObject(brush);
  DeleteObject(grey);
  DeleteObject(hatch);
  DeleteObject(red);
  DeleteObject(selected);
  DeleteObject(today);
  SelectObject(dc, oldFont);
}

LRESULT EditorWindow::HandleYear(HWND year, UINT message, WPARAM wParam, LPARAM lParam) {
  auto changed = [&] {
    InvalidateRect(year, nullptr, FALSE);
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(ids::kYear, ids::kYearSelected),
                 reinterpret_cast<LPARAM>(year));
  };
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(year, &paint);
      RECT client;
      GetClientRect(year, &client);
      HDC memory = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      const HGDIOBJ old = SelectObject(memory, bitmap);
      PaintYear(year, memory);
      BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
      EndPaint(year, &paint);
      if (!painted_) {
        painted_ = true;
        // Ends as the empty window program of the bench ends, with the window up: destroying a
        // shown window makes Wine wait for a window manager that a bench display has not.
        if (benchClose_) PostQuitMessage(0);
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(year, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(year);
      const std::optional<std::size_t> day =
          YearHit(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (!day) return 0;
      if (wParam & MK_SHIFT)
        model_->SelectTo(*day);
      else if (wParam & MK_CONTROL)
        model_->Toggle(*day);
      else
        model_->Select(*day);
      dragging_ = !(wParam & MK_CONTROL);
      SetCapture(year);
      changed();
      return 0;
    }
    case WM_MOUSEMOVE:
      if (dragging_ && (wParam & MK_LBUTTON)) {
        const std::optional<std::size_t> day =
            YearHit(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        if (day && !(model_->Selection().size() > 1 && *day == model_->Selection().back() &&
                     model_->Anchor() == model_->Selection().front())) {
          model_->SelectTo(*day);
          changed();
        }
      }
      return 0;
    case WM_LBUTTONUP:
      dragging_ = false;
      ReleaseCapture();
      return 0;
    case WM_KEYDOWN: {
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      switch (wParam) {
        case VK_LEFT:
          model_->Move(-1, shift);
          break;
        case VK_RIGHT:
          model_->Move(1, shift);
          break;
        case VK_UP:
          model_->MoveMonth(-1, shift);
          break;
        case VK_DOWN:
          model_->MoveMonth(1, shift);
          break;
        case VK_DELETE:
          SendMessageW(window_, WM_COMMAND, MAKEWPARAM(ids::kRemove, BN_CLICKED), 0);
          return 0;
        default:
          return DefWindowProcW(year, message, wParam, lParam);
      }
      changed();
      return 0;
    }
    default:
      return DefWindowProcW(year, message, wParam, lParam);
  }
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
    case kAskTask:
      RefreshTask();
      return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      Layout();
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      for (RECT frame : frames_) DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // Labels, check boxes and the group boxes' insides on the dialog colour, as in a dialog.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      if (reinterpret_cast<HWND>(lParam) == GetDlgItem(window_, ids::kStatus))
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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
    MessageBoxW(window, W(failure.what()).c_str(), L"SaverPlanEdit", MB_OK | MB_ICONERROR);
    return 0;
  }
}

LRESULT CALLBACK EditorWindow::YearProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* self = reinterpret_cast<EditorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  try {
    return self ? self->HandleYear(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
  } catch (const std::exception& failure) {
    MessageBoxW(window, W(failure.what()).c_str(), L"SaverPlanEdit", MB_OK | MB_ICONERROR);
    return 0;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  std::vector<std::string> utf8Args;
  for (int i = 1; i < __argc; ++i) utf8Args.push_back(platform::WideToUtf8(__wargv[i]));
  const std::vector<std::string_view> args(utf8Args.begin(), utf8Args.end());
  check::SetLanguage(
      check::LanguageAsked(args).value_or(check::LanguageOfUiLanguage(GetUserDefaultUILanguage())));
  std::wstring path;
  bool benchClose = false;
  for (int i = 1; i < __argc; ++i) {
    const std::wstring arg = __wargv[i];
    if ((arg == L"/lang" || arg == L"-lang") && i + 1 < __argc) {
      ++i;
    } else if (arg == L"/bench-close") {
      benchClose = true;
    } else if (path.empty()) {
      path = arg;
    }
  }
  path = path.empty() ? FolderOfModule() + L"Schedule.txt" : FullPathOf(path);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = EditorWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  windowClass.lpszClassName = edit_ids::kWindowClass;
  RegisterClassExW(&windowClass);
  WNDCLASSEXW yearClass{};
  yearClass.cbSize = sizeof yearClass;
  yearClass.style = CS_DBLCLKS;
  yearClass.lpfnWndProc = EditorWindow::YearProcedure;
  yearClass.hInstance = instance;
  yearClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  yearClass.lpszClassName = edit_ids::kYearClass;
  RegisterClassExW(&yearClass);

  EditorWindow editor(path, benchClose);
  if (!editor.Create(instance, show)) return 1;
  ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'S', static_cast<WORD>(edit_ids::kSave)}};
  HACCEL accelerators = CreateAcceleratorTableW(keys, 1);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(editor.Handle(), accelerators, &message)) continue;
    if (IsDialogMessageW(editor.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DestroyAcceleratorTable(accelerators);
  return 0;
}
