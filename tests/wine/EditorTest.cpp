// The real SaverPlanEdit.exe under Wine, driven by messages as a user's clicks would send them:
// days selected on the year, a saver picked, minutes set, saved; the file's bytes; SaverPlan.exe
// then applies it; unsaved changes asked about on close; a read-only file kept and the refusal
// said; a UTF-8 file converted; savers named as Windows names them, and started for Preview and
// Settings; Ctrl+S pressed on the keyboard. The path of the built editor is the first argument,
// that of SaverPlan.exe the second, that of the test saver (TestSaver_win.cpp) the third.
#include <gtest/gtest.h>
//
#include <windows.h>
//
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "WineSupport.h"
#include "analysis/TaskScheduler_win.h"
#include "edit/EditorIds.h"

namespace {

using namespace wine_support;
namespace ids = edit_ids;

std::wstring EditorPath;     // SaverPlanEdit.exe as built
std::wstring SaverPlanPath;  // SaverPlan.exe as built
std::wstring TestSaverPath;  // a saver described as "Test Snowfall", which notes how it was started

constexpr int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool Has(const std::wstring& text, const std::wstring& part) {
  return text.find(part) != std::wstring::npos;
}

// A folder with both programs, two savers and a schedule: Plain by default, Snow on 1 January.
class EditorFolder {
 public:
  EditorFolder() : folder_(scratch_ / L"Tools") {
    MakeFolder(folder_);
    CopyFileW(EditorPath.c_str(), Path(L"SaverPlanEdit.exe").c_str(), FALSE);
    CopyFileW(SaverPlanPath.c_str(), Path(L"SaverPlan.exe").c_str(), FALSE);
    WriteFile(Path(L"Plain.scr"), "");
    WriteFile(Path(L"Snow.scr"), "");
  }
  std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
  // The test saver, under the name given.
  void AddTestSaver(const std::wstring& name) const {
    EXPECT_TRUE(CopyFileW(TestSaverPath.c_str(), Path(name).c_str(), FALSE));
  }
  std::string Ansi(const std::wstring& name) const { return wine_support::Ansi(Path(name)); }
  std::string Schedule() const { return ReadFile(Path(L"Schedule.txt")); }
  // A saver of the folder as the editor's lists name it when no other saver has its name: by its
  // description or else its file name alone.
  std::wstring Shown(const std::wstring& name) const { return name; }
  void Schedule(const std::string& bytes) const { WriteFile(Path(L"Schedule.txt"), bytes); }
  std::string UsualText() const {
    return "; kept as it is\r\n[OPTION]\r\nDefEnabled=1\r\nDefScr=" + Ansi(L"Plain.scr") +
           ",600,1,0\r\n[Schedule]\r\n0101=" + Ansi(L"Snow.scr") + ",300,1,1\r\n";
  }

 private:
  ScratchFolder scratch_;
  std::wstring folder_;
};

// The test saver in the system folder, where Windows' own savers are, until the end of the scope.
// Named after this process, so that no other run's copy is taken for it.
class SystemSaver {
 public:
  SystemSaver() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    path_ = std::wstring(folder, length) + L"\\SaverPlanTest" +
            std::to_wstring(GetCurrentProcessId()) + L".scr";
    EXPECT_TRUE(CopyFileW(TestSaverPath.c_str(), path_.c_str(), FALSE)) << Utf8(path_);
  }
  ~SystemSaver() { DeleteFileW(path_.c_str()); }
  SystemSaver(const SystemSaver&) = delete;
  SystemSaver& operator=(const SystemSaver&) = delete;
  std::string Ansi() const { return wine_support::Ansi(path_); }

 private:
  std::wstring path_;
};

// The file's bytes once they are `expected`, or as they are when they do not become so in time.
std::string WaitForFile(const std::wstring& path, const std::string& expected) {
  const DWORD until = GetTickCount() + TimeLimit(15000);
  std::string bytes = ReadFile(path);
  while (bytes != expected && GetTickCount() < until) {
    Sleep(50);
    bytes = ReadFile(path);
  }
  return bytes;
}

// The editor started on a folder's Schedule.txt, its window found.
class Editor {
 public:
  explicit Editor(const EditorFolder& folder, const std::wstring& arguments = L"/lang en")
      : process_({folder.Path(L"SaverPlanEdit.exe"), arguments, folder.Path(L"")}) {
    const DWORD until = GetTickCount() + TimeLimit(20000);
    while (!window_ && GetTickCount() < until && process_.Running()) {
      const std::vector<HWND> found = WindowsOf(process_.Id(), ids::kWindowClass);
      // Ready once its findings are listed: the year is shown first, the fields follow, and a
      // message sent from here is only answered once the window is back at its message loop.
      if (!found.empty() && GetDlgItem(found.front(), ids::kFindings) &&
          SendMessageW(GetDlgItem(found.front(), ids::kFindings), LB_GETCOUNT, 0, 0) > 0)
        window_ = found.front();
      if (!window_) Sleep(50);
    }
  }
  HWND Window() const { return window_; }
  HWND Item(int id) const { return GetDlgItem(window_, id); }
  Process& Program() { return process_; }
  // Closes the window as its close button does and waits for the program's exit code.
  DWORD Close() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    return process_.Finish();
  }

  // The centre of a day's cell (month 1-12, day 1-31) in the year's client coordinates, as the
  // year tells it: its cells grow with the window.
  POINT CellCentre(int month, int day) const {
    const LRESULT at =
        SendMessageW(Item(ids::kYear), ids::kYearCellCentre, MAKEWPARAM(day - 1, month - 1), 0);
    EXPECT_NE(at, -1) << month << "/" << day;
    return {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  }
  LPARAM CellAt(int month, int day) const {
    const POINT at = CellCentre(month, day);
    return MAKELPARAM(at.x, at.y);
  }
  // A click on a day of the year (month 1-12, day 1-31), with Shift or Ctrl as `keys` says.
  void Click(int month, int day, WPARAM keys = 0) const {
    const LPARAM at = CellAt(month, day);
    SendMessageW(Item(ids::kYear), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    SendMessageW(Item(ids::kYear), WM_LBUTTONUP, keys, at);
  }
  // A drag over the year from one day to another.
  void Drag(int month, int fromDay, int toDay) const {
    HWND year = Item(ids::kYear);
    SendMessageW(year, WM_LBUTTONDOWN, MK_LBUTTON, CellAt(month, fromDay));
    for (int day = fromDay + 1; day <= toDay; ++day)
      SendMessageW(year, WM_MOUSEMOVE, MK_LBUTTON, CellAt(month, day));
    SendMessageW(year, WM_LBUTTONUP, 0, CellAt(month, toDay));
  }
  // Picks the saver shown as `shown` in a combo box, as a user's choice in its list does.
  bool Pick(int combo, const std::wstring& shown) const {
    const LRESULT at = SendMessageW(Item(combo), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(shown.c_str()));
    if (at < 0) return false;
    SendMessageW(Item(combo), CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Item(combo)));
    return true;
  }
  // Whether a combo box lists `shown`, the whole text of an item.
  bool Lists(int combo, const std::wstring& shown) const {
    return SendMessageW(Item(combo), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(shown.c_str())) >= 0;
  }
  void Type(int id, const std::wstring& text) const {
    SendMessageW(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void Tick(int id) const {
    SendMessageW(Item(id), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Item(id)));
  }
  // Presses a button by posting its command: a save may show a message box, which a sent
  // message would wait behind.
  void Press(int id) const {
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Item(id)));
  }
  // The control's text, asked of the control itself: an edit control keeps its own.
  std::wstring Text(int id) const {
    wchar_t text[4096] = L"";
    SendMessageW(Item(id), WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Waits until the control `id` says `part`; false when it does not within the time limit.
  bool WaitForText(int id, const std::wstring& part) const {
    const DWORD until = GetTickCount() + TimeLimit(15000);
    while (GetTickCount() < until) {
      if (Has(Text(id), part)) return true;
      Sleep(50);
    }
    return false;
  }
  // The window brought to the front, where the system's keyboard input goes. False when it
  // cannot be.
  bool ToFront() const {
    SetForegroundWindow(window_);
    const DWORD until = GetTickCount() + TimeLimit(5000);
    while (GetForegroundWindow() != window_ && GetTickCount() < until) Sleep(20);
    return GetForegroundWindow() == window_;
  }
  // Keys pressed (true) and let go (false) as the system's input, with the window in front.
  bool Keys(std::initializer_list<std::pair<WORD, bool>> strokes) const {
    if (!ToFront()) return false;
    std::vector<INPUT> keys;
    for (const auto& [code, down] : strokes) {
      INPUT key{};
      key.type = INPUT_KEYBOARD;
      key.ki.wVk = code;
      key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
      key.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
      keys.push_back(key);
    }
    return SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)) == keys.size();
  }
  // A click of the system's mouse on a day of the year, Shift held when `shift` says so.
  bool ClickOnScreen(int month, int day, bool shift) const {
    if (!ToFront()) return false;
    POINT at = CellCentre(month, day);
    ClientToScreen(Item(ids::kYear), &at);
    if (!SetCursorPos(at.x, at.y)) return false;
    std::vector<INPUT> input;
    auto key = [&](DWORD flags) {
      INPUT one{};
      one.type = INPUT_KEYBOARD;
      one.ki.wVk = VK_SHIFT;
      one.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_SHIFT, MAPVK_VK_TO_VSC));
      one.ki.dwFlags = flags;
      input.push_back(one);
    };
    if (shift) key(0);
    for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
      INPUT one{};
      one.type = INPUT_MOUSE;
      one.mi.dwFlags = button;
      input.push_back(one);
    }
    if (shift) key(KEYEVENTF_KEYUP);
    return SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT)) == input.size();
  }
  // A key pressed with a modifier held (VK_CONTROL, VK_SHIFT, VK_MENU for Alt).
  bool Chord(WORD modifier, WORD key) const {
    return Keys({{modifier, true}, {key, true}, {key, false}, {modifier, false}});
  }
  // Ctrl+S on the keyboard, as the system's input. False when the window cannot take it.
  bool PressCtrlS() const { return Chord(VK_CONTROL, 'S'); }
  // Digits typed into a control given the keyboard as a click would, its text selected first.
  bool TypeKeys(int id, const std::wstring& digits) const {
    if (!ToFront() || !GiveFocus(id)) return false;
    SendMessageW(Item(id), EM_SETSEL, 0, -1);
    for (const wchar_t digit : digits)
      if (!Keys({{static_cast<WORD>(digit), true}, {static_cast<WORD>(digit), false}}))
        return false;
    return true;
  }
  // The control with the keyboard focus in the editor's thread.
  HWND Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info);
    return info.hwndFocus;
  }
  // Waits until the control `id` has the keyboard focus.
  bool WaitForFocus(int id) const {
    const DWORD until = GetTickCount() + TimeLimit(5000);
    while (Focus() != Item(id) && GetTickCount() < until) Sleep(20);
    return Focus() == Item(id);
  }
  // The keyboard to a control, from this thread joined to the editor's input for the call.
  bool GiveFocus(int id) const {
    const DWORD own = GetCurrentThreadId();
    const DWORD theirs = GetWindowThreadProcessId(window_, nullptr);
    AttachThreadInput(own, theirs, TRUE);
    SetFocus(Item(id));
    AttachThreadInput(own, theirs, FALSE);
    return WaitForFocus(id);
  }
  // Waits until the status line says `part` (a command posted has then run).
  bool WaitForStatus(const std::wstring& part) const { return WaitForText(ids::kStatus, part); }

  // The message box the editor shows, once it appears; null when none appears in time.
  HWND WaitForBox() {
    const DWORD until = GetTickCount() + TimeLimit(15000);
    while (GetTickCount() < until) {
      for (HWND box : WindowsOf(process_.Id(), L"#32770"))
        if (IsWindowVisible(box)) return box;
      Sleep(50);
    }
    return nullptr;
  }
  // Waits until the window is back at its message loop or in a message box's: a message sent
  // from another thread is taken there, so a command that ran on has then ended or is asking.
  void Settle() const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, TimeLimit(15000), &result);
  }
  // Presses a button and waits for its command to end; false when it does not end in time (a
  // message box it should not have shown, say).
  bool Send(int id) const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                               reinterpret_cast<LPARAM>(Item(id)), SMTO_NORMAL, TimeLimit(15000),
                               &result) != 0;
  }

 private:
  Process process_;
  HWND window_ = nullptr;
};

// The legend's item `index` (0 the first saver) under the system's mouse.
bool PointAtLegendItem(const Editor& editor, WPARAM index) {
  if (!editor.ToFront()) return false;
  const LRESULT at = SendMessageW(editor.Item(ids::kSaverLegend), ids::kLegendItemCentre, index, 0);
  if (at == -1) return false;
  POINT where{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  ClientToScreen(editor.Item(ids::kSaverLegend), &where);
  return SetCursorPos(where.x, where.y);
}

// How many tools each of the editor's tooltips has, fewest first: one for each part it explains.
std::vector<LRESULT> ToolCounts(Editor& editor) {
  std::vector<LRESULT> counts;
  for (HWND tip : WindowsOf(editor.Program().Id(), L"tooltips_class32"))
    counts.push_back(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
  std::sort(counts.begin(), counts.end());
  return counts;
}

// Answers a message box and waits until it is gone.
void Answer(HWND box, int button) {
  PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
  const DWORD until = GetTickCount() + TimeLimit(15000);
  while (IsWindow(box) && GetTickCount() < until) Sleep(20);
}

// Today, as month and day, and a month that is not today's.
SYSTEMTIME Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

TEST(Editor, SelectsDaysPicksASaverSetsMinutesAndSavesWhatSaverPlanApplies) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  const SYSTEMTIME now = Today();
  const int rangeMonth = now.wMonth == 5 ? 6 : 5;
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window()) << "no window";
    // A range by Shift-click: three days of rangeMonth get Snow for 7 minutes.
    editor.Click(rangeMonth, 2);
    editor.Click(rangeMonth, 4, MK_SHIFT);
    EXPECT_TRUE(Has(editor.Text(ids::kDays), L"to")) << Utf8(editor.Text(ids::kDays));
    ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
    editor.Type(ids::kWait, L"7");
    // A range by dragging: two days of another month, given back to the default at once.
    editor.Drag(rangeMonth + 1, 10, 11);
    EXPECT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
    EXPECT_TRUE(editor.Send(ids::kRemove));
    // Today alone: Snow, 9 minutes, the logon screen on resume.
    editor.Click(now.wMonth, now.wDay);
    ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
    editor.Type(ids::kWait, L"9");
    editor.Tick(ids::kSecure);
    // Titled as Windows titles a document: its file's name, a star in front while edited.
    EXPECT_EQ(TextOf(editor.Window()), L"*Schedule.txt - SaverPlanEdit");
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_TRUE(Has(editor.Text(ids::kStatus), L"Saved")) << Utf8(editor.Text(ids::kStatus));
    EXPECT_EQ(TextOf(editor.Window()), L"Schedule.txt - SaverPlanEdit");
    EXPECT_EQ(editor.Close(), 0u);
  }
  // The file: every line that was there kept, the new days in date order after 0101.
  std::map<std::string, std::string> days;
  char key[5];
  for (int day = 2; day <= 4; ++day) {
    std::snprintf(key, sizeof key, "%02d%02d", rangeMonth, day);
    days[key] = folder.Ansi(L"Snow.scr") + ",420,1,0";
  }
  std::snprintf(key, sizeof key, "%02d%02d", now.wMonth, now.wDay);
  const std::string todayKey = key;
  days[todayKey] = folder.Ansi(L"Snow.scr") + ",540,1,1";
  std::string expected = folder.UsualText();
  if (days.count("0101")) expected.resize(expected.find("0101="));  // today is 1 January
  for (const auto& [day, value] : days) expected += day + "=" + value + "\r\n";
  EXPECT_EQ(folder.Schedule(), expected);
  EXPECT_EQ(ReadFile(folder.Path(L"Schedule.txt.bak")), folder.UsualText());

  // SaverPlan.exe applies today's entry as the editor wrote it.
  ResetSettings();
  EXPECT_EQ(RunToEnd({folder.Path(L"SaverPlan.exe"), L"", folder.Path(L"")}).exitCode, 0u);
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), folder.Ansi(L"Snow.scr"));
  EXPECT_EQ(DesktopValue("ScreenSaverIsSecure"), "1");
  EXPECT_EQ(DesktopValue("ScreenSaveTimeOut"), "540");
}

TEST(Editor, SaveAndApplyRunsSaverPlanAndSaysTheScheduleIsInEffect) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  ResetSettings();
  const SYSTEMTIME now = Today();
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(now.wMonth, now.wDay);
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
  editor.Type(ids::kWait, L"3");
  // The window is back at its messages while SaverPlan.exe runs, saying so.
  ASSERT_TRUE(editor.Send(ids::kSaveApply));
  EXPECT_TRUE(Has(editor.Text(ids::kStatus), L"Applying")) << Utf8(editor.Text(ids::kStatus));
  EXPECT_TRUE(editor.WaitForStatus(L"In effect")) << Utf8(editor.Text(ids::kStatus));
  EXPECT_TRUE(Has(editor.Text(ids::kStatus), L"SaverPlan.exe has run"));
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), folder.Ansi(L"Snow.scr"));
  EXPECT_EQ(DesktopValue("ScreenSaveTimeOut"), "180");
  EXPECT_EQ(editor.Close(), 0u);
}

TEST(Editor, ArrowKeysMoveTheDayAndTheDefaultIsSetInOption) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    editor.Click(1, 31);
    SendMessageW(editor.Item(ids::kYear), WM_KEYDOWN, VK_DOWN, 0);   // 31 January: 29 February
    SendMessageW(editor.Item(ids::kYear), WM_KEYDOWN, VK_RIGHT, 0);  // 1 March
    EXPECT_TRUE(Has(editor.Text(ids::kDays), L"1 March")) << Utf8(editor.Text(ids::kDays));
    ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
    ASSERT_TRUE(editor.Pick(ids::kDefaultSaver, folder.Shown(L"Snow")));
    editor.Type(ids::kDefaultWait, L"2");
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(),
            "; kept as it is\r\n[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Snow.scr") +
                ",120,1,0\r\n[Schedule]\r\n0101=" + folder.Ansi(L"Snow.scr") +
                ",300,1,1\r\n0301=" + folder.Ansi(L"Snow.scr") + ",600,1,0\r\n");
}

TEST(Editor, UnsavedChangesAreAskedAboutOnClose) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(3, 3);
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
  // Cancel keeps the window and the edit.
  PostMessageW(editor.Window(), WM_CLOSE, 0, 0);
  HWND box = editor.WaitForBox();
  ASSERT_TRUE(box) << "no question on close";
  EXPECT_TRUE(Has(BoxText(box), L"save the changes")) << Utf8(BoxText(box));
  Answer(box, IDCANCEL);
  editor.Settle();
  EXPECT_TRUE(editor.Program().Running());
  EXPECT_TRUE(IsWindow(editor.Window()));
  // Don't save closes it and leaves the file as it was.
  PostMessageW(editor.Window(), WM_CLOSE, 0, 0);
  box = editor.WaitForBox();
  ASSERT_TRUE(box);
  Answer(box, IDNO);
  EXPECT_EQ(editor.Program().Finish(), 0u);
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
}

// A file made read-only after it was opened: Save refuses, the edits stay in the window, and the
// same edit saves once the file is writable again.
TEST(Editor, AFileMadeReadOnlyAfterOpeningIsKeptAndTheSaveSaysWhy) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  const std::wstring path = folder.Path(L"Schedule.txt");
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(3, 3);
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  editor.Press(ids::kSave);
  HWND box = editor.WaitForBox();
  ASSERT_TRUE(box) << "no message";
  EXPECT_TRUE(Has(BoxText(box), L"cannot be saved")) << Utf8(BoxText(box));
  const std::wstring said = BoxText(box);
  Answer(box, IDOK);
  editor.Settle();
  EXPECT_EQ(editor.Text(ids::kStatus), said);
  EXPECT_TRUE(Has(TextOf(editor.Window()), L"*"));  // the edit stays in the window
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
  // Writable again, the same edit saves.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(editor.Send(ids::kSave));
  EXPECT_NE(folder.Schedule().find("0303=" + folder.Ansi(L"Snow.scr")), std::string::npos);
  EXPECT_EQ(editor.Close(), 0u);
}

TEST(Editor, AUtf8FileIsSavedAsAnsiAfterSayingSo) {
  EditorFolder folder;
  folder.Schedule("\xEF\xBB\xBF[Schedule]\r\n0101=" + folder.Ansi(L"Snow.scr") + ",300,1,1\r\n");
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(1, 2);
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
  editor.Press(ids::kSave);
  HWND box = editor.WaitForBox();
  ASSERT_TRUE(box) << "the conversion is not told";
  EXPECT_TRUE(Has(BoxText(box), L"UTF-8")) << Utf8(BoxText(box));
  Answer(box, IDOK);
  editor.Settle();
  EXPECT_EQ(folder.Schedule(), "[Schedule]\r\n0101=" + folder.Ansi(L"Snow.scr") +
                                   ",300,1,1\r\n0102=" + folder.Ansi(L"Snow.scr") + ",600,1,0\r\n");
  EXPECT_EQ(editor.Close(), 0u);
}

TEST(Editor, SaversAreListedByTheirDescriptionsOrElseByTheirFileNames) {
  EditorFolder folder;
  folder.AddTestSaver(L"Snowfall.scr");
  const std::string before = "[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                             ",600,1,0\r\n[Schedule]\r\n0101=" + folder.Ansi(L"Snowfall.scr") +
                             ",300,1,0\r\n";
  folder.Schedule(before);
  const SystemSaver system;
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    // Named in the schedule: by its description, with its file's name since the system's copy
    // has that description too; an empty file by its name. The legend names them as the lists do.
    for (const int combo : {ids::kSaver, ids::kDefaultSaver}) {
      EXPECT_TRUE(editor.Lists(combo, L"Test Snowfall (Snowfall.scr)"));
      EXPECT_TRUE(editor.Lists(combo, L"Plain"));
    }
    const std::wstring legend = editor.Text(ids::kSaverLegend);
    EXPECT_TRUE(Has(legend, L" = Test Snowfall (Snowfall.scr) (5 min)")) << Utf8(legend);
    EXPECT_TRUE(Has(legend, L" = Plain (10 min)")) << Utf8(legend);
    // In the system folder: by its description alone. Picked, its path is saved.
    EXPECT_TRUE(editor.Lists(ids::kDefaultSaver, L"Test Snowfall"));
    editor.Click(3, 3);
    ASSERT_TRUE(editor.Pick(ids::kSaver, L"Test Snowfall"));
    EXPECT_TRUE(Has(editor.Text(ids::kSaverLegend), L" = Test Snowfall (10 min)"))
        << Utf8(editor.Text(ids::kSaverLegend));
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(), before + "0303=" + system.Ansi() + ",600,1,0\r\n");
}

TEST(Editor, PreviewAndSettingsStartTheSelectedDaysSaver) {
  EditorFolder folder;
  folder.AddTestSaver(L"Snowfall.scr");
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                  ",600,1,0\r\n[Schedule]\r\n0101=" + folder.Ansi(L"Snowfall.scr") +
                  ",300,1,0\r\n");
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(1, 1);
  const std::wstring ran = folder.Path(L"Snowfall.scr.ran");
  EXPECT_TRUE(editor.Send(ids::kPreview));
  EXPECT_EQ(WaitForFile(ran, "/s\n"), "/s\n");
  EXPECT_TRUE(editor.Send(ids::kSettings));
  EXPECT_EQ(WaitForFile(ran, "/s\n/c\n"), "/s\n/c\n");
  EXPECT_EQ(editor.Close(), 0u);
}

// Preview of a saver that is no program (an empty file) says so plainly, with its name, and no
// place for an insert left unfilled.
TEST(Editor, PreviewOfAFileThatIsNoProgramSaysSo) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(3, 3);
  editor.Press(ids::kPreview);
  HWND box = editor.WaitForBox();
  ASSERT_TRUE(box) << "nothing said";
  const std::wstring said = BoxText(box);
  EXPECT_TRUE(Has(said, L"is an empty file")) << Utf8(said);
  EXPECT_TRUE(Has(said, folder.Path(L"Plain.scr"))) << Utf8(said);
  EXPECT_FALSE(Has(said, L"%1")) << Utf8(said);
  Answer(box, IDOK);
  EXPECT_EQ(editor.Close(), 0u);
}

TEST(Editor, CtrlSOnTheKeyboardSaves) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(3, 3);
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
  EXPECT_TRUE(Has(TextOf(editor.Window()), L"*"));
  ASSERT_TRUE(editor.PressCtrlS()) << "the window cannot take the keyboard";
  EXPECT_TRUE(editor.WaitForStatus(L"Saved")) << Utf8(editor.Text(ids::kStatus));
  EXPECT_FALSE(Has(TextOf(editor.Window()), L"*")) << Utf8(TextOf(editor.Window()));
  EXPECT_EQ(folder.Schedule(),
            folder.UsualText() + "0303=" + folder.Ansi(L"Snow.scr") + ",600,1,0\r\n");
  EXPECT_EQ(editor.Close(), 0u);
}

// Waits until the window's title has the unsaved star (`star`) or has it no more.
bool WaitForStar(const Editor& editor, bool star) {
  const DWORD until = GetTickCount() + TimeLimit(15000);
  while (Has(TextOf(editor.Window()), L"*") != star && GetTickCount() < until) Sleep(20);
  return Has(TextOf(editor.Window()), L"*") == star;
}

// Ctrl+Z and Ctrl+Y typed into the year: edits taken back and made again, past a save to the file
// as opened, each saved with Ctrl+S; inside the minutes box, Ctrl+Z undoes the box's typing.
TEST(Editor, UndoAndRedoOnTheKeyboardTakeEditsBackToTheFileAsOpened) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  const std::string snow = "0303=" + folder.Ansi(L"Snow.scr") + ",600,1,0\r\n";
  editor.Click(3, 3);
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
  ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Plain")));
  ASSERT_TRUE(editor.GiveFocus(ids::kYear));
  ASSERT_TRUE(editor.Chord(VK_CONTROL, 'Z'));
  EXPECT_TRUE(editor.WaitForText(ids::kSaver, L"Snow")) << Utf8(editor.Text(ids::kSaver));
  ASSERT_TRUE(editor.PressCtrlS());
  EXPECT_TRUE(editor.WaitForStatus(L"Saved")) << Utf8(editor.Text(ids::kStatus));
  EXPECT_EQ(folder.Schedule(), folder.UsualText() + snow);
  // Past the save: the file as opened, unsaved until saved again.
  ASSERT_TRUE(editor.Chord(VK_CONTROL, 'Z'));
  EXPECT_TRUE(WaitForStar(editor, true));
  ASSERT_TRUE(editor.PressCtrlS());
  EXPECT_TRUE(WaitForStar(editor, false));
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
  // Ctrl+Y makes it again; then Ctrl+Shift+Z the step after it.
  ASSERT_TRUE(editor.Chord(VK_CONTROL, 'Y'));
  EXPECT_TRUE(WaitForStar(editor, true));
  ASSERT_TRUE(editor.Keys({{VK_CONTROL, true},
                           {VK_SHIFT, true},
                           {'Z', true},
                           {'Z', false},
                           {VK_SHIFT, false},
                           {VK_CONTROL, false}}));
  EXPECT_TRUE(editor.WaitForText(ids::kSaver, L"Plain")) << Utf8(editor.Text(ids::kSaver));
  // In the minutes box, Ctrl+Z is the box's: the minutes typed go back to those shown before.
  ASSERT_TRUE(editor.TypeKeys(ids::kWait, L"15"));
  EXPECT_TRUE(editor.WaitForText(ids::kWait, L"15")) << Utf8(editor.Text(ids::kWait));
  ASSERT_TRUE(editor.Chord(VK_CONTROL, 'Z'));
  EXPECT_TRUE(editor.WaitForText(ids::kWait, L"10")) << Utf8(editor.Text(ids::kWait));
  EXPECT_TRUE(editor.Send(ids::kSave));
  EXPECT_EQ(folder.Schedule(),
            folder.UsualText() + "0303=" + folder.Ansi(L"Plain.scr") + ",600,1,0\r\n");
  EXPECT_EQ(editor.Close(), 0u);
}

// The year's context menu, shown open, once it is: null when none appears in time.
HWND WaitForMenu(Editor& editor) {
  const DWORD until = GetTickCount() + TimeLimit(10000);
  while (GetTickCount() < until) {
    for (HWND menu : WindowsOf(editor.Program().Id(), L"#32768"))
      if (IsWindowVisible(menu)) return menu;
    Sleep(20);
  }
  return nullptr;
}

// Waits until the menu is closed, and so the command chosen, if any, has been sent.
bool WaitForMenuGone(HWND menu, DWORD limit = 5000) {
  const DWORD until = GetTickCount() + TimeLimit(limit);
  while (IsWindowVisible(menu) && GetTickCount() < until) Sleep(20);
  return !IsWindowVisible(menu);
}

// A right click of the system's mouse on a day of the year.
bool RightClickOnScreen(const Editor& editor, int month, int day) {
  if (!editor.ToFront()) return false;
  POINT at = editor.CellCentre(month, day);
  ClientToScreen(editor.Item(ids::kYear), &at);
  if (!SetCursorPos(at.x, at.y)) return false;
  INPUT input[2]{};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  return SendInput(2, input, sizeof(INPUT)) == 2;
}

// Ctrl+C on a day, a right click on a range and Paste chosen from the menu by its letter; Shift+F10
// and "Back to the default entry" chosen with the arrow keys; both one step of Ctrl+Z.
TEST(Editor, ADaysEntryIsCopiedAndPastedOntoARangeFromTheContextMenu) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  // Nothing copied yet: Paste is grey, and its letter pastes nothing.
  ASSERT_TRUE(RightClickOnScreen(editor, 1, 1));
  HWND menu = WaitForMenu(editor);
  ASSERT_TRUE(menu);
  // A grey item's letter closes the menu with nothing chosen (Wine) or leaves it open (Windows),
  // which Escape then closes; Escape is sent only to a menu, never to the window.
  ASSERT_TRUE(editor.Keys({{'P', true}, {'P', false}}));
  if (!WaitForMenuGone(menu, 2000)) {
    ASSERT_TRUE(editor.Keys({{VK_ESCAPE, true}, {VK_ESCAPE, false}}));
    ASSERT_TRUE(WaitForMenuGone(menu));
  }
  editor.Settle();
  EXPECT_FALSE(Has(TextOf(editor.Window()), L"*")) << Utf8(TextOf(editor.Window()));
  ASSERT_TRUE(RightClickOnScreen(editor, 1, 1));
  menu = WaitForMenu(editor);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(editor.Keys({{'C', true}, {'C', false}}));  // Copy, by its letter
  EXPECT_TRUE(WaitForMenuGone(menu));
  EXPECT_TRUE(editor.WaitForFocus(ids::kYear));
  editor.Click(3, 3);
  editor.Click(3, 5, MK_SHIFT);
  ASSERT_TRUE(RightClickOnScreen(editor, 3, 4));
  menu = WaitForMenu(editor);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(editor.Keys({{'P', true}, {'P', false}}));
  EXPECT_TRUE(WaitForMenuGone(menu));
  const std::string snow = ",300,1,1\r\n";
  const std::string pasted = folder.UsualText() + "0303=" + folder.Ansi(L"Snow.scr") + snow +
                             "0304=" + folder.Ansi(L"Snow.scr") + snow +
                             "0305=" + folder.Ansi(L"Snow.scr") + snow;
  EXPECT_TRUE(WaitForStar(editor, true));
  EXPECT_TRUE(editor.Send(ids::kSave));
  EXPECT_EQ(folder.Schedule(), pasted);
  // From the keyboard: Shift+F10, then the last item.
  ASSERT_TRUE(editor.Chord(VK_SHIFT, VK_F10));
  menu = WaitForMenu(editor);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(editor.Keys({{VK_UP, true}, {VK_UP, false}, {VK_RETURN, true}, {VK_RETURN, false}}));
  EXPECT_TRUE(WaitForMenuGone(menu));
  EXPECT_TRUE(editor.WaitForStatus(L"3 days now use the default entry"))
      << Utf8(editor.Text(ids::kStatus));
  EXPECT_TRUE(editor.Send(ids::kSave));
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
  // Both were one step each.
  ASSERT_TRUE(editor.Chord(VK_CONTROL, 'Z'));
  EXPECT_TRUE(WaitForStar(editor, true));
  EXPECT_TRUE(editor.Send(ids::kSave));
  EXPECT_EQ(folder.Schedule(), pasted);
  ASSERT_TRUE(editor.Chord(VK_CONTROL, 'Z'));
  EXPECT_TRUE(WaitForStar(editor, true));
  EXPECT_TRUE(editor.Send(ids::kSave));
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
  EXPECT_EQ(editor.Close(), 0u);
}

TEST(Editor, AMissingFileStartsANewScheduleInTheUsersLanguage) {
  EditorFolder folder;
  {
    Editor editor(folder, GetACP() == 932 ? L"" : L"/lang ja");
    ASSERT_TRUE(editor.Window());
    EXPECT_TRUE(Has(TextOf(editor.Window()), L"新しいスケジュール"))
        << Utf8(TextOf(editor.Window()));
    EXPECT_TRUE(Has(editor.Text(ids::kSaverLabel), L"スクリーン セーバー"));
    // The savers beside the editor are offered without browsing.
    EXPECT_TRUE(editor.Lists(ids::kSaver, folder.Shown(L"Plain")));
    EXPECT_TRUE(editor.Lists(ids::kDefaultSaver, folder.Shown(L"Snow")));
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(), "<missing>");
}

// Options as SaverPlanCheck takes them, with any sign and in any letter case: the language they
// choose, and the schedule beside the editor opened, never a new one named after the option.
TEST(Editor, OptionsTakeAnySignAndLetterCase) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  const struct Row {
    const wchar_t* arguments;
    const wchar_t* title;
  } rows[] = {
      {L"/LANG ja", L"Schedule.txt - SaverPlanEdit (スケジュールの編集)"},
      {L"--lang ja", L"Schedule.txt - SaverPlanEdit (スケジュールの編集)"},
      {L"-Lang EN", L"Schedule.txt - SaverPlanEdit"},
  };
  for (const Row& row : rows) {
    Editor editor(folder, row.arguments);
    ASSERT_TRUE(editor.Window()) << Utf8(row.arguments);
    EXPECT_EQ(TextOf(editor.Window()), row.title) << Utf8(row.arguments);
    EXPECT_EQ(editor.Close(), 0u) << Utf8(row.arguments);
  }
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
}

// The task is asked about once the window is up, and the button registers it for the SaverPlan.exe
// beside the editor. (Wine keeps no action of a task, so what it starts is read back from the
// editor's own words, not from Task Scheduler.)
TEST(Editor, ShowsTheTaskAndRegistersItForTheSaverPlanBesideIt) {
  ASSERT_TRUE(analysis::RemoveTask().Ok());
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  EXPECT_TRUE(editor.WaitForText(ids::kTask, L"not registered")) << Utf8(editor.Text(ids::kTask));
  editor.Press(ids::kRegisterTask);
  EXPECT_TRUE(editor.WaitForStatus(L"now starts " + folder.Path(L"SaverPlan.exe")))
      << Utf8(editor.Text(ids::kStatus));
  EXPECT_TRUE(editor.WaitForText(ids::kTask, L"Task \"SaverPlan\": registered"))
      << Utf8(editor.Text(ids::kTask));
  const analysis::TaskQuery query = analysis::QueryTask();
  EXPECT_TRUE(query.registered) << query.result.text;
  EXPECT_TRUE(analysis::RemoveTask().Ok());
  EXPECT_EQ(editor.Close(), 0u);
}

// The installer package's commands (edit/InstallCommand.h), run as its custom actions run them:
// each ends by itself, with no window, its exit code telling whether it was done. The task is
// registered for the SaverPlan.exe beside the editor and removed; the administrator's schedule is
// copied in with the one there kept as Schedule.txt.bak; a SCHEDULE whose quotes add an option is
// refused whole, copying nothing and leaving the task.
TEST(Editor, RunsThePackagesCommandsWithNoWindow) {
  ASSERT_TRUE(analysis::RemoveTask().Ok());
  EditorFolder folder;
  ScratchFolder share;
  const std::wstring admins = share / L"Admin files";
  MakeFolder(admins);
  const std::wstring source = admins + L"\\Schedule.txt";
  WriteFile(source, "[OPTION]\r\nDefEnabled=0\r\n");
  folder.Schedule("the user's\r\n");
  const auto run = [&](const std::wstring& arguments) {
    return RunToEnd({folder.Path(L"SaverPlanEdit.exe"), arguments, folder.Path(L"")}).exitCode;
  };
  const auto registered = [] { return analysis::QueryTask().registered; };

  EXPECT_EQ(run(L"/quiet /install-task"), 0u);
  EXPECT_TRUE(registered());
  EXPECT_EQ(run(L"/quiet /copy-schedule \"" + source + L"\" /remove-task \"\""), 2u);
  EXPECT_TRUE(registered()) << "a SCHEDULE that adds /remove-task removed the task";
  EXPECT_EQ(folder.Schedule(), "the user's\r\n");
  EXPECT_EQ(run(L"/quiet /copy-schedule \"" + admins + L"\\None.txt\""), 2u);
  EXPECT_EQ(run(L"/quiet /copy-schedule \"" + source + L"\""), 0u);
  EXPECT_EQ(folder.Schedule(), "[OPTION]\r\nDefEnabled=0\r\n");
  EXPECT_EQ(ReadFile(folder.Path(L"Schedule.txt.bak")), "the user's\r\n");
  EXPECT_EQ(run(L"/quiet /remove-task"), 0u);
  EXPECT_FALSE(registered());
  EXPECT_EQ(run(L"/quiet /remove-task"), 0u) << "no task to remove is no failure";
  EXPECT_EQ(run(L"/quiet"), 2u);
  ASSERT_TRUE(DeleteFileW(folder.Path(L"SaverPlan.exe").c_str()));
  EXPECT_EQ(run(L"/quiet /install-task"), 2u) << "no SaverPlan.exe beside it";
  EXPECT_FALSE(registered());
}

// Minutes typed on the keyboard, digit by digit, in the day's box and in the default's: each box
// keeps the digits in the order typed, and what is typed is what is saved.
TEST(Editor, MinutesTypedOnTheKeyboardAreSavedAsTyped) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    editor.Click(3, 3);
    ASSERT_TRUE(editor.Pick(ids::kSaver, folder.Shown(L"Snow")));
    const struct {
      int box;
      const wchar_t* typed;
    } cases[] = {{ids::kWait, L"15"}, {ids::kDefaultWait, L"20"}};
    for (const auto& typing : cases) {
      ASSERT_TRUE(editor.TypeKeys(typing.box, typing.typed)) << "the window takes no keys";
      EXPECT_TRUE(editor.WaitForText(typing.box, typing.typed)) << Utf8(editor.Text(typing.box));
    }
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(),
            "; kept as it is\r\n[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                ",1200,1,0\r\n[Schedule]\r\n0101=" + folder.Ansi(L"Snow.scr") +
                ",300,1,1\r\n0303=" + folder.Ansi(L"Snow.scr") + ",900,1,0\r\n");
}

// Shift with the arrow keys, pressed on the keyboard, makes a range from the day clicked.
TEST(Editor, ShiftWithTheArrowKeysSelectsARange) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(3, 3);
  ASSERT_TRUE(editor.Keys({{VK_SHIFT, true},
                           {VK_RIGHT, true},
                           {VK_RIGHT, false},
                           {VK_RIGHT, true},
                           {VK_RIGHT, false},
                           {VK_SHIFT, false}}));
  EXPECT_TRUE(editor.WaitForText(ids::kDays, L"3 March to 5 March"))
      << Utf8(editor.Text(ids::kDays));
  ASSERT_TRUE(editor.Chord(VK_SHIFT, VK_DOWN));
  EXPECT_TRUE(editor.WaitForText(ids::kDays, L"3 March to 5 April"))
      << Utf8(editor.Text(ids::kDays));
  // Shift with a click of the mouse: from the same first day to the day clicked.
  ASSERT_TRUE(editor.ClickOnScreen(3, 10, true));
  EXPECT_TRUE(editor.WaitForText(ids::kDays, L"3 March to 10 March"))
      << Utf8(editor.Text(ids::kDays));
  ASSERT_TRUE(editor.ClickOnScreen(4, 2, false));
  EXPECT_TRUE(editor.WaitForText(ids::kDays, L"2 April")) << Utf8(editor.Text(ids::kDays));
  EXPECT_FALSE(Has(editor.Text(ids::kDays), L" to ")) << Utf8(editor.Text(ids::kDays));
  EXPECT_EQ(editor.Close(), 0u);
}

// The lines of a list box or a combo box, in order.
std::vector<std::wstring> ItemsOf(HWND list, bool combo) {
  std::vector<std::wstring> items;
  const LRESULT count = SendMessageW(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[4096] = L"";
    SendMessageW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                 reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

LRESULT CheckOf(const Editor& editor, int id) {
  return SendMessageW(editor.Item(id), BM_GETCHECK, 0, 0);
}

// 23 to 27 December, where 24 to 26 have their own entry (Snow, 5 minutes, logon screen): the
// saver, the wait and the logon screen are mixed. Space on "On resume" changes that item alone on
// each day; days on the default take its items with the change. Back to the default then says
// how many days changed.
TEST(Editor, AMixedSelectionShowsMixedFieldsAndAnEditChangesItsFieldAlone) {
  EditorFolder folder;
  const std::string plain = folder.Ansi(L"Plain.scr");
  const std::string snow = folder.Ansi(L"Snow.scr") + ",300,1,1\r\n";
  const std::string head =
      "[OPTION]\r\nDefEnabled=1\r\nDefScr=" + plain + ",600,1,0\r\n[Schedule]\r\n";
  folder.Schedule(head + "1224=" + snow + "1225=" + snow + "1226=" + snow);
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    editor.Click(12, 23);
    editor.Click(12, 27, MK_SHIFT);
    EXPECT_TRUE(editor.WaitForText(ids::kDays, L"23 December to 27 December"))
        << Utf8(editor.Text(ids::kDays));
    EXPECT_EQ(SendMessageW(editor.Item(ids::kSaver), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(editor.Text(ids::kWait), L"");
    EXPECT_EQ(CheckOf(editor, ids::kSecure), BST_INDETERMINATE);
    EXPECT_EQ(CheckOf(editor, ids::kActive), BST_CHECKED);
    EXPECT_TRUE(Has(editor.Text(ids::kDayNote), L"3 of these 5 days"))
        << Utf8(editor.Text(ids::kDayNote));
    ASSERT_TRUE(editor.GiveFocus(ids::kSecure));
    ASSERT_TRUE(editor.Keys({{VK_SPACE, true}, {VK_SPACE, false}}));
    const DWORD until = GetTickCount() + TimeLimit(5000);
    while (CheckOf(editor, ids::kSecure) != BST_CHECKED && GetTickCount() < until) Sleep(20);
    EXPECT_EQ(CheckOf(editor, ids::kSecure), BST_CHECKED);
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  const std::string mended = plain + ",600,1,1\r\n";
  const std::string saved = folder.Schedule();
  for (const std::string& line :
       {"1223=" + mended, "1224=" + snow, "1225=" + snow, "1226=" + snow, "1227=" + mended, head})
    EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
  {
    // 22 December, on the default, with the five days of their own.
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    editor.Click(12, 22);
    editor.Click(12, 27, MK_SHIFT);
    EXPECT_TRUE(editor.Send(ids::kRemove));
    EXPECT_TRUE(editor.WaitForStatus(L"5 days now use the default entry"))
        << Utf8(editor.Text(ids::kStatus));
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(), head);
}

// Save when another program changed the file: Reload shows the file as it is on disk (once the
// edits' loss is agreed to), Cancel keeps the edits and the file, Overwrite writes the edits.
TEST(Editor, AFileChangedOnDiskIsReloadedKeptOrOverwritten) {
  const struct {
    const wchar_t* button;
    bool saved;     // the edits are on disk afterwards
    bool reloaded;  // the window shows the file on disk
  } cases[] = {{L"&Reload", false, true}, {L"Cancel", false, false}, {L"&Overwrite", true, false}};
  for (const auto& answer : cases) {
    SCOPED_TRACE(Utf8(answer.button));
    EditorFolder folder;
    folder.Schedule(folder.UsualText());
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    editor.Click(3, 3);
    ASSERT_TRUE(editor.Pick(ids::kSaver, L"Snow"));
    const std::string changed = folder.UsualText() + "0303=" + folder.Ansi(L"Plain.scr") +
                                ",120,1,0\r\n; changed elsewhere\r\n";
    folder.Schedule(changed);
    editor.Press(ids::kSave);
    HWND box = editor.WaitForBox();
    ASSERT_TRUE(box) << "not asked";
    std::wstring said;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      said += TextOf(child) + L"\n";
    EXPECT_TRUE(Has(said, L"changed by another program")) << Utf8(said);
    // Cancel is the system's own button, in the system's language.
    HWND button = answer.button == std::wstring(L"Cancel")
                      ? GetDlgItem(box, IDCANCEL)
                      : FindWindowExW(box, nullptr, L"Button", answer.button);
    ASSERT_TRUE(button) << "no such button";
    PostMessageW(button, BM_CLICK, 0, 0);
    const DWORD until = GetTickCount() + TimeLimit(15000);
    while (IsWindow(box) && GetTickCount() < until) Sleep(20);
    if (answer.reloaded) {
      HWND drop = editor.WaitForBox();
      ASSERT_TRUE(drop) << "the edits' loss not asked";
      Answer(drop, IDOK);
    }
    editor.Settle();
    const std::wstring title = TextOf(editor.Window());
    EXPECT_EQ(Has(title, L"*"), !answer.saved && !answer.reloaded) << Utf8(title);
    if (answer.reloaded) EXPECT_EQ(editor.Text(ids::kWait), L"2");
    const std::string bytes = folder.Schedule();
    EXPECT_EQ(bytes.find("0303=" + folder.Ansi(L"Snow.scr")) != std::string::npos, answer.saved)
        << bytes;
    EXPECT_EQ(bytes == changed, !answer.saved);
    PostMessageW(editor.Window(), WM_CLOSE, 0, 0);
    if (Has(title, L"*")) {
      HWND ask = editor.WaitForBox();
      ASSERT_TRUE(ask);
      Answer(ask, IDNO);
    }
    EXPECT_EQ(editor.Program().Finish(), 0u);
  }
}

// A UTF-16 file opens converted; until it is saved the findings are those of the file on disk,
// which SaverPlan reads, headed so, and never "No problems".
TEST(Editor, AUtf16FileShowsTheFindingsOfTheFileOnDisk) {
  EditorFolder folder;
  const std::string text = "[Schedule]\r\n0101=" + folder.Ansi(L"Snow.scr") + ",300,1,1\r\n";
  std::string utf16 = "\xFF\xFE";
  for (const char c : text) utf16 += std::string{c, '\0'};
  folder.Schedule(utf16);
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  const std::vector<std::wstring> findings = ItemsOf(editor.Item(ids::kFindings), false);
  ASSERT_GE(findings.size(), 2u);
  EXPECT_TRUE(Has(findings.front(), L"the file as it is saved on disk")) << Utf8(findings.front());
  for (const std::wstring& finding : findings)
    EXPECT_FALSE(Has(finding, L"No problems")) << Utf8(finding);
  // The heading is no finding: a click on it selects no day.
  SendMessageW(editor.Item(ids::kFindings), LB_SETCURSEL, 0, 0);
  SendMessageW(editor.Window(), WM_COMMAND, MAKEWPARAM(ids::kFindings, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(editor.Item(ids::kFindings)));
  EXPECT_EQ(editor.Close(), 0u);
}

// Four copies of one saver (one description), two names in two folders: four lines that read
// apart. A saver added on 1 January keeps every other saver's letter.
TEST(Editor, SaversThatShareANameReadApartAndKeepTheirLetters) {
  EditorFolder folder;
  folder.AddTestSaver(L"Snow1.scr");
  folder.AddTestSaver(L"Snow2.scr");
  const std::wstring other = folder.Path(L"Other");
  MakeFolder(other);
  for (const wchar_t* name : {L"Snow1.scr", L"Snow2.scr"})
    ASSERT_TRUE(CopyFileW(TestSaverPath.c_str(), (other + L"\\" + name).c_str(), FALSE));
  const std::string otherAnsi = Ansi(other);
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                  ",600,1,0\r\n[Schedule]\r\n0301=" + otherAnsi +
                  "\\Snow1.scr,300,1,0\r\n0302=" + otherAnsi + "\\Snow2.scr,300,1,0\r\n");
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  std::vector<std::wstring> snowfalls;
  for (const std::wstring& item : ItemsOf(editor.Item(ids::kSaver), true))
    if (Has(item, L"Test Snowfall")) snowfalls.push_back(item);
  ASSERT_EQ(snowfalls.size(), 4u);
  std::sort(snowfalls.begin(), snowfalls.end());
  EXPECT_EQ(std::unique(snowfalls.begin(), snowfalls.end()), snowfalls.end())
      << Utf8(snowfalls[0]) << " | " << Utf8(snowfalls[1]) << " | " << Utf8(snowfalls[2]);
  // "A = Plain (10 min),  B = ...": each letter with its saver, before and after.
  auto pairs = [&] {
    std::wstring legend = editor.Text(ids::kSaverLegend);
    std::vector<std::wstring> found;
    for (std::size_t at = legend.find(L" = "); at != std::wstring::npos;
         at = legend.find(L" = ", at + 3)) {
      const std::size_t end = legend.find(L",  ", at);
      found.push_back(legend.substr(at - 1, end == std::wstring::npos ? end : end - at + 1));
    }
    return found;
  };
  const std::vector<std::wstring> before = pairs();
  ASSERT_EQ(before.size(), 3u) << Utf8(editor.Text(ids::kSaverLegend));
  editor.Click(1, 1);
  ASSERT_TRUE(editor.Pick(ids::kSaver, L"Snow"));
  const std::vector<std::wstring> after = pairs();
  EXPECT_EQ(after.size(), 4u) << Utf8(editor.Text(ids::kSaverLegend));
  for (const std::wstring& pair : before)
    EXPECT_NE(std::find(after.begin(), after.end(), pair), after.end())
        << Utf8(pair) << " in " << Utf8(editor.Text(ids::kSaverLegend));
  PostMessageW(editor.Window(), WM_CLOSE, 0, 0);
  HWND ask = editor.WaitForBox();
  ASSERT_TRUE(ask);
  Answer(ask, IDNO);
  EXPECT_EQ(editor.Program().Finish(), 0u);
}

// The letter a control's text marks with '&' (upper case), or 0 when it marks none.
wchar_t MnemonicOf(const std::wstring& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] == L'&') {
      ++i;
      continue;
    }
    wchar_t letter[2] = {text[i + 1], 0};
    CharUpperW(letter);
    return letter[0];
  }
  return 0;
}

// The Alt+letters of a window: each control that shows one, by its letter. A letter marked twice
// fails the test.
std::map<wchar_t, std::wstring> MnemonicsOf(HWND window) {
  std::map<wchar_t, std::wstring> letters;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t type[64] = L"";
    GetClassNameW(child, type, 64);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    const bool label = lstrcmpiW(type, L"Static") == 0 && !(style & SS_NOPREFIX);
    if (!label && lstrcmpiW(type, L"Button") != 0) continue;
    const std::wstring text = TextOf(child);
    if (const wchar_t letter = MnemonicOf(text)) {
      const auto [at, added] = letters.emplace(letter, text);
      EXPECT_TRUE(added) << "Alt+" << Utf8(std::wstring(1, letter)) << " marks both "
                         << Utf8(at->second) << " and " << Utf8(text);
    }
  }
  return letters;
}

// Every label's Alt+letter moves the keyboard to its field, in English and in Japanese, and no
// two controls share a letter.
TEST(Editor, EveryLabelsAltLetterMovesToItsField) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  const struct {
    int label;
    int field;
  } labels[] = {{ids::kYearLabel, ids::kYear},
                {ids::kSaverLabel, ids::kSaver},
                {ids::kWaitLabel, ids::kWait},
                {ids::kDefaultSaverLabel, ids::kDefaultSaver},
                {ids::kDefaultWaitLabel, ids::kDefaultWait},
                {ids::kFindingsLabel, ids::kFindings}};
  for (const wchar_t* language : {L"/lang en", L"/lang ja"}) {
    Editor editor(folder, language);
    ASSERT_TRUE(editor.Window());
    const std::map<wchar_t, std::wstring> letters = MnemonicsOf(editor.Window());
    EXPECT_GE(letters.size(), 19u);
    for (const auto& [label, field] : labels) {
      const std::wstring text = editor.Text(label);
      const wchar_t letter = MnemonicOf(text);
      ASSERT_NE(letter, 0) << Utf8(text) << " has no Alt+letter";
      ASSERT_TRUE(editor.GiveFocus(ids::kSave));
      ASSERT_TRUE(editor.Chord(VK_MENU, static_cast<WORD>(letter)));
      EXPECT_TRUE(editor.WaitForFocus(field))
          << Utf8(language) << ": Alt+" << Utf8(std::wstring(1, letter)) << " on " << Utf8(text);
    }
    EXPECT_EQ(editor.Close(), 0u);
  }
}

// The user's DPI (LogPixels), which each program reads as it starts, set until Restore; none
// when `dpi` is 0.
class UserDpi {
 public:
  explicit UserDpi(int dpi) {
    if (!dpi || RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_ALL_ACCESS,
                              &key_) != ERROR_SUCCESS)
      return;
    DWORD size = sizeof before_;
    had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&before_),
                            &size) == ERROR_SUCCESS;
    Set(static_cast<DWORD>(dpi));
  }
  ~UserDpi() { Restore(); }
  UserDpi(const UserDpi&) = delete;
  UserDpi& operator=(const UserDpi&) = delete;
  void Restore() {
    if (!key_) return;
    if (had_)
      Set(before_);
    else
      RegDeleteValueW(key_, L"LogPixels");
    RegCloseKey(key_);
    key_ = nullptr;
  }

 private:
  void Set(DWORD value) {
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
  }
  HKEY key_ = nullptr;
  DWORD before_ = 96;
  bool had_ = false;
};

// The DPI a test in a virtual desktop gives the editor (SAVERPLAN_TEST_DPI, set in the user's
// settings for the editor's start), or 0 for the test's own screen; and the language it speaks
// there (SAVERPLAN_TEST_LANG, English unless "ja").
int TestDpi() {
  char asked[8] = "";
  return GetEnvironmentVariableA("SAVERPLAN_TEST_DPI", asked, sizeof asked) ? atoi(asked) : 0;
}
std::wstring TestLanguage() {
  char asked[8] = "";
  GetEnvironmentVariableA("SAVERPLAN_TEST_LANG", asked, sizeof asked);
  return std::string(asked) == "ja" ? L"ja" : L"en";
}

// The window fits the screen it opens on, and Save, Register and the last day of the year can be
// reached, scrolled into view where the screen is smaller than the layout. Run on the test's own
// screen, and by editor_fits_* inside Wine virtual desktops of 800x600, of 1024x768 and 1366x768
// at 144 dots per inch, and of the screens where it fits whole.
TEST(EditorFits, SaveAndTheLastDayCanBeReached) {
  const int dpi = TestDpi();
  UserDpi userDpi(dpi);
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  userDpi.Restore();
  ASSERT_TRUE(editor.Window());
  RECT work{}, frame{}, client{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(editor.Window(), &frame);
  EXPECT_TRUE(frame.left >= work.left && frame.top >= work.top && frame.right <= work.right &&
              frame.bottom <= work.bottom)
      << "window " << frame.left << "," << frame.top << "-" << frame.right << "," << frame.bottom
      << " work area " << work.right << "x" << work.bottom;
  GetClientRect(editor.Window(), &client);
  MapWindowPoints(editor.Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  auto shown = [&](const RECT& box) {
    return box.left >= client.left && box.top >= client.top && box.right <= client.right &&
           box.bottom <= client.bottom;
  };
  // The year's 31 by 12 cells are at least 26 + 2 by 20 + 2 pixels at 96 dots per inch: at 144,
  // half as large again, and wider where the window is.
  RECT year{};
  GetWindowRect(editor.Item(ids::kYear), &year);
  if (dpi) EXPECT_GE(year.right - year.left, MulDiv(31 * 28, dpi, 96));
  if (dpi) EXPECT_GE(year.bottom - year.top, MulDiv(12 * 22, dpi, 96));
  // The buttons at the foot of the window, each scrolled into view when the keyboard moves to it
  // (the window follows it); the top right: 31 December.
  for (const int id : {ids::kSave, ids::kSaveApply, ids::kRegisterTask}) {
    ASSERT_TRUE(editor.GiveFocus(id));
    editor.Settle();
    RECT button{};
    GetWindowRect(editor.Item(id), &button);
    EXPECT_TRUE(shown(button)) << "button " << id << " at " << button.left << "," << button.top;
  }
  SendMessageW(editor.Window(), WM_HSCROLL, SB_RIGHT, 0);
  SendMessageW(editor.Window(), WM_VSCROLL, SB_TOP, 0);
  POINT last = editor.CellCentre(12, 31);
  ClientToScreen(editor.Item(ids::kYear), &last);
  EXPECT_TRUE(shown({last.x - 2, last.y - 2, last.x + 2, last.y + 2}))
      << "31 December at " << last.x << "," << last.y;
  EXPECT_EQ(editor.Close(), 0u);
}

bool Inside(const RECT& box, const RECT& area) {
  return box.left >= area.left && box.top >= area.top && box.right <= area.right &&
         box.bottom <= area.bottom;
}
bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
std::string Describe(const RECT& box) {
  return std::to_string(box.left) + "," + std::to_string(box.top) + "-" +
         std::to_string(box.right) + "," + std::to_string(box.bottom);
}

// A control's text as a person sees it, measured in the control's own font: true when it fits.
// A label wraps at its width, as the control draws it; a button or a check box shows one line
// beside its edges or its box.
bool TextFits(HWND control, int dpi, std::string* said) {
  wchar_t type[32] = L"";
  GetClassNameW(control, type, 32);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  const bool label = lstrcmpiW(type, L"Static") == 0;
  if (!label && lstrcmpiW(type, L"Button") != 0) return true;
  std::wstring text = TextOf(control);
  if (text.empty()) return true;
  if (!label || !(style & SS_NOPREFIX)) {
    std::wstring shown;  // the mnemonic marks are not drawn
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == L'&' && i + 1 < text.size()) ++i;
      shown += text[i];
    }
    text = shown;
  }
  // The editor's font, which another process cannot read from its handle: the system's message
  // font at the editor's DPI, bold for the entries' headings.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const HDC dc = CreateCompatibleDC(nullptr);
  LOGFONTW look = metrics.lfMessageFont;
  look.lfHeight = MulDiv(look.lfHeight, dpi, GetDeviceCaps(dc, LOGPIXELSY));
  const int id = GetDlgCtrlID(control);
  if (id == ids::kDays || id == ids::kDefaultGroup) look.lfWeight = FW_BOLD;
  const HFONT same = CreateFontIndirectW(&look);
  const HGDIOBJ old = SelectObject(dc, same);
  RECT client{};
  GetClientRect(control, &client);
  SIZE line{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &line);
  RECT wrapped{0, 0, client.right, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(same);
  // Beside the text: a push button's edges, or a check box's box and the gap after it.
  const LONG kind = style & BS_TYPEMASK;
  const int beside = label                                               ? 0
                     : kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON ? MulDiv(6, dpi, 96)
                                                                         : MulDiv(17, dpi, 96);
  const bool fits = label ? wrapped.right <= client.right && wrapped.bottom <= client.bottom
                          : line.cx + beside <= client.right && line.cy <= client.bottom;
  *said = "\"" + Utf8(text) + "\" needs " +
          (label ? std::to_string(wrapped.right) + "x" + std::to_string(wrapped.bottom)
                 : std::to_string(line.cx + beside) + "x" + std::to_string(line.cy)) +
          " in " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
  return fits;
}

// Every visible control of the window lies inside its client area and the work area, no two
// overlap, and none cuts its text.
void ExpectWhole(HWND window, int dpi, const std::string& when) {
  SCOPED_TRACE(when);
  RECT work{}, client{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  std::vector<std::pair<HWND, RECT>> shown;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT box{};
    GetWindowRect(child, &box);
    const std::string name =
        Utf8(TextOf(child)) + " (id " + std::to_string(GetDlgCtrlID(child)) + ")";
    EXPECT_TRUE(Inside(box, client))
        << name << " at " << Describe(box) << ", the client area " << Describe(client);
    EXPECT_TRUE(Inside(box, work)) << name << " at " << Describe(box);
    for (const auto& [other, otherBox] : shown)
      EXPECT_FALSE(Overlap(box, otherBox))
          << name << " at " << Describe(box) << " overlaps " << Utf8(TextOf(other)) << " (id "
          << GetDlgCtrlID(other) << ") at " << Describe(otherBox);
    std::string said;
    EXPECT_TRUE(TextFits(child, dpi, &said)) << name << ": " << said;
    shown.emplace_back(child, box);
  }
  EXPECT_GE(shown.size(), 38u);
}

// On the screens of our users, 1366x768 at 96 dots per inch and 1920x1080 at 144, in English and
// in Japanese (editor_layout_*, in virtual desktops): the window opens whole, with no scroll bar,
// no control outside it or over another and no text cut, and a taskbar's height to spare. Made
// larger (maximised), it uses the room: the year's cells widen, and the wait boxes keep their
// up-down arrows beside them.
TEST(EditorLayout, OpensWholeWithNoTextCutAndUsesTheRoomItIsGiven) {
  const int dpi = TestDpi();
  if (!dpi) GTEST_SKIP() << "run in a virtual desktop of a given DPI";
  UserDpi userDpi(dpi);
  EditorFolder folder;
  folder.Schedule(folder.UsualText() + "0230=" + folder.Ansi(L"Snow.scr") + ",300,1,0\r\n");
  Editor editor(folder, L"/lang " + TestLanguage());
  userDpi.Restore();
  ASSERT_TRUE(editor.Window());
  // The task's line is shown once Task Scheduler answers, and laid out again then.
  EXPECT_TRUE(editor.WaitForText(ids::kTask, L"SaverPlan")) << Utf8(editor.Text(ids::kTask));
  editor.Settle();
  const HWND window = editor.Window();
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) << "a scroll bar";
  RECT work{}, frame{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(window, &frame);
  EXPECT_TRUE(Inside(frame, work)) << Describe(frame) << " in " << Describe(work);
  // Windows' taskbar takes 48 pixels at 96 dots per inch (Windows 11) from the screen's height,
  // which the virtual desktop leaves: the window fits beside it too.
  EXPECT_LE(frame.bottom - frame.top, work.bottom - work.top - MulDiv(48, dpi, 96));
  ExpectWhole(window, dpi, "as it opens");

  RECT year{};
  GetWindowRect(editor.Item(ids::kYear), &year);
  SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  editor.Settle();
  ExpectWhole(window, dpi, "maximised");
  RECT wider{};
  GetWindowRect(editor.Item(ids::kYear), &wider);
  if (frame.right - frame.left < work.right - work.left)
    EXPECT_GT(wider.right - wider.left, year.right - year.left) << "the year did not grow";
  SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  editor.Settle();
  for (const auto& [box, arrows] :
       {std::pair{ids::kWait, ids::kWaitSpin}, std::pair{ids::kDefaultWait, ids::kDefaultSpin}}) {
    RECT field{}, spin{};
    GetWindowRect(editor.Item(box), &field);
    GetWindowRect(editor.Item(arrows), &spin);
    EXPECT_TRUE(IsWindowVisible(editor.Item(arrows)));
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(editor.Item(arrows), UDM_GETBUDDY, 0, 0)),
              editor.Item(box));
    EXPECT_EQ(spin.left, field.right) << Describe(spin) << " beside " << Describe(field);
    EXPECT_EQ(spin.top, field.top);
    EXPECT_EQ(spin.bottom, field.bottom);
  }
  EXPECT_EQ(editor.Close(), 0u);
}

// The legend as a person uses it: each saver's item has a tooltip of its own, and a click of the
// system's mouse on the default's item selects the days the default covers, so that the wait
// typed next is set on exactly those days and no other.
TEST(Editor, EachLegendItemHasItsTooltipAndTheDefaultsSelectsItsDays) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    // The legend's tooltip has a tool for each saver's item (their texts are the model's), none
    // for the heading; beside it the two saver lists' and the year's one, which tells the day under
    // the mouse.
    EXPECT_EQ(ToolCounts(editor), (std::vector<LRESULT>{1, 2, 2}));
    ASSERT_TRUE(PointAtLegendItem(editor, 1));
    // The system's mouse clicks the default's item.
    INPUT click[2]{};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, click, sizeof(INPUT)), 2u);
    // 2 January to 31 December: one range.
    EXPECT_TRUE(editor.WaitForText(ids::kDays, L"2 January")) << Utf8(editor.Text(ids::kDays));
    EXPECT_TRUE(editor.WaitForFocus(ids::kYear));
    editor.Type(ids::kWait, L"7");
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  // Every day but 1 January, whose own entry stays, now has the default's saver for 7 minutes.
  std::string expected = folder.UsualText();
  for (int month = 1; month <= 12; ++month)
    for (int day = month == 1 ? 2 : 1; day <= kMonthDays[month - 1]; ++day) {
      char key[5];
      std::snprintf(key, sizeof key, "%02d%02d", month, day);
      expected += std::string(key) + "=" + folder.Ansi(L"Plain.scr") + ",420,1,0\r\n";
    }
  EXPECT_EQ(folder.Schedule(), expected);
}

// IAccessible's id, spelt out: the import library's symbol of that name is no IID.
constexpr IID kAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Asks a COM object of another process, which answers through the editor's window.
std::wstring NameOf(IAccessible* year, long child) {
  VARIANT id{};
  id.vt = VT_I4;
  id.lVal = child;
  BSTR name = nullptr;
  if (year->get_accName(id, &name) != S_OK || !name) return L"<none>";
  std::wstring text(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}
long StateOf(IAccessible* year, long child) {
  VARIANT id{}, state{};
  id.vt = VT_I4;
  id.lVal = child;
  return year->get_accState(id, &state) == S_OK && state.vt == VT_I4 ? state.lVal : -1;
}

// A screen reader's view of the year (Active Accessibility, from another process): a list of the
// 366 days, each named with what applies on it, the days selected and the focused one marked.
TEST(Editor, AScreenReaderHearsEachDayByNameWithItsState) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Click(1, 2);
  editor.Click(1, 4, MK_SHIFT);
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  {
    IAccessible* year = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(editor.Item(ids::kYear), OBJID_CLIENT, kAccessible,
                                         reinterpret_cast<void**>(&year)),
              S_OK);
    ASSERT_TRUE(year);
    long count = 0;
    EXPECT_EQ(year->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 366);
    EXPECT_EQ(NameOf(year, CHILDID_SELF), L"Year");
    EXPECT_EQ(NameOf(year, 1), L"1 January: Snow, 5 minutes, on; logon screen on resume");
    EXPECT_EQ(NameOf(year, 2), L"2 January: Plain, 10 minutes, on; by the default entry");
    EXPECT_EQ(NameOf(year, 366), L"31 December: Plain, 10 minutes, on; by the default entry");
    const struct {
      long child;
      bool selected, focused;
    } days[] = {// The focus is on the day Shift-clicked, the moving end of the range.
                {1, false, false},
                {2, true, false},
                {3, true, false},
                {4, true, true},
                {5, false, false}};
    for (const auto& day : days) {
      const long state = StateOf(year, day.child);
      EXPECT_EQ((state & STATE_SYSTEM_SELECTED) != 0, day.selected) << day.child;
      EXPECT_EQ((state & STATE_SYSTEM_FOCUSED) != 0, day.focused) << day.child;
      EXPECT_TRUE(state & STATE_SYSTEM_SELECTABLE) << day.child;
    }
    VARIANT focus{};
    EXPECT_EQ(year->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, 4);
    // Where a day is on the screen: 4 January's cell, under its centre.
    VARIANT fourth{};
    fourth.vt = VT_I4;
    fourth.lVal = 4;
    long left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(year->accLocation(&left, &top, &width, &height, fourth), S_OK);
    POINT centre = editor.CellCentre(1, 4);
    ClientToScreen(editor.Item(ids::kYear), &centre);
    EXPECT_TRUE(centre.x >= left && centre.x < left + width && centre.y >= top &&
                centre.y < top + height)
        << left << "," << top << " " << width << "x" << height;
    year->Release();
  }
  CoUninitialize();
  EXPECT_EQ(editor.Close(), 0u);
}
// ---- A newcomer's year and the keys of every Windows editor, typed and clicked as people do.

// The day panel's heading once it is "Entry of the day: `days`"; false when it does not become so.
bool WaitForDays(const Editor& editor, const std::wstring& days) {
  const std::wstring wanted = L"Entry of the day: " + days;
  const DWORD until = GetTickCount() + TimeLimit(10000);
  while (editor.Text(ids::kDays) != wanted && GetTickCount() < until) Sleep(20);
  return editor.Text(ids::kDays) == wanted;
}

// A key alone, pressed and let go.
std::vector<std::pair<WORD, bool>> Stroke(WORD key) {
  return {{key, true}, {key, false}};
}

// Keys with a modifier held: Shift, Ctrl or both.
std::vector<std::pair<WORD, bool>> Held(std::initializer_list<WORD> modifiers,
                                        std::initializer_list<WORD> keys) {
  std::vector<std::pair<WORD, bool>> strokes;
  for (const WORD modifier : modifiers) strokes.push_back({modifier, true});
  for (const WORD key : keys) {
    strokes.push_back({key, true});
    strokes.push_back({key, false});
  }
  for (const WORD modifier : modifiers) strokes.push_back({modifier, false});
  return strokes;
}

// The file's bytes once they hold `part`, or as they are when they do not in time.
std::string WaitForFileHolding(const std::wstring& path, const std::string& part) {
  const DWORD until = GetTickCount() + TimeLimit(15000);
  std::string bytes = ReadFile(path);
  while (bytes.find(part) == std::string::npos && GetTickCount() < until) {
    Sleep(50);
    bytes = ReadFile(path);
  }
  return bytes;
}

// Keys typed are taken after messages sent, so a check box's state is waited for.
bool WaitForCheck(const Editor& editor, int id, LRESULT state) {
  const DWORD until = GetTickCount() + TimeLimit(10000);
  while (CheckOf(editor, id) != state && GetTickCount() < until) Sleep(20);
  return CheckOf(editor, id) == state;
}

// Keys as the system's input, in one call so that nothing comes between a modifier and its key;
// the keys of the cursor block are extended keys, as a keyboard sends them (not the keypad's).
bool Press(const Editor& editor, const std::vector<std::pair<WORD, bool>>& strokes) {
  if (!editor.ToFront()) return false;
  std::vector<INPUT> keys;
  for (const auto& [code, down] : strokes) {
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = code;
    key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
    key.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    for (const WORD extended :
         {VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_DELETE})
      if (code == extended) key.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    keys.push_back(key);
  }
  return SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)) == keys.size();
}

// The day under the keyboard is scrolled into view as the year's keys move it, on a screen
// smaller than the layout as on one where it fits: 31 December at the year's far end, then 1
// January back at its start.
TEST(EditorFits, TheDayUnderTheKeyboardIsScrolledIntoView) {
  const int dpi = TestDpi();
  UserDpi userDpi(dpi);
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  userDpi.Restore();
  ASSERT_TRUE(editor.Window());
  ASSERT_TRUE(editor.Chord(VK_MENU, 'Y'));
  ASSERT_TRUE(editor.WaitForFocus(ids::kYear));
  const int half = MulDiv(10, dpi ? dpi : 96, 96);  // within the least cell, 26 by 20 at 96
  const struct {
    WORD key;
    int month, day;
    const wchar_t* days;
  } rows[] = {{VK_END, 12, 31, L"31 December"}, {VK_HOME, 1, 1, L"1 January"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(Utf8(row.days));
    ASSERT_TRUE(Press(editor, Held({VK_CONTROL}, {row.key})));
    ASSERT_TRUE(WaitForDays(editor, row.days)) << Utf8(editor.Text(ids::kDays));
    editor.Settle();
    RECT client{};
    GetClientRect(editor.Window(), &client);
    MapWindowPoints(editor.Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    POINT centre = editor.CellCentre(row.month, row.day);
    ClientToScreen(editor.Item(ids::kYear), &centre);
    EXPECT_TRUE(centre.x - half >= client.left && centre.x + half <= client.right &&
                centre.y - half >= client.top && centre.y + half <= client.bottom)
        << "the day at " << centre.x << "," << centre.y << ", the client area " << Describe(client);
  }
  EXPECT_EQ(editor.Close(), 0u);
}

// An empty folder: the status says where to begin; the default's saver chosen on the keyboard
// ticks "Use the default entry", so Ctrl+S saves a default SaverPlan uses; unticking it stays
// possible and is saved too.
TEST(Editor, ANewcomersDefaultIsSwitchedOnAndSavedAsSaverPlanUsesIt) {
  EditorFolder folder;
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  EXPECT_TRUE(editor.WaitForStatus(L"A new schedule")) << Utf8(editor.Text(ids::kStatus));
  EXPECT_EQ(CheckOf(editor, ids::kDefaultEnabled), BST_UNCHECKED);
  ASSERT_TRUE(editor.Chord(VK_MENU, 'C'));  // "S&creen saver:" of the default entry
  ASSERT_TRUE(editor.WaitForFocus(ids::kDefaultSaver));
  ASSERT_TRUE(Press(editor, Held({}, {'S', 'N'})));
  ASSERT_TRUE(editor.WaitForText(ids::kDefaultSaver, folder.Shown(L"Snow")))
      << Utf8(editor.Text(ids::kDefaultSaver));
  EXPECT_TRUE(WaitForCheck(editor, ids::kDefaultEnabled, BST_CHECKED));
  EXPECT_TRUE(editor.WaitForStatus(L"now used on every day")) << Utf8(editor.Text(ids::kStatus));
  ASSERT_TRUE(editor.PressCtrlS());
  const std::string on = WaitForFileHolding(folder.Path(L"Schedule.txt"), "DefEnabled=1\r\n");
  EXPECT_NE(on.find("DefEnabled=1\r\n"), std::string::npos) << on;
  EXPECT_NE(on.find("DefScr=" + folder.Ansi(L"Snow.scr") + ",600,1,0\r\n"), std::string::npos)
      << on;
  // Unticked on the keyboard: the default is off and stays so in the file.
  ASSERT_TRUE(editor.Chord(VK_MENU, 'U'));
  EXPECT_TRUE(WaitForCheck(editor, ids::kDefaultEnabled, BST_UNCHECKED));
  ASSERT_TRUE(editor.PressCtrlS());
  const std::string off = WaitForFileHolding(folder.Path(L"Schedule.txt"), "DefEnabled=0\r\n");
  EXPECT_NE(off.find("DefEnabled=0\r\n"), std::string::npos) << off;
  EXPECT_EQ(editor.Close(), 0u);
}

// With the default off, a day of no entry is said as the checker says it: nothing applies.
TEST(Editor, ADayWhereNothingAppliesIsSaidSo) {
  EditorFolder folder;
  folder.Schedule("[OPTION]\r\nDefEnabled=0\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                  ",600,1,0\r\n");
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  ASSERT_TRUE(editor.ClickOnScreen(3, 3, false));
  ASSERT_TRUE(WaitForDays(editor, L"3 March"));
  EXPECT_TRUE(editor.WaitForText(ids::kDayNote, L"Nothing applies on this day"))
      << Utf8(editor.Text(ids::kDayNote));
  EXPECT_TRUE(Has(editor.Text(ids::kLegend), L"Grey: nothing applies"))
      << Utf8(editor.Text(ids::kLegend));
  EXPECT_FALSE(Has(editor.Text(ids::kDayNote), L"default entry. Change"));
  EXPECT_EQ(editor.Close(), 0u);
}

// The day's note takes the lines its text needs whenever the selection changes, not only after an
// edit: from a day of its own entry (one line) to a day where nothing applies (three).
TEST(Editor, TheDaysNoteIsShownWholeAfterTheSelectionMoves) {
  EditorFolder folder;
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                  ",600,1,0\r\n[Schedule]\r\n0301=" + folder.Ansi(L"Snow.scr") + ",300,1,0\r\n");
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  ASSERT_TRUE(editor.ClickOnScreen(3, 1, false));
  ASSERT_TRUE(WaitForDays(editor, L"1 March"));
  // An edit lays the window out for the one line of "This day has its own entry."
  ASSERT_TRUE(editor.Chord(VK_MENU, 'U'));
  ASSERT_TRUE(WaitForCheck(editor, ids::kDefaultEnabled, BST_UNCHECKED));
  ASSERT_TRUE(editor.Chord(VK_MENU, 'Y'));
  ASSERT_TRUE(editor.WaitForFocus(ids::kYear));
  ASSERT_TRUE(Press(editor, Stroke(VK_RIGHT)));
  ASSERT_TRUE(WaitForDays(editor, L"2 March"));
  ASSERT_TRUE(editor.WaitForText(ids::kDayNote, L"Nothing applies on this day"))
      << Utf8(editor.Text(ids::kDayNote));
  const int dpi = TestDpi() ? TestDpi() : 96;
  std::string said;
  EXPECT_TRUE(TextFits(GetDlgItem(editor.Window(), ids::kDayNote), dpi, &said)) << said;
  // Saved, so that closing asks nothing.
  ASSERT_TRUE(editor.PressCtrlS());
  EXPECT_NE(WaitForFileHolding(folder.Path(L"Schedule.txt"), "DefEnabled=0").find("DefEnabled=0"),
            std::string::npos);
  EXPECT_EQ(editor.Close(), 0u);
}

// The year's keys as in Windows' calendar, from a day clicked: each key's day, with Shift a range
// whose moving end the next arrow moves from; Ctrl+A every day; T today. Escape, in the year and
// after closing a drop-down list, never closes the window.
TEST(Editor, TheYearsKeysMoveAsInACalendarAndEscapeNeverCloses) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  ASSERT_TRUE(editor.ClickOnScreen(3, 15, false));
  ASSERT_TRUE(WaitForDays(editor, L"15 March")) << Utf8(editor.Text(ids::kDays));
  static const wchar_t* const kMonthNames[12] = {
      L"January", L"February", L"March",     L"April",   L"May",      L"June",
      L"July",    L"August",   L"September", L"October", L"November", L"December"};
  const SYSTEMTIME now = Today();
  const std::wstring today = std::to_wstring(now.wDay) + L" " + kMonthNames[now.wMonth - 1];
  const struct {
    std::vector<std::pair<WORD, bool>> keys;
    std::wstring days;
  } rows[] = {
      {Stroke(VK_HOME), L"1 March"},
      {Stroke(VK_END), L"31 March"},
      {Stroke(VK_NEXT), L"30 April"},
      {Stroke(VK_PRIOR), L"30 March"},
      {Held({VK_CONTROL}, {VK_HOME}), L"1 January"},
      {Held({VK_CONTROL}, {VK_END}), L"31 December"},
      {Held({VK_SHIFT}, {VK_HOME}), L"1 December to 31 December"},
      {Stroke(VK_RIGHT), L"2 December"},  // from the moving end, 1 December
      {Held({VK_SHIFT}, {VK_RIGHT, VK_RIGHT}), L"2 December to 4 December"},
      {Stroke(VK_RIGHT), L"5 December"},  // not 3 December, from the anchor
      {Held({VK_SHIFT}, {VK_PRIOR}), L"5 November to 5 December"},
      {Stroke(VK_LEFT), L"4 November"},
      {Held({VK_SHIFT, VK_CONTROL}, {VK_END}), L"4 November to 31 December"},
      {Held({VK_CONTROL}, {'A'}), L"1 January to 31 December"},
      {Stroke('T'), today},
      {Stroke(VK_ESCAPE), today},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(Press(editor, row.keys));
    EXPECT_TRUE(WaitForDays(editor, row.days))
        << Utf8(row.days) << ": " << Utf8(editor.Text(ids::kDays));
  }
  // A drop-down list opened and closed with Escape, then Escape again: the window stays.
  ASSERT_TRUE(editor.Chord(VK_MENU, 'N'));
  ASSERT_TRUE(editor.WaitForFocus(ids::kSaver));
  ASSERT_TRUE(Press(editor, Stroke(VK_F4)));
  ASSERT_TRUE(Press(editor, Stroke(VK_ESCAPE)));
  ASSERT_TRUE(Press(editor, Stroke(VK_ESCAPE)));
  // Keys are taken in order: once a later one has acted, both Escapes have been taken.
  ASSERT_TRUE(editor.Chord(VK_MENU, 'Y'));
  ASSERT_TRUE(Press(editor, Held({VK_CONTROL}, {VK_HOME})));
  EXPECT_TRUE(WaitForDays(editor, L"1 January")) << Utf8(editor.Text(ids::kDays));
  EXPECT_TRUE(editor.Program().Running());
  EXPECT_TRUE(IsWindowVisible(editor.Window()));
  EXPECT_EQ(editor.Close(), 0u);
}

// Minutes typed outside 1 to 9999 are refused with the range, the box keeping what was typed;
// what is saved is the last wait taken.
TEST(Editor, MinutesOutsideTheRangeAreRefusedWithTheRange) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    editor.Click(3, 3);
    ASSERT_TRUE(editor.TypeKeys(ids::kWait, L"10000"));
    EXPECT_TRUE(
        editor.WaitForStatus(L"from 1 to 9999 minutes: 10000 is not set, and the wait "
                             L"stays 1000 minutes"))
        << Utf8(editor.Text(ids::kStatus));
    EXPECT_EQ(editor.Text(ids::kWait), L"10000");
    ASSERT_TRUE(editor.TypeKeys(ids::kDefaultWait, L"0"));
    EXPECT_TRUE(editor.WaitForStatus(L"0 is not set, and the wait stays 10 minutes"))
        << Utf8(editor.Text(ids::kStatus));
    EXPECT_TRUE(editor.Send(ids::kSave));
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(),
            "; kept as it is\r\n[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Ansi(L"Plain.scr") +
                ",600,1,0\r\n[Schedule]\r\n0101=" + folder.Ansi(L"Snow.scr") +
                ",300,1,1\r\n0303=" + folder.Ansi(L"Plain.scr") + ",60000,1,0\r\n");
}

// The saver lists are sorted by the name shown, letter case aside, the system's and the folder's
// together; a saver chosen on the keyboard from the sorted list is the one saved.
TEST(Editor, TheSaverListsAreSortedAndTheSaverChosenIsSaved) {
  EditorFolder folder;
  for (const wchar_t* name : {L"zebra.scr", L"Aurora.scr", L"beach.scr"})
    WriteFile(folder.Path(name), "");
  const SystemSaver system;
  folder.Schedule(folder.UsualText());
  {
    Editor editor(folder);
    ASSERT_TRUE(editor.Window());
    for (const int list : {ids::kSaver, ids::kDefaultSaver}) {
      const std::vector<std::wstring> items = ItemsOf(editor.Item(list), true);
      ASSERT_GE(items.size(), 6u);
      for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_NE(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, items[i - 1].c_str(), -1,
                                 items[i].c_str(), -1),
                  CSTR_GREATER_THAN)
            << Utf8(items[i - 1]) << " before " << Utf8(items[i]);
    }
    ASSERT_TRUE(editor.ClickOnScreen(3, 3, false));
    ASSERT_TRUE(editor.Chord(VK_MENU, 'N'));
    ASSERT_TRUE(editor.WaitForFocus(ids::kSaver));
    ASSERT_TRUE(Press(editor, Held({}, {'B', 'E'})));
    ASSERT_TRUE(editor.WaitForText(ids::kSaver, L"beach")) << Utf8(editor.Text(ids::kSaver));
    editor.Settle();
    ASSERT_TRUE(editor.PressCtrlS());
    WaitForFile(folder.Path(L"Schedule.txt"),
                folder.UsualText() + "0303=" + folder.Ansi(L"beach.scr") + ",600,1,0\r\n");
    EXPECT_EQ(editor.Close(), 0u);
  }
  EXPECT_EQ(folder.Schedule(),
            folder.UsualText() + "0303=" + folder.Ansi(L"beach.scr") + ",600,1,0\r\n");
}

// "Remove the task" beside "Register the task", on its Alt+letter: it asks first; Cancel keeps
// the task, OK removes it and the task line says so.
TEST(Editor, RemoveTheTaskAsksFirstAndRemovesIt) {
  ASSERT_TRUE(analysis::RemoveTask().Ok());
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  editor.Press(ids::kRegisterTask);
  ASSERT_TRUE(editor.WaitForText(ids::kTask, L"Task \"SaverPlan\": registered"))
      << Utf8(editor.Text(ids::kTask));
  for (const int answer : {IDCANCEL, IDOK}) {
    ASSERT_TRUE(editor.Chord(VK_MENU, 'M'));
    HWND box = editor.WaitForBox();
    ASSERT_TRUE(box) << "no question before removing";
    EXPECT_TRUE(Has(BoxText(box), L"Remove the task")) << Utf8(BoxText(box));
    Answer(box, answer);
    editor.Settle();
    EXPECT_EQ(analysis::QueryTask().registered, answer == IDCANCEL);
  }
  EXPECT_TRUE(editor.WaitForStatus(L"The task \"SaverPlan\" is removed."))
      << Utf8(editor.Text(ids::kStatus));
  EXPECT_TRUE(editor.WaitForText(ids::kTask, L"not registered")) << Utf8(editor.Text(ids::kTask));
  EXPECT_TRUE(analysis::RemoveTask().Ok());
  EXPECT_EQ(editor.Close(), 0u);
}

// A second editor on the same schedule says so as it opens, and still saves; the first does not.
TEST(Editor, ASecondEditorOnTheSameScheduleSaysSoAndStillWorks) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  Editor first(folder);
  ASSERT_TRUE(first.Window());
  Editor second(folder);
  ASSERT_TRUE(second.Window());
  EXPECT_TRUE(second.WaitForStatus(L"also open in another SaverPlanEdit window"))
      << Utf8(second.Text(ids::kStatus));
  EXPECT_FALSE(Has(first.Text(ids::kStatus), L"also open")) << Utf8(first.Text(ids::kStatus));
  second.Click(3, 3);
  ASSERT_TRUE(second.Pick(ids::kSaver, folder.Shown(L"Snow")));
  EXPECT_TRUE(second.Send(ids::kSave));
  EXPECT_NE(folder.Schedule().find("0303=" + folder.Ansi(L"Snow.scr")), std::string::npos);
  EXPECT_EQ(second.Close(), 0u);
  EXPECT_EQ(first.Close(), 0u);
}

// A read-only file is shown read-only from the start: the title and status say why, the fields
// that edit and Save are disabled, and a key in the year changes nothing.
TEST(Editor, AReadOnlyFileIsShownReadOnlyFromTheStart) {
  EditorFolder folder;
  folder.Schedule(folder.UsualText());
  const std::wstring path = folder.Path(L"Schedule.txt");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  Editor editor(folder);
  ASSERT_TRUE(editor.Window());
  EXPECT_TRUE(editor.WaitForStatus(L"is a read-only file")) << Utf8(editor.Text(ids::kStatus));
  EXPECT_TRUE(Has(TextOf(editor.Window()), L"(read-only)")) << Utf8(TextOf(editor.Window()));
  for (const int id : {ids::kSaver, ids::kWait, ids::kActive, ids::kRemove, ids::kDefaultSaver,
                       ids::kDefaultEnabled, ids::kDefaultWait, ids::kSave, ids::kSaveApply})
    EXPECT_FALSE(IsWindowEnabled(editor.Item(id))) << id;
  EXPECT_TRUE(IsWindowEnabled(editor.Item(ids::kPreview)));
  ASSERT_TRUE(editor.ClickOnScreen(1, 1, false));
  ASSERT_TRUE(Press(editor, Stroke(VK_DELETE)));
  ASSERT_TRUE(Press(editor, Stroke(VK_RIGHT)));  // taken after Delete: Delete has then acted
  ASSERT_TRUE(WaitForDays(editor, L"2 January")) << Utf8(editor.Text(ids::kDays));
  EXPECT_FALSE(Has(TextOf(editor.Window()), L"*")) << Utf8(TextOf(editor.Window()));
  EXPECT_EQ(editor.Close(), 0u);  // nothing to ask about
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(folder.Schedule(), folder.UsualText());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: editor_tests PATH-OF-SaverPlanEdit.exe PATH-OF-SaverPlan.exe "
                 "PATH-OF-TestSaver.exe\n");
    return 2;
  }
  EditorPath = Wide(argv[1]);
  SaverPlanPath = Wide(argv[2]);
  TestSaverPath = Wide(argv[3]);
  return RUN_ALL_TESTS();
}
