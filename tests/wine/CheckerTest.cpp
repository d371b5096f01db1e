// The real SaverPlanCheck.exe under Wine: what it reports on real files, folders and policies,
// its exit codes, its output on a console and redirected, and that a check changes nothing. The
// path of the built program is the first argument, that of SaverPlan.exe the second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WineSupport.h"

namespace {

using namespace wine_support;

std::wstring CheckerPath;    // SaverPlanCheck.exe as built
std::wstring SaverPlanPath;  // SaverPlan.exe as built

// Runs a program of the system folder ("reg.exe", "schtasks.exe") and gives its exit code.
DWORD RunSystemTool(const std::wstring& name, const std::wstring& arguments) {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  const std::wstring exe = std::wstring(system) + L"\\" + name;
  std::wstring commandLine = name + L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return static_cast<DWORD>(-1);
  WaitForSingleObject(info.hProcess, 30000);
  DWORD code = 0;
  GetExitCodeProcess(info.hProcess, &code);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return code;
}

const std::wstring kDesktop = L"HKCU\\Control Panel\\Desktop";
const std::wstring kPolicies =
    L"HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";

std::string ReadAll(HANDLE pipe) {
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  return bytes;
}

struct CheckerRun {
  DWORD exitCode = STILL_ACTIVE;
  std::string out;  // standard output, as the bytes arrived
  std::string err;
};

// Runs the checker with `arguments`, its output and errors redirected to pipes.
CheckerRun RunChecker(const std::wstring& exe, const std::wstring& arguments,
                      const std::wstring& folder) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE outRead, outWrite, errRead, errWrite;
  CreatePipe(&outRead, &outWrite, &inherit, 0);
  CreatePipe(&errRead, &errWrite, &inherit, 0);
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION info{};
  std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
  CheckerRun run;
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    ADD_FAILURE() << "cannot start the checker: " << GetLastError();
    return run;
  }
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  // Small reports fit the pipes; read the error pipe after the output one has ended.
  run.out = ReadAll(outRead);
  run.err = ReadAll(errRead);
  WaitForSingleObject(info.hProcess, 30000);
  GetExitCodeProcess(info.hProcess, &run.exitCode);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  CloseHandle(outRead);
  CloseHandle(errRead);
  return run;
}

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
    return RunChecker(exe_, arguments, folder_);
  }
  // The real SaverPlan.exe in the folder, run to its end; its exit code.
  DWORD RunSaverPlan() const {
    const std::wstring exe = Path(L"SaverPlan.exe");
    if (!CopyFileW(SaverPlanPath.c_str(), exe.c_str(), FALSE)) return static_cast<DWORD>(-1);
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder_.c_str(), &startup, &info))
      return static_cast<DWORD>(-1);
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(info.hProcess, 30000) == WAIT_OBJECT_0)
      GetExitCodeProcess(info.hProcess, &code);
    else
      TerminateProcess(info.hProcess, 99);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return code;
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

// A path as a JSON string: its backslashes doubled.
std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out + "\"";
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
  auto reg = [](const std::wstring& arguments) { return RunSystemTool(L"reg.exe", arguments); };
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
  // The settings as they stand were read, and are still what they were.
  const CheckerRun json = folder.Check(L"/json");
  EXPECT_TRUE(Has(json.out,
                  "\"now\":{\"scrnsave\":\"before.scr\",\"secure\":\"7\","
                  "\"timeout\":1234,\"active\":0},\"inEffect\":false,"))
      << json.out;
  EXPECT_EQ(ReadFile(folder.Path(L"Schedule.txt")), before);
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), "before.scr");
  EXPECT_EQ(DesktopValue("ScreenSaverIsSecure"), "7");
  EXPECT_EQ(DesktopValue("ScreenSaveActive"), "0");
  EXPECT_EQ(DesktopValue("ScreenSaveTimeOut"), "1234");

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
  // Wine 8 tells whether the task is enabled; its last and next run times and last result are
  // left unimplemented there, so they read null (Windows tells them).
  EXPECT_TRUE(Has(checked.out, ",\"enabled\":true}")) << checked.out;
  EXPECT_TRUE(Has(folder.Check().out, "\r\n  Enabled: yes.\r\n"));
  EXPECT_EQ(checked.exitCode, 0u) << "a registered task is no problem";

  const CheckerRun removed = folder.Check(L"/remove-task");
  EXPECT_EQ(removed.exitCode, 0u) << removed.err;
  EXPECT_EQ(removed.out, "The task \"SaverPlan\" is removed.\r\n");
  EXPECT_EQ(ReadFile(stored), "<missing>");
  EXPECT_TRUE(Has(folder.Check(L"/json").out,
                  "\"task\":{\"registered\":false,\"program\":null,\"lastRun\":null,"
                  "\"lastResult\":null,\"nextRun\":null,\"enabled\":null}"));

  // No SaverPlan.exe beside the checker: nothing to start, nothing registered.
  DeleteFileW(folder.Path(L"SaverPlan.exe").c_str());
  const CheckerRun alone = folder.Check(L"/install-task");
  EXPECT_EQ(alone.exitCode, 2u);
  EXPECT_TRUE(Has(alone.err, "SaverPlanCheck: there is no ")) << alone.err;
  EXPECT_EQ(ReadFile(stored), "<missing>");
}

// After SaverPlan ran, the settings are what it writes for today; one value changed afterwards
// is named, now and as SaverPlan writes it; with a policy for it, the policy is the first reason.
// Wine does not enforce policies, so the value is set as the policy would set it.
TEST(Checker, SaysWhetherTheScheduleIsInEffect) {
  CheckerFolder folder;
  folder.UsualSchedule();  // today: Aquariums.scr, 300 seconds, on, secure
  ResetSettings();
  ASSERT_EQ(folder.RunSaverPlan(), 0u);
  const CheckerRun ran = folder.Check(L"/json");
  EXPECT_EQ(ran.exitCode, 0u) << ran.out << ran.err;
  EXPECT_TRUE(Has(ran.out, "\"inEffect\":true,\"differences\":[]")) << ran.out;
  EXPECT_TRUE(Has(ran.out, ",\"secure\":\"1\",\"timeout\":300,\"active\":1}")) << ran.out;
  const CheckerRun text = folder.Check();
  EXPECT_TRUE(
      Has(text.out, "\r\nIn effect: the settings now are what SaverPlan writes for today.\r\n"))
      << text.out;

  struct Case {
    const wchar_t* value;  // set with reg add
    const wchar_t* data;
    const char* name;  // in "differences"
    const char* text;
  } cases[] = {
      {L"ScreenSaveTimeOut", L"60", "ScreenSaveTimeOut",
       "The time-out is 60 seconds (1 min) now; SaverPlan writes 300 seconds (5 min)."},
      {L"ScreenSaverIsSecure", L"0", "ScreenSaverIsSecure",
       "ScreenSaverIsSecure is 0 now; SaverPlan writes 1."},
      {L"ScreenSaveActive", L"0", "ScreenSaveActive",
       "The screen saver is OFF (0) now; SaverPlan writes on (1)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(folder.RunSaverPlan(), 0u);
    ASSERT_EQ(RunSystemTool(L"reg.exe", L"add \"" + kDesktop + L"\" /v " + c.value +
                                            L" /t REG_SZ /d " + c.data + L" /f"),
              0u);
    const CheckerRun json = folder.Check(L"/json");
    EXPECT_TRUE(
        Has(json.out, "\"inEffect\":false,\"differences\":[\"" + std::string(c.name) + "\"]"))
        << json.out;
    const CheckerRun changed = folder.Check();
    EXPECT_TRUE(Has(changed.out,
                    "Not in effect: one setting now differs from what SaverPlan "
                    "writes for today.\r\n  " +
                        std::string(c.text) + "\r\n"))
        << changed.out;
  }

  ASSERT_EQ(folder.RunSaverPlan(), 0u);
  ASSERT_EQ(RunSystemTool(L"reg.exe",
                          L"add \"" + kPolicies + L"\" /v ScreenSaveTimeOut /t REG_SZ /d 60 /f"),
            0u);
  ASSERT_EQ(RunSystemTool(L"reg.exe",
                          L"add \"" + kDesktop + L"\" /v ScreenSaveTimeOut /t REG_SZ /d 60 /f"),
            0u);
  const CheckerRun policy = folder.Check(L"/json");
  const CheckerRun policyText = folder.Check();
  ASSERT_EQ(RunSystemTool(L"reg.exe", L"delete \"" + kPolicies + L"\" /f"), 0u);
  EXPECT_TRUE(Has(policy.out,
                  "\"inEffect\":false,\"differences\":[\"ScreenSaveTimeOut\"],"
                  "\"reasons\":[\"A policy sets ScreenSaveTimeOut to \\\"60\\\", "
                  "and Windows uses it instead of what SaverPlan writes.\""))
      << policy.out;
  EXPECT_TRUE(Has(policyText.out,
                  "  Likely reasons, the most likely first:\r\n    1. A policy "
                  "sets ScreenSaveTimeOut to \"60\""))
      << policyText.out;
}

// Collected from many PCs, /json gives one object from each, also when the check cannot run.
TEST(Checker, JsonThatCannotRunIsAnObjectWithItsError) {
  CheckerFolder folder;
  folder.UsualSchedule();
  struct Case {
    const wchar_t* arguments;
    std::string out;  // all of standard output
  } cases[] = {
      {L"/json Elsewhere.txt",
       "{\"schedule\":" + JsonText(Utf8(folder.Path(L"Elsewhere.txt"))) +
           ",\"error\":{\"kind\":\"no-schedule\",\"message\":" +
           JsonText("There is no schedule " + Utf8(folder.Path(L"Elsewhere.txt")) + ".") +
           "}}\r\n"},
      {L"/json /frobnicate",
       "{\"schedule\":null,\"error\":{\"kind\":\"bad-option\",\"message\":\"Unknown option "
       "/frobnicate.\"}}\r\n"},
      {L"/frobnicate /json",
       "{\"schedule\":null,\"error\":{\"kind\":\"bad-option\",\"message\":\"Unknown option "
       "/frobnicate.\"}}\r\n"},
  };
  for (const Case& c : cases) {
    const CheckerRun run = folder.Check(c.arguments);
    EXPECT_EQ(run.exitCode, 2u) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_TRUE(Has(run.err, "SaverPlanCheck: ")) << run.err;
  }
}

// What /task-xml prints, Wine's schtasks registers; a path with XML's special characters is
// escaped, not taken as markup.
TEST(Checker, SchtasksAcceptsTheTaskXml) {
  CheckerFolder folder;
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring stored = std::wstring(windows) + L"\\system32\\tasks\\SaverPlan";
  struct Case {
    std::wstring arguments;
    std::string command;  // as the XML holds it
  } cases[] = {
      {L"/task-xml", "<Command>" + Utf8(folder.Path(L"SaverPlan.exe")) + "</Command>"},
      {L"/task-xml \"C:\\Tools & <Savers>\\SaverPlan.exe\"",
       "<Command>C:\\Tools &amp; &lt;Savers&gt;\\SaverPlan.exe</Command>"},
  };
  for (const Case& c : cases) {
    const CheckerRun run = folder.Check(c.arguments);
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_TRUE(Has(run.out, c.command)) << run.out;
    WriteFile(folder.Path(L"SaverPlan.xml"), run.out);
    EXPECT_EQ(RunSystemTool(L"schtasks.exe", L"/create /tn SaverPlan /xml \"" +
                                                 folder.Path(L"SaverPlan.xml") + L"\" /f"),
              0u);
    EXPECT_TRUE(Has(ReadFile(stored), "<StartWhenAvailable>true</StartWhenAvailable>"));
    EXPECT_EQ(folder.Check(L"/remove-task").out, "The task \"SaverPlan\" is removed.\r\n");
  }
}

// On a console window of its own (as after a double-click), the report goes to the console as
// text and the program waits for a key before it ends.
TEST(Checker, WritesToItsOwnConsoleAndWaitsForAKey) {
  CheckerFolder folder;
  folder.UsualSchedule();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::wstring commandLine = L"\"" + folder.Exe() + L"\"";
  ASSERT_TRUE(CreateProcessW(folder.Exe().c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                             CREATE_NEW_CONSOLE, nullptr, folder.Folder().c_str(), &startup,
                             &info));
  // It waits: still running after the report is written.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 3000), static_cast<DWORD>(WAIT_TIMEOUT));

  FreeConsole();
  ASSERT_TRUE(AttachConsole(info.dwProcessId)) << GetLastError();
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
  EXPECT_NE(shown.find(L"Schedule: " + folder.Folder() + L"\\Schedule.txt"), std::wstring::npos)
      << Utf8(shown);
  EXPECT_NE(shown.find(L"Press any key to close this window."), std::wstring::npos) << Utf8(shown);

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
  CloseHandle(screen);
  FreeConsole();

  EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(info.hProcess, &code);
  EXPECT_EQ(code, 0u);
  if (code == STILL_ACTIVE) TerminateProcess(info.hProcess, 99);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: checker_tests PATH-OF-SaverPlanCheck.exe PATH-OF-SaverPlan.exe\n");
    return 2;
  }
  CheckerPath = Wide(argv[1]);
  SaverPlanPath = Wide(argv[2]);
  return RUN_ALL_TESTS();
}
