// The real program under Wine: each test copies SaverPlan.exe into a scratch folder with a
// Schedule.txt, starts it with a chosen show state, and checks what it wrote, the windows it
// showed and its exit code. The path of the built program is the first argument.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "WineSupport.h"

namespace {

using namespace wine_support;

std::wstring ProgramPath;  // SaverPlan.exe as built

constexpr DWORD kFewSeconds = 5000;  // a whole run under Wine takes about one

// The four settings as the registry holds them. The time-out is read from there too: this
// process keeps its own copy of the system parameters once it has read or set them.
struct Settings {
  std::string fileName, secure, active, timeout;
  bool operator==(const Settings&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "{" << s.fileName << ", secure " << s.secure << ", timeout " << s.timeout
             << ", active " << s.active << "}";
}
Settings Current() {
  return {DesktopValue("SCRNSAVE.EXE"), DesktopValue("ScreenSaverIsSecure"),
          DesktopValue("ScreenSaveActive"), DesktopValue("ScreenSaveTimeOut")};
}
const Settings kUnchanged = {"before.scr", "7", "0", "1234"};

// One started copy of the program.
class Program {
 public:
  Program(const std::wstring& exe, DWORD showState, const std::wstring& folder)
      : process_({exe, L"", folder, showState}) {}

  bool Started() const { return process_.Started(); }
  bool Running() const { return process_.Running(); }

  // The exit code; STILL_ACTIVE, with the test failed, when it does not end within the time.
  DWORD ExitCode(DWORD milliseconds = TimeLimit(20000)) { return process_.Finish(milliseconds); }

  // Waits for a window of the class; nullptr after the time.
  HWND WaitForWindow(const wchar_t* className, DWORD milliseconds = TimeLimit(20000)) const {
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
      const std::vector<HWND> found = WindowsOf(process_.Id(), className);
      if (!found.empty()) return found.front();
      if (!Running()) return nullptr;
      Sleep(50);
    }
    return nullptr;
  }

  std::vector<HWND> Windows(const wchar_t* className) const {
    return WindowsOf(process_.Id(), className);
  }

 private:
  Process process_;
};

// A scratch folder holding a copy of the program and, when given, a Schedule.txt beside it.
class Installation {
 public:
  explicit Installation(const std::wstring& exeName = L"SaverPlan.exe",
                        const std::wstring& subFolder = L"")
      : folder_(subFolder.empty() ? scratch_.Path() : scratch_ / subFolder),
        exe_(folder_ + L"\\" + exeName) {
    if (!subFolder.empty()) MakeFolder(folder_);
    CopyFileW(ProgramPath.c_str(), exe_.c_str(), FALSE);
    WriteFile(folder_ + L"\\Plain.scr", "");
    MakeFolder(folder_ + L"\\My Savers");
    WriteFile(folder_ + L"\\My Savers\\Today.scr", "");
  }

  std::string Ansi(const std::wstring& name) const {
    return wine_support::Ansi(folder_ + L"\\" + name);
  }
  std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
  const std::wstring& Folder() const { return folder_; }
  const std::wstring& Exe() const { return exe_; }

  // DefEnabled, the default entry and today's entry; an empty text leaves that line out.
  void Schedule(const std::string& defEnabled, const std::string& defScr,
                const std::string& today) {
    std::string text = "; written by the test\r\n[OPTION]\r\n";
    if (!defEnabled.empty()) text += "DefEnabled=" + defEnabled + "\r\n";
    if (!defScr.empty()) text += "DefScr=" + defScr + "\r\n";
    text += "[Schedule]\r\n";
    if (!today.empty()) text += TodayKey() + "=" + today + "\r\n";
    WriteFile(Path(L"Schedule.txt"), text);
  }

  // The usual schedule: an enabled default and an entry for today, both usable.
  void UsualSchedule() {
    Schedule("1", Ansi(L"Plain.scr") + ",600,1,0",
             "\"" + Ansi(L"My Savers\\Today.scr") + "\",300,1,1");
  }
  Settings TodaySettings() const { return {Ansi(L"My Savers\\Today.scr"), "1", "1", "300"}; }
  Settings DefaultSettings() const { return {Ansi(L"Plain.scr"), "0", "1", "600"}; }

  Program Start(DWORD showState = kNoShowState) const { return Program(exe_, showState, folder_); }

 private:
  ScratchFolder scratch_;
  std::wstring folder_;
  std::wstring exe_;
};

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettings(); }
};

TEST_F(EndToEnd, TodaysEntryWinsOverTheDefault) {
  Installation installation;
  installation.UsualSchedule();
  Program program = installation.Start();
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.ExitCode(), 0u);
  EXPECT_EQ(Current(), installation.TodaySettings());
}

TEST_F(EndToEnd, DefaultAppliesWhenTodaysEntryIsUnusable) {
  Installation installation;
  installation.Schedule("1", installation.Ansi(L"Plain.scr") + ",600,1,0",
                        installation.Ansi(L"Missing.scr") + ",300,1,1");
  Program program = installation.Start();
  EXPECT_EQ(program.ExitCode(), 0u);
  EXPECT_EQ(Current(), installation.DefaultSettings());
}

TEST_F(EndToEnd, NothingUsableWritesNothing) {
  struct Case {
    const char* name;
    bool schedule;
    const char* defEnabled;
    bool scheduleInCurrentFolderOnly;
  } cases[] = {
      {"no Schedule.txt", false, "", false},
      {"default disabled, no entry for today", true, "0", false},
      {"Schedule.txt only in the current folder", false, "", true},
  };
  for (const Case& c : cases) {
    ResetSettings();
    Installation installation;
    if (c.schedule)
      installation.Schedule(c.defEnabled, installation.Ansi(L"Plain.scr") + ",600,1,0", "");
    ScratchFolder elsewhere;
    if (c.scheduleInCurrentFolderOnly) {
      WriteFile(elsewhere / L"Plain.scr", "");
      WriteFile(elsewhere / L"Schedule.txt",
                "[OPTION]\r\nDefEnabled=1\r\nDefScr=Plain.scr,600,1,0\r\n");
    }
    Program program(installation.Exe(), kNoShowState,
                    c.scheduleInCurrentFolderOnly ? elsewhere.Path() : installation.Folder());
    EXPECT_EQ(program.ExitCode(), 0u) << c.name;
    EXPECT_EQ(Current(), kUnchanged) << c.name;
  }
}

// How the program is ended after a failure: the Close command of its taskbar entry, or the end
// of the Windows session.
enum class Ending { TaskbarClose, EndSession };

// Checks the one error box of a failed run, presses OK, makes sure the program stays open and
// runs nothing on a new activation, then ends it.
void ExpectErrorBoxThenEnd(Program& program, const std::wstring& text, const std::wstring& title,
                           const Settings& settings, Ending ending) {
  SCOPED_TRACE(testing::Message() << "the error box \"" << text << "\"");
  HWND box = program.WaitForWindow(L"#32770");
  ASSERT_NE(box, nullptr) << "no error box";
  for (int i = 0; i < 200 && !IsWindowVisible(box); ++i) Sleep(50);  // made, then filled and shown
  ASSERT_TRUE(IsWindowVisible(box));
  EXPECT_EQ(program.Windows(L"#32770").size(), 1u);
  EXPECT_EQ(BoxText(box), text);
  EXPECT_EQ(TextOf(box), title);
  EXPECT_EQ(Current(), settings);
  HWND app = program.WaitForWindow(L"TApplication");
  ASSERT_NE(app, nullptr);
  EXPECT_FALSE(IsWindowEnabled(app)) << "the box's owner is disabled while it is open";

  PostMessageW(box, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(50);
  EXPECT_FALSE(IsWindow(box));
  Sleep(500);
  ASSERT_TRUE(program.Running()) << "the program must stay open after a failure";
  EXPECT_TRUE(IsWindowEnabled(app));
  EXPECT_EQ(TextOf(app), title);

  // Coming back to the form runs nothing again.
  HWND form = program.WaitForWindow(L"TForm");
  ASSERT_NE(form, nullptr);
  SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
  Sleep(500);
  EXPECT_TRUE(program.Windows(L"#32770").empty()) << "a second run of the job";
  EXPECT_EQ(Current(), settings);

  if (ending == Ending::TaskbarClose)
    PostMessageW(app, WM_SYSCOMMAND, SC_CLOSE, 0);
  else
    SendMessageW(app, WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(program.ExitCode(), 0u);
}

// A folder name with a character of the code page beyond ASCII, so the path in the message shows
// whether it was converted from the right code page.
std::wstring NonAsciiFolder() {
  return GetACP() == 932 ? L"表" : L"Sävers";
}

TEST_F(EndToEnd, ScheduleHeldOpenForWritingShowsTheOpenFailure) {
  Installation installation(L"SaverPlan.exe", NonAsciiFolder());
  installation.UsualSchedule();
  const std::wstring schedule = installation.Path(L"Schedule.txt");
  const HeldFile writer(schedule, GENERIC_WRITE, FILE_SHARE_READ);
  ASSERT_TRUE(writer.Open());
  Program program = installation.Start();
  ExpectErrorBoxThenEnd(program, L"ファイル " + schedule + L" は開けません.", L"Saverplan",
                        kUnchanged, Ending::TaskbarClose);
}

// As an editor or a backup tool may hold it. The program's own open must ask for reading alone
// and share reading, or it fails against this one.
TEST_F(EndToEnd, ScheduleHeldOpenForReadingIsReadAllTheSame) {
  Installation installation;
  installation.UsualSchedule();
  const HeldFile reader(installation.Path(L"Schedule.txt"), GENERIC_READ, FILE_SHARE_READ);
  ASSERT_TRUE(reader.Open());
  Program program = installation.Start();
  EXPECT_EQ(program.ExitCode(), 0u);
  EXPECT_EQ(Current(), installation.TodaySettings());
}

TEST_F(EndToEnd, RefusedRegistryKeyShowsTheWriteFailure) {
  Installation installation(L"My.Saver.exe");
  installation.UsualSchedule();
  const ReadOnlyDesktopKey readOnly;
  Program program = installation.Start();
  ExpectErrorBoxThenEnd(program, L"'SCRNSAVE.EXE' の設定に失敗しました.", L"My", kUnchanged,
                        Ending::EndSession);
}

TEST_F(EndToEnd, MinimizedStartWaitsForRestore) {
  Installation installation;
  installation.UsualSchedule();
  Program program = installation.Start(SW_SHOWMINNOACTIVE);
  HWND app = program.WaitForWindow(L"TApplication");
  ASSERT_NE(app, nullptr);
  Sleep(1000);
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(IsIconic(app));
  EXPECT_EQ(Current(), kUnchanged);
  PostMessageW(app, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(program.ExitCode(), 0u);
  EXPECT_EQ(Current(), installation.TodaySettings());
}

TEST_F(EndToEnd, MinimizedStartClosedWithoutRestoreRunsNothing) {
  // The title comes from the executable's name as it stands in the code page.
  struct Case {
    std::wstring exe;
    std::wstring title;
  } cases[] = {
      {L"SAVERPLAN.EXE", L"Saverplan"},
      {L"SaverPlan.Night.exe", L"Saverplan"},
      {GetACP() == 932 ? L"表示A.exe" : L"ÄRGER.exe", GetACP() == 932 ? L"表示a" : L"Ärger"},
  };
  for (const Case& c : cases) {
    ResetSettings();
    Installation installation(c.exe);
    installation.UsualSchedule();
    Program program = installation.Start(SW_SHOWMINNOACTIVE);
    HWND app = program.WaitForWindow(L"TApplication");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(TextOf(app), c.title);
    PostMessageW(app, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.ExitCode(), 0u);
    EXPECT_EQ(Current(), kUnchanged);
  }
}

TEST_F(EndToEnd, EveryOtherShowStateRunsTheJob) {
  for (DWORD showState :
       {DWORD{SW_SHOWMAXIMIZED}, DWORD{SW_SHOWNORMAL}, DWORD{SW_HIDE}, DWORD{SW_SHOWMINIMIZED}}) {
    ResetSettings();
    Installation installation;
    installation.UsualSchedule();
    Program program = installation.Start(showState);
    EXPECT_EQ(program.ExitCode(), 0u) << showState;
    EXPECT_EQ(Current(), installation.TodaySettings()) << showState;
  }
}

// Run by end_to_end_tests_no_display with DISPLAY unset, as on a system with no desktop to draw
// on: no window can be made. The job must run once all the same, and the program end by itself.
class NoDisplay : public EndToEnd {
 protected:
  void SetUp() override {
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  nullptr, nullptr);
    if (window) {
      DestroyWindow(window);
      GTEST_SKIP() << "windows can be made here; end_to_end_tests_no_display runs this";
    }
    EndToEnd::SetUp();
  }
};

TEST_F(NoDisplay, JobRunsOnceAndTheProgramEndsByItself) {
  struct Case {
    const char* name;
    DWORD showState;
    bool scheduleHeldForWriting;  // the open failure, with no box to show it
    bool applied;
  } cases[] = {
      {"usual start", kNoShowState, false, true},
      {"minimized start: nothing to restore", SW_SHOWMINNOACTIVE, false, true},
      {"open failure", kNoShowState, true, false},
  };
  for (const Case& c : cases) {
    ResetSettings();
    Installation installation;
    installation.UsualSchedule();
    std::optional<HeldFile> writer;
    if (c.scheduleHeldForWriting)
      writer.emplace(installation.Path(L"Schedule.txt"), GENERIC_WRITE, FILE_SHARE_READ);
    Program program = installation.Start(c.showState);
    EXPECT_EQ(program.ExitCode(TimeLimit(kFewSeconds)), 0u) << c.name;
    EXPECT_EQ(Current(), c.applied ? installation.TodaySettings() : kUnchanged) << c.name;
  }
}

TEST_F(EndToEnd, FolderEndingInADoubleByteCharacterWithBackslashByte) {
  if (GetACP() != 932) GTEST_SKIP() << "needs code page 932, this is " << GetACP();
  Installation installation(L"SaverPlan.exe", L"表");  // 0x95 0x5C: its second byte is '\'
  ASSERT_EQ(installation.Ansi(L"").substr(installation.Ansi(L"").size() - 3), "\x95\x5C\\");
  installation.UsualSchedule();
  Program program = installation.Start();
  EXPECT_EQ(program.ExitCode(), 0u);
  EXPECT_EQ(Current(), installation.TodaySettings());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: end_to_end_tests PATH-OF-SaverPlan.exe\n");
    return 2;
  }
  // CTest passes the Unix path; Wine shows the Unix root as drive Z:.
  std::wstring path = FromUtf8(argv[1]);
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  ProgramPath = path;
  return RUN_ALL_TESTS();
}
