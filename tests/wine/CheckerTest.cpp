// The real SaverPlanCheck.exe under Wine: what it reports on real files, folders and policies,
// its exit codes, its output on a console and redirected, and that a check changes nothing. The
// path of the built program is the first argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WineSupport.h"

namespace {

using namespace wine_support;

std::wstring CheckerPath;  // SaverPlanCheck.exe as built

using CheckerRun = Ran;

// A folder (named with 表 where the code page can name it) holding SaverPlan's two programs, two
// savers and a schedule.
class CheckerFolder {
 public:
  CheckerFolder()
      : folder_(GetACP() == 932 ? scratch_ / L"表 Tools" : scratch_ / L"Tools"),
        exe_(folder_ + L"\\SaverPlanCheck.exe") {
    MakeFolder(folder_);
    CopyFileW(CheckerPath.c_str(), exe_.c_str(), FALSE);
    WriteFile(folder_ + L"\\SaverPlan.exe", "");
    WriteFile(folder_ + L"\\Plain.scr", "");
    WriteFile(folder_ + L"\\Aquariums.scr", "");
  }
  std::string Ansi(const std::wstring& name) const {
    return wine_support::Ansi(folder_ + L"\\" + name);
  }
  // The file's path as an item of an entry: quoted, since the folder's name has a blank.
  std::string Item(const std::wstring& name) const { return "\"" + Ansi(name) + "\""; }
  std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
  void Schedule(const std::string& text) const { WriteFile(Path(L"Schedule.txt"), text); }
  // The usual schedule: an enabled default and an entry for today, both usable.
  void UsualSchedule() const {
    Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + Item(L"Plain.scr") +
             ",600,1,0\r\n[Schedule]\r\n" + TodayKey() + "=" + Item(L"Aquariums.scr") +
             ",300,1,1\r\n");
  }
  CheckerRun Check(const std::wstring& arguments = L"") const {
    return RunToEnd({exe_, arguments, folder_});
  }
  const std::wstring& Folder() const { return folder_; }
  const std::wstring& Exe() const { return exe_; }

 private:
  ScratchFolder scratch_;
  std::wstring folder_;
  std::wstring exe_;
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Checker, ReportsTodayAsSaverPlanWouldApplyIt) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const CheckerRun run = folder.Check();
  EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
  const std::string folderUtf8 = Utf8(folder.Folder());
  EXPECT_TRUE(Has(run.out, "Schedule: " + folderUtf8 + "\\Schedule.txt\r\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "Day " + TodayKey())) << run.out;
  EXPECT_TRUE(Has(run.out, "the day's own entry applies")) << run.out;
  // The long base name is written in its short form, as the system gives it.
  char shortForm[MAX_PATH] = "";
  GetShortPathNameA(folder.Ansi(L"Aquariums.scr").c_str(), shortForm, MAX_PATH);
  EXPECT_TRUE(Has(run.out, "SCRNSAVE.EXE         " + Utf8(Wide(shortForm)) + "\r\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "No problems found.")) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(Checker, TellsWhyEachFileFailsTheFileTest) {
  CheckerFolder folder;
  MakeFolder(folder.Path(L"Folder.scr"));
  WriteFileFrom1979(folder.Path(L"Old.scr"));
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Item(L"Plain.scr") +
                  ",600,1,0\r\n[Schedule]\r\n"
                  "0101=" +
                  folder.Item(L"Folder.scr") +
                  ",1,1,1\r\n"
                  "0102=" +
                  folder.Item(L"Old.scr") +
                  ",1,1,1\r\n"
                  "0103=" +
                  folder.Item(L"Gone.scr") +
                  ",1,1,1\r\n"
                  "0104=" +
                  folder.Item(L"A*.scr") + ",1,1,1\r\n");
  const CheckerRun run = folder.Check(L"/json /date 0102");
  EXPECT_EQ(run.exitCode, 1u) << run.out << run.err;
  for (const char* expected :
       {"{\"line\":5,\"kind\":\"file-is-folder\"", "{\"line\":6,\"kind\":\"file-too-old\"",
        "{\"line\":7,\"kind\":\"file-not-found\"", "{\"line\":8,\"kind\":\"wildcard-file\"",
        "\"day\":{\"key\":\"0102\",\"entry\":\"default\""})
    EXPECT_TRUE(Has(run.out, expected)) << expected << "\n" << run.out;
}

// FF FE before 8-bit text is an odd first line, not UTF-16: the year shows each day as the day's
// own check does, and no utf16 problem is told.
TEST(Checker, FfFeBefore8BitTextIsReadOnLikeSaverPlanReadsIt) {
  CheckerFolder folder;
  folder.Schedule(
      "\xFF\xFE; note\r\n[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Item(L"Plain.scr") +
      ",600,1,0\r\n[Schedule]\r\n0101=" + folder.Item(L"Aquariums.scr") + ",300,1,1\r\n");
  struct Case {
    const wchar_t* day;
    const char* entry;  // in the day's own check and in the year
    const char* key;
  } cases[] = {
      {L"0101", "dated", "0101"}, {L"0102", "default", "0102"}, {L"1231", "default", "1231"}};
  for (const Case& c : cases) {
    const CheckerRun run = folder.Check(std::wstring(L"/json /year /date ") + c.day);
    const std::string entry = std::string("\"entry\":\"") + c.entry + "\"";
    EXPECT_TRUE(Has(run.out, "\"day\":{\"key\":\"" + std::string(c.key) + "\"," + entry))
        << run.out;
    EXPECT_TRUE(Has(run.out, "{\"key\":\"" + std::string(c.key) + "\"," + entry + ",")) << run.out;
    EXPECT_FALSE(Has(run.out, "utf16")) << run.out;
    EXPECT_TRUE(Has(run.out, "{\"line\":1,\"kind\":\"before-first-header\"")) << run.out;
  }
}

TEST(Checker, ListsThePoliciesThatOverrideTheSchedule) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const std::wstring key = L"HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";
  auto reg = [](const std::wstring& arguments) {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    return RunToEnd({std::wstring(system) + L"\\reg.exe", arguments}).exitCode;
  };
  ASSERT_EQ(reg(L"add \"" + key + L"\" /v ScreenSaveTimeOut /t REG_SZ /d 60 /f"), 0u);
  const CheckerRun run = folder.Check(L"/json");
  ASSERT_EQ(reg(L"delete \"" + key + L"\" /f"), 0u);
  EXPECT_EQ(run.exitCode, 1u) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "\"policies\":[{\"name\":\"ScreenSaveTimeOut\",\"value\":\"60\"}]"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "{\"line\":null,\"kind\":\"policy\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "the time-out that SaverPlan writes: 300")) << run.out;
}

TEST(Checker, ExitCodes) {
  CheckerFolder folder;
  folder.UsualSchedule();
  EXPECT_EQ(folder.Check().exitCode, 0u);
  EXPECT_EQ(folder.Check(L"/?").exitCode, 0u);

  const CheckerRun unknown = folder.Check(L"/frobnicate");
  EXPECT_EQ(unknown.exitCode, 2u);
  EXPECT_TRUE(Has(unknown.err, "SaverPlanCheck: Unknown option /frobnicate.\r\n")) << unknown.err;
  EXPECT_TRUE(Has(unknown.err, "/date MMDD")) << "the usage follows";

  const CheckerRun missing = folder.Check(L"Elsewhere.txt");
  EXPECT_EQ(missing.exitCode, 2u);
  EXPECT_TRUE(Has(missing.err, "There is no schedule")) << missing.err;

  // Held open for writing by another program: SaverPlan's own open failure, quoted as it is.
  CheckerRun locked;
  {
    const HeldFile writer(folder.Path(L"Schedule.txt"), GENERIC_WRITE, FILE_SHARE_READ);
    ASSERT_TRUE(writer.Open());
    locked = folder.Check();
  }
  EXPECT_EQ(locked.exitCode, 2u);
  EXPECT_EQ(locked.err,
            "SaverPlanCheck: ファイル " + Utf8(folder.Path(L"Schedule.txt")) + " は開けません\r\n");

  folder.Schedule("[OPTION]\r\nDefEnabled=yes\r\n");
  EXPECT_EQ(folder.Check().exitCode, 1u);
}

TEST(Checker, ChangesNeitherTheRegistryNorTheSchedule) {
  CheckerFolder folder;
  folder.UsualSchedule();
  ResetSettings();
  const std::string before = ReadFile(folder.Path(L"Schedule.txt"));
  const CheckerRun run = folder.Check(L"/year /html \"" + folder.Path(L"Year.html") + L"\"");
  EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
  EXPECT_EQ(ReadFile(folder.Path(L"Schedule.txt")), before);
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), "before.scr");
  EXPECT_EQ(DesktopValue("ScreenSaverIsSecure"), "7");
  EXPECT_EQ(DesktopValue("ScreenSaveActive"), "0");
  EXPECT_EQ(DesktopValue("ScreenSaveTimeOut"), "1234");
  EXPECT_TRUE(Has(ReadFile(folder.Path(L"Year.html")), "<html")) << "the page was written";

  // The page never takes the schedule's place.
  const CheckerRun onto = folder.Check(L"/html Schedule.txt");
  EXPECT_EQ(onto.exitCode, 2u);
  EXPECT_EQ(ReadFile(folder.Path(L"Schedule.txt")), before);
}

// The schedule given as its folder, with or without the trailing '\' (which FindFirstFileA cannot
// look at), and a page named like the schedule in other letter case, which is refused.
TEST(Checker, ReadsTheScheduleOfAFolderGivenAndNeverWritesThePageOverIt) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const std::string expected = "Schedule: " + Utf8(folder.Path(L"Schedule.txt")) + "\r\n";
  // A backslash before the closing quote would escape it: the trailing one is doubled.
  for (const std::wstring& given : {folder.Folder(), folder.Folder() + L"\\\\"}) {
    const CheckerRun run = folder.Check(L"\"" + given + L"\"");
    EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, expected)) << run.out;
  }
  const std::string before = ReadFile(folder.Path(L"Schedule.txt"));
  const CheckerRun onto = folder.Check(L"/html SCHEDULE.TXT");
  EXPECT_EQ(onto.exitCode, 2u);
  EXPECT_TRUE(Has(onto.err, "the page would overwrite the schedule")) << onto.err;
  EXPECT_EQ(ReadFile(folder.Path(L"Schedule.txt")), before);
}

// The task through the real program: Wine keeps the task's registration and settings but drops
// its triggers and actions, so what it starts is checked natively, on the task's XML.
TEST(Checker, InstallsAndRemovesTheTask) {
  CheckerFolder folder;
  folder.UsualSchedule();
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring stored = std::wstring(windows) + L"\\system32\\tasks\\SaverPlan";

  const CheckerRun none = folder.Check(L"/remove-task");
  EXPECT_EQ(none.exitCode, 0u) << none.err;
  EXPECT_EQ(none.out, "There is no task \"SaverPlan\"; nothing was removed.\r\n");

  const CheckerRun installed = folder.Check(L"/install-task");
  EXPECT_EQ(installed.exitCode, 0u) << installed.err;
  EXPECT_TRUE(Has(installed.out, "The task \"SaverPlan\" now starts " +
                                     Utf8(folder.Path(L"SaverPlan.exe")) + " when you log on"))
      << installed.out;
  EXPECT_TRUE(Has(ReadFile(stored), "<StartWhenAvailable>true</StartWhenAvailable>"));
  EXPECT_EQ(folder.Check(L"/install-task").exitCode, 0u) << "a second install replaces the first";
  const CheckerRun checked = folder.Check(L"/json");
  EXPECT_TRUE(Has(checked.out, "\"task\":{\"registered\":true,")) << checked.out;
  EXPECT_EQ(checked.exitCode, 0u) << "a registered task is no problem";

  const CheckerRun removed = folder.Check(L"/remove-task");
  EXPECT_EQ(removed.exitCode, 0u) << removed.err;
  EXPECT_EQ(removed.out, "The task \"SaverPlan\" is removed.\r\n");
  EXPECT_EQ(ReadFile(stored), "<missing>");
  EXPECT_TRUE(Has(folder.Check(L"/json").out, "\"task\":{\"registered\":false,\"program\":null}"));

  // No SaverPlan.exe beside the checker: nothing to start, nothing registered.
  DeleteFileW(folder.Path(L"SaverPlan.exe").c_str());
  const CheckerRun alone = folder.Check(L"/install-task");
  EXPECT_EQ(alone.exitCode, 2u);
  EXPECT_TRUE(Has(alone.err, "SaverPlanCheck: there is no ")) << alone.err;
  EXPECT_EQ(ReadFile(stored), "<missing>");
}

// On a console window of its own (as after a double-click), the report goes to the console as
// text and the program waits for a key before it ends.
// The text on the console of another process, row by row.
std::wstring ConsoleText(DWORD processId) {
  FreeConsole();
  if (!AttachConsole(processId)) return L"";
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO buffer{};
  GetConsoleScreenBufferInfo(screen, &buffer);
  std::wstring shown;
  for (SHORT row = 0; row <= buffer.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<std::size_t>(buffer.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()), COORD{0, row},
                                &read);
    line.resize(line.find_last_not_of(L' ') + 1);
    shown += line + L"\n";
  }
  CloseHandle(screen);
  FreeConsole();
  return shown;
}

// On a console window of its own (as after a double-click), the report goes to the console as
// text and the program waits for a key before it ends.
TEST(Checker, WritesToItsOwnConsoleAndWaitsForAKey) {
  CheckerFolder folder;
  folder.UsualSchedule();
  Process checker({folder.Exe(), L"", folder.Folder(), kNoShowState, CREATE_NEW_CONSOLE});
  ASSERT_TRUE(checker.Started());
  // It waits: still running after the report is written. (Only then is its console read: a
  // process attached to it earlier would make it share the console, and then it does not wait.)
  EXPECT_FALSE(checker.WaitForEnd(TimeLimit(3000))) << "it waits for a key";
  const std::wstring shown = ConsoleText(checker.Id());
  EXPECT_NE(shown.find(L"Schedule: " + folder.Folder() + L"\\Schedule.txt"), std::wstring::npos)
      << Utf8(shown);
  EXPECT_NE(shown.find(L"Press any key to close this window."), std::wstring::npos) << Utf8(shown);

  ASSERT_TRUE(AttachConsole(checker.Id())) << GetLastError();
  HANDLE keys = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  INPUT_RECORD key{};
  key.EventType = KEY_EVENT;
  key.Event.KeyEvent.bKeyDown = TRUE;
  key.Event.KeyEvent.wRepeatCount = 1;
  key.Event.KeyEvent.wVirtualKeyCode = VK_SPACE;
  key.Event.KeyEvent.uChar.UnicodeChar = L' ';
  DWORD written = 0;
  WriteConsoleInputW(keys, &key, 1, &written);
  CloseHandle(keys);
  FreeConsole();

  EXPECT_EQ(checker.Finish(TimeLimit(10000)), 0u);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: checker_tests PATH-OF-SaverPlanCheck.exe\n");
    return 2;
  }
  CheckerPath = Wide(argv[1]);
  return RUN_ALL_TESTS();
}
