// The real SaverPlanCheck.exe under Wine: what it reports on real files, folders and policies,
// its exit codes, its output on a console and redirected, and that a check changes nothing. The
// path of the built program is the first argument, that of SaverPlan.exe the second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
  return RunToEnd({std::wstring(system) + L"\\" + name, arguments}).exitCode;
}

const std::wstring kDesktop = L"HKCU\\Control Panel\\Desktop";
const std::wstring kPolicies =
    L"HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";

using CheckerRun = Ran;

// What a missing schedule's reason says after its path, in Japanese.
const std::string kNoScheduleJa =
    "がありません。SaverPlanEdit.exe でスケジュールを作成してください。SaverPlanEdit.exe と同じ"
    "フォルダーに Schedule.txt として保存されます。";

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
  // A check in English whatever the user's language, as the English expectations read it.
  CheckerRun Check(const std::wstring& arguments = L"") const {
    return CheckAsIs(L"/lang en " + arguments);
  }
  // A check in the language the user's settings or `arguments` choose.
  CheckerRun CheckAsIs(const std::wstring& arguments) const {
    return RunToEnd({exe_, arguments, folder_});
  }
  // The real SaverPlan.exe in the folder, run to its end; its exit code.
  DWORD RunSaverPlan() const {
    const std::wstring exe = Path(L"SaverPlan.exe");
    if (!CopyFileW(SaverPlanPath.c_str(), exe.c_str(), FALSE)) return static_cast<DWORD>(-1);
    return RunToEnd({exe, L"", folder_}).exitCode;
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

// The first-run traps with no argument: a name that hidden extensions doubled, the sample never
// renamed, another Schedule* file, and a folder named Schedule.txt. Each says what it found and
// what to do; the check cannot run (exit code 2).
TEST(Checker, FirstRunTrapsNameWhatStandsInThePlaceOfTheSchedule) {
  struct Case {
    const wchar_t* name;  // what lies beside the checker in place of Schedule.txt
    bool folder;
    const char* says;
  } cases[] = {
      {L"Schedule.txt.txt", false, "Rename it with the command: ren \""},
      {L"Schedule.example.txt", false,
       "Make your schedule with SaverPlanEdit.exe, or from the sample with the command: copy \""},
      {L"Schedule 2024.txt", false, "SaverPlan reads only a file named Schedule.txt"},
      {L"Schedule.txt", true, "is a folder, not a file, so SaverPlan reads no schedule"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.name));
    CheckerFolder folder;
    if (c.folder)
      MakeFolder(folder.Path(c.name));
    else
      WriteFile(folder.Path(c.name), "[OPTION]\r\n");
    const CheckerRun run = folder.Check();
    EXPECT_EQ(run.exitCode, 2u) << run.out << run.err;
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
    if (!c.folder) {
      EXPECT_TRUE(Has(run.err, "but there is " + Utf8(c.name)) ||
                  Has(run.err, "but there is the sample " + Utf8(c.name)))
          << run.err;
    }
  }
}

// Saved as UTF-8 without a byte-order mark, a saver named without its folder, and a time-out in
// minutes: the real program tells each, the last as a warning apart from the problems.
TEST(Checker, Utf8ARelativePathAndAnUnlikelyTimeOut) {
  CheckerFolder folder;
  // No path of the folder in it: under code page 932 that path is ANSI bytes, which no UTF-8
  // file holds.
  folder.Schedule("; Caf\xC3\xA9\r\n[OPTION]\r\nDefEnabled=1\r\nDefScr=Plain.scr,600,1,0\r\n");
  const CheckerRun run = folder.Check(L"/json");
  EXPECT_EQ(run.exitCode, 1u) << run.out << run.err;
  for (const char* expected :
       {"{\"line\":1,\"kind\":\"utf8\"", "{\"line\":4,\"kind\":\"relative-path\""})
    EXPECT_TRUE(Has(run.out, expected)) << expected << "\n" << run.out;

  // The warning alone leaves the exit code 0, and the text lists it under its own heading.
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Item(L"Plain.scr") +
                  ",600,1,0\r\n[Schedule]\r\n" + TodayKey() + "=" + folder.Item(L"Aquariums.scr") +
                  ",10,1,0\r\n");
  const CheckerRun warned = folder.Check();
  EXPECT_EQ(warned.exitCode, 0u) << warned.out << warned.err;
  EXPECT_TRUE(Has(warned.out, "No problems found.\r\n\r\n1 warning")) << warned.out;
  const CheckerRun json = folder.Check(L"/json");
  EXPECT_TRUE(
      Has(json.out, "\"problems\":[],\"warnings\":[{\"line\":5,\"kind\":\"unlikely-value\""))
      << json.out;
}

// Typed with the Japanese input method, under code page 932: full-width commas, a date key in
// full-width digits and curly quotes (81 67 and 81 68) are each told once, with the whole line as
// it should read, in English and in Japanese; the real SaverPlan.exe applies the line so mended.
TEST(Checker, TellsJapaneseInputUnderCodePage932) {
  if (GetACP() != 932) GTEST_SKIP() << "needs code page 932, this is " << GetACP();
  CheckerFolder folder;
  const std::string plain = folder.Item(L"Plain.scr");
  const std::string aquariums = folder.Ansi(L"Aquariums.scr");
  const std::string key = TodayKey();
  const std::string other = key == "0101" ? "0102" : "0101";
  std::string wideKey;  // another day's key in full-width digits: 82 4F to 82 58
  for (const char digit : other)
    wideKey += "\x82" + std::string(1, static_cast<char>(0x4F + digit - '0'));
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + plain +
                  "\x81\x43"
                  "600\x81\x43"
                  "1\x81\x43"
                  "0\r\n[Schedule]\r\n" +
                  key + "=\x81\x67" + aquariums + "\x81\x68,300,1,1\r\n" + wideKey + "=" + plain +
                  ",300,1,1\r\n");
  const std::string plainUtf8 = "\"" + Utf8(folder.Path(L"Plain.scr")) + "\"";
  const std::string aquariumsUtf8 = "\"" + Utf8(folder.Path(L"Aquariums.scr")) + "\"";
  const std::string line3 = "DefScr=" + plainUtf8 + ",600,1,0";
  const std::string line5 = key + "=" + aquariumsUtf8 + ",300,1,1";
  const std::string line6 = other + "=" + plainUtf8 + ",300,1,1";
  // A JSON string: backslashes and quotes escaped.
  const auto json = [](const std::string& text) {
    std::string out = "\"";
    for (const char c : text)
      out += c == '\\' || c == '"' ? "\\" + std::string(1, c) : std::string(1, c);
    return out + "\"";
  };
  const CheckerRun run = folder.Check(L"/json");
  EXPECT_EQ(run.exitCode, 1u) << run.out << run.err;
  for (const std::string& expected :
       {std::string("{\"line\":3,\"kind\":\"full-width\""),
        "\"fix\":" + json("Type the line with half-width characters: " + line3) + "}",
        std::string("{\"line\":5,\"kind\":\"curly-quotes\""),
        "\"fix\":" + json("Type straight quotes (\") in place of the curly ones: " + line5) + "}",
        std::string("{\"line\":6,\"kind\":\"full-width\""),
        "\"fix\":" + json("Type the line with half-width characters: " + line6) + "}"})
    EXPECT_TRUE(Has(run.out, expected)) << expected << "\n" << run.out;
  EXPECT_FALSE(Has(run.out, "too-few-items")) << run.out;
  EXPECT_FALSE(Has(run.out, "not-a-date-key")) << run.out;

  const CheckerRun ja = folder.CheckAsIs(L"/lang ja");
  EXPECT_TRUE(Has(ja.out, "対処: 半角文字で次のように入力してください: " + line3 + "\r\n"))
      << ja.out;
  EXPECT_TRUE(Has(ja.out, "全角文字 '，' が含まれています。")) << ja.out;

  // Followed: the mended lines read with no problem, and SaverPlan applies today's entry.
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + plain + ",600,1,0\r\n[Schedule]\r\n" +
                  key + "=\"" + aquariums + "\",300,1,1\r\n" + other + "=" + plain +
                  ",300,1,1\r\n");
  const CheckerRun mended = folder.Check();
  EXPECT_EQ(mended.exitCode, 0u) << mended.out << mended.err;
  EXPECT_TRUE(Has(mended.out, "No problems found.")) << mended.out;
  ResetSettings();
  ASSERT_EQ(folder.RunSaverPlan(), 0u);
  const CheckerRun applied = folder.Check();
  EXPECT_TRUE(Has(applied.out, "In effect")) << applied.out;
}

// /html says where it wrote the page.
TEST(Checker, SaysWhereItWroteThePage) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const CheckerRun run = folder.Check(L"/html Year.html");
  EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
  EXPECT_TRUE(
      Has(run.out, "The year's page is written to " + Utf8(folder.Path(L"Year.html")) + ".\r\n"))
      << run.out;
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

// The console column of day `day` (1-31) in the calendar: after the month's name, the days in
// groups by their tens digit, one blank between groups.
std::size_t DayColumn(int day) {
  return static_cast<std::size_t>(4 + day - 1 + day / 10);
}

// The calendar's rows, each without its line end.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    rows.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return rows;
}

// The row under the month `key` names, in `rows`; "" when there is none.
std::string RowUnderMonth(const std::vector<std::string>& rows, const std::string& key) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string month = std::string(kMonths[std::stoi(key.substr(0, 2)) - 1]) + " ";
  for (std::size_t r = 0; r + 1 < rows.size(); ++r)
    if (rows[r].starts_with(month)) return rows[r + 1];
  return "";
}

// /year /date for another day: the calendar marks the checked day and today apart, each under
// its own day, and never calls the checked day today.
TEST(Checker, YearOfAnotherDayMarksTheCheckedDayAndTodayApart) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const std::string today = TodayKey();
  // A day in another month than today's, so that each mark stands under its own month.
  const std::string other = today.starts_with("07") ? "0115" : "0715";
  const CheckerRun run = folder.Check(L"/year /date " + Wide(other));
  EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "Day " + other + " (15 ")) << run.out;
  EXPECT_TRUE(Has(run.out, "; the checked day, " + other + ", is marked ^; today, " + today +
                               ", is marked ^ too\r\n"))
      << run.out;
  EXPECT_FALSE(Has(run.out, "today, " + other)) << run.out;

  const std::vector<std::string> rows = Rows(run.out);
  EXPECT_EQ(RowUnderMonth(rows, other), std::string(DayColumn(15), ' ') + "^ checked day")
      << run.out;
  EXPECT_EQ(RowUnderMonth(rows, today),
            std::string(DayColumn(std::stoi(today.substr(2))), ' ') + "^ today")
      << run.out;
  EXPECT_EQ(std::count(rows.begin(), rows.end(), RowUnderMonth(rows, other)), 1) << run.out;
  EXPECT_EQ(std::count(rows.begin(), rows.end(), RowUnderMonth(rows, today)), 1) << run.out;
}

// What a run on a console window of its own showed.
struct ConsoleRun {
  std::vector<std::wstring> rows;  // the console's rows down to the cursor, trailing blanks cut
  std::size_t width = 0;           // the window's width in columns
  bool waited = false;             // still running, waiting for a key, once the report was shown
  DWORD exitCode = STILL_ACTIVE;
};

// Runs the checker as after a double-click, on a console window of its own (as wide as Wine
// makes it); reads the window while the checker waits for a key, then presses one.
ConsoleRun RunOnOwnConsole(const CheckerFolder& folder,
                           const std::wstring& arguments = L"/lang en") {
  ConsoleRun run;
  Process checker({folder.Exe(), arguments, folder.Folder(), kNoShowState, CREATE_NEW_CONSOLE});
  if (!checker.Started()) return run;
  // Its console is read only once it waits: a process attached to it earlier would share the
  // console, and then it does not wait.
  run.waited = !checker.WaitForEnd(TimeLimit(3000));

  FreeConsole();
  if (AttachConsole(checker.Id())) {
    HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO buffer{};
    GetConsoleScreenBufferInfo(screen, &buffer);
    run.width = static_cast<std::size_t>(buffer.srWindow.Right - buffer.srWindow.Left + 1);
    for (SHORT row = 0; row <= buffer.dwCursorPosition.Y; ++row) {
      std::wstring line(static_cast<std::size_t>(buffer.dwSize.X), L' ');
      DWORD read = 0;
      ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                  COORD{0, row}, &read);
      line.resize(line.find_last_not_of(L' ') + 1);
      run.rows.push_back(line);
    }
    HANDLE keys =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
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
  } else {
    ADD_FAILURE() << "cannot attach to the checker's console: " << GetLastError();
  }

  run.exitCode = checker.Finish(TimeLimit(10000));
  return run;
}

std::string Shown(const ConsoleRun& run) {
  std::wstring shown;
  for (const std::wstring& row : run.rows) shown += row + L"\n";
  return Utf8(shown);
}

// `text` without its blanks and line ends: the same whether or not its lines were wrapped.
std::wstring Unspaced(std::wstring_view text) {
  std::wstring kept;
  for (const wchar_t c : text)
    if (c != L' ' && c != L'\n') kept += c;
  return kept;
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
       "The password on resume is off (0) now; SaverPlan writes on (1)."},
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
           JsonText("There is no schedule " + Utf8(folder.Path(L"Elsewhere.txt")) +
                    ". Make one with SaverPlanEdit.exe, which saves it as Schedule.txt beside "
                    "itself.") +
           "},\"lang\":\"en\"}\r\n"},
      {L"/json /frobnicate",
       "{\"schedule\":null,\"error\":{\"kind\":\"bad-option\",\"message\":\"Unknown option "
       "/frobnicate.\"},\"lang\":\"en\"}\r\n"},
      {L"/frobnicate /json",
       "{\"schedule\":null,\"error\":{\"kind\":\"bad-option\",\"message\":\"Unknown option "
       "/frobnicate.\"},\"lang\":\"en\"}\r\n"},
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
  const ConsoleRun run = RunOnOwnConsole(folder);
  EXPECT_TRUE(run.waited) << "it waits: still running after the report is written";
  std::wstring shown;
  for (const std::wstring& row : run.rows) shown += row + L"\n";
  // The path may wrap on a narrow window.
  EXPECT_NE(Unspaced(shown).find(Unspaced(L"Schedule: " + folder.Folder() + L"\\Schedule.txt")),
            std::wstring::npos)
      << Shown(run);
  EXPECT_NE(shown.find(L"Press any key to close this window."), std::wstring::npos) << Shown(run);
  EXPECT_EQ(run.exitCode, 0u);
}

// A line longer than the console window wraps at words, its continuation indented under it,
// every row shorter than the window so that none leaves an empty row behind it.
TEST(Checker, WrapsLongLinesToTheConsoleWindow) {
  CheckerFolder folder;
  const std::wstring missing =
      folder.Path(L"A screen saver whose name alone is longer than most windows.scr");
  folder.Schedule("[OPTION]\r\nDefEnabled=1\r\nDefScr=" + folder.Item(L"Plain.scr") +
                  ",600,1,0\r\n[Schedule]\r\n1231=\"" + Ansi(missing) + "\",300,1,0\r\n");
  const std::wstring line =
      L"    SaverPlan cannot use the entry for 1231: its file \"" + missing + L"\" is not found.";
  const ConsoleRun run = RunOnOwnConsole(folder);
  ASSERT_GT(run.width, 1u);
  ASSERT_GE(line.size(), run.width) << "the line must be longer than the window";
  EXPECT_EQ(run.exitCode, 1u) << Shown(run);
  for (const std::wstring& row : run.rows) EXPECT_LT(row.size(), run.width) << Utf8(row);

  // The line's first row keeps its indentation of 4; its continuations are indented by 6.
  std::size_t row = 0;
  while (row < run.rows.size() &&
         !(run.rows[row].starts_with(L"    SaverPlan") && line.starts_with(run.rows[row] + L" ")))
    ++row;
  ASSERT_LT(row, run.rows.size()) << Shown(run);
  std::wstring pieces = run.rows[row];
  std::size_t continued = 0;
  while (!pieces.ends_with(L"is not found.") && ++row < run.rows.size()) {
    EXPECT_TRUE(run.rows[row].starts_with(L"      ") && run.rows[row][6] != L' ') << Shown(run);
    pieces += run.rows[row];
    ++continued;
  }
  EXPECT_GT(continued, 0u) << Shown(run);
  EXPECT_EQ(Unspaced(pieces), Unspaced(line)) << Shown(run);
}

// Whether the user's language is Japanese, as the checker decides it: under Wine it follows the
// locale (LC_ALL=ja_JP.UTF-8 gives 0x0411).
bool UserSpeaksJapanese() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

// What a person reads follows the user's language or /lang, redirected to a pipe as UTF-8 under
// either code page; what scripts read stays: the JSON's keys and kinds, with "lang" naming the
// language of its messages.
TEST(Checker, SpeaksTheUsersLanguageOrTheOneLangNames) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const std::string schedule = Utf8(folder.Path(L"Schedule.txt"));
  const bool japanese = UserSpeaksJapanese();
  struct Case {
    std::wstring arguments;
    bool ja;  // Japanese expected
    DWORD exitCode;
    std::string ja_out;       // on standard output in Japanese
    std::string en_out;       // and in English
    std::string ja_err = {};  // on standard error in Japanese ("" for nothing to look for)
    std::string en_err = {};
  } cases[] = {
      // 0-2: a check, by the user's language and by /lang.
      {L"", japanese, 0, "スケジュール: " + schedule + "\r\n", "Schedule: " + schedule + "\r\n"},
      {L"/lang ja", true, 0, "(" + TodayKey() + "): その日のエントリが適用されます。\r\n",
       "the day's own entry applies."},
      {L"/LANG EN", false, 0, "", "No problems found.\r\n"},
      // 3-4: the year's calendar and legend.
      {L"/year", japanese, 0, "\r\n10月 ", "\r\nOct "},
      {L"/year /lang ja", true, 0,
       "  !       その日のエントリが使用できません (最後に一覧表示)\r\n", ""},
      // 5-6: the usage.
      {L"/?", japanese, 0, "終了コード: 0 問題なし、1 問題あり、2 確認できませんでした。\r\n",
       "Exit code: 0 no problem, 1 problems found, 2 the check could not run.\r\n"},
      {L"/? /lang ja", true, 0, "  /lang ja|en    日本語または英語で表示します", ""},
      // 7-9: checks that cannot run, their reason on standard error.
      {L"Elsewhere.txt", japanese, 2, "", "",
       "SaverPlanCheck: スケジュール " + Utf8(folder.Path(L"Elsewhere.txt")) + " " + kNoScheduleJa +
           "\r\n",
       "SaverPlanCheck: There is no schedule "},
      {L"/lang ja /frobnicate", true, 2, "", "",
       "SaverPlanCheck: /frobnicate は不明なオプションです。\r\n\r\nSaverPlan "
       "のスケジュールを説明します",
       ""},
      {L"/lang fr", japanese, 2, "", "",
       "SaverPlanCheck: /lang には ja (日本語) か en (英語) を指定してください。",
       "SaverPlanCheck: /lang takes ja (Japanese) or en (English)."},
      // 10-11: JSON keeps its keys and kinds; message follows the language, and lang says which.
      {L"/json /lang ja", true, 0, "\"why\":[\"", ""},
      {L"/json /lang ja Elsewhere.txt", true, 2,
       "{\"schedule\":" + JsonText(Utf8(folder.Path(L"Elsewhere.txt"))) +
           ",\"error\":{\"kind\":\"no-schedule\",\"message\":" +
           JsonText("スケジュール " + Utf8(folder.Path(L"Elsewhere.txt")) + " " + kNoScheduleJa) +
           "},\"lang\":\"ja\"}\r\n",
       ""},
      {L"/json", japanese, 0, "\"lang\":\"ja\"", "\"lang\":\"en\""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const CheckerRun run = folder.CheckAsIs(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << "row " << i << "\n" << run.out << run.err;
    const std::string& out = c.ja ? c.ja_out : c.en_out;
    const std::string& err = c.ja ? c.ja_err : c.en_err;
    EXPECT_TRUE(Has(run.out, out)) << "row " << i << ": " << out << "\n" << run.out;
    EXPECT_TRUE(Has(run.err, err)) << "row " << i << ": " << err << "\n" << run.err;
    // Not a word of the other language's texts where one is told.
    EXPECT_FALSE(c.ja && !out.empty() && Has(run.out, "Schedule: ")) << "row " << i << run.out;
  }
}

// The page in Japanese: its language, headings, legend and hover texts; the note on where it went
// in Japanese too.
TEST(Checker, WritesTheYearsPageInJapanese) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const CheckerRun run = folder.CheckAsIs(L"/html Year.html /lang ja");
  EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
  EXPECT_TRUE(
      Has(run.out, "1 年のページを " + Utf8(folder.Path(L"Year.html")) + " に書き込みました。\r\n"))
      << run.out;
  const std::string page = ReadFile(folder.Path(L"Year.html"));
  for (const char* expected : {"<html lang=\"ja\">", "<h1>日ごとのスクリーン セーバー</h1>",
                               "<h2>凡例</h2>", "<th>[再開時にログオン画面に戻る]</th>",
                               "<h2>問題</h2>", "その日のエントリ、セーバー ", "<tr><th>12月</th>"})
    EXPECT_TRUE(Has(page, expected)) << expected;
  EXPECT_FALSE(Has(page, "Screen savers by day"));
}

// On a console of its own the Japanese report is written as characters (WriteConsoleW), under
// either code page, and so is the prompt for a key.
TEST(Checker, WritesJapaneseToItsOwnConsole) {
  CheckerFolder folder;
  folder.UsualSchedule();
  const ConsoleRun run = RunOnOwnConsole(folder, L"/lang ja");
  std::wstring shown;
  for (const std::wstring& row : run.rows) shown += row + L"\n";
  EXPECT_NE(Unspaced(shown).find(Unspaced(L"スケジュール: " + folder.Folder() + L"\\Schedule.txt")),
            std::wstring::npos)
      << Shown(run);
  EXPECT_NE(Unspaced(shown).find(L"問題は見つかりませんでした。"), std::wstring::npos)
      << Shown(run);
  EXPECT_NE(Unspaced(shown).find(L"何かキーを押すと、このウィンドウを閉じます。"),
            std::wstring::npos)
      << Shown(run);
  EXPECT_EQ(run.exitCode, 0u);
}

// Started where Explorer shows a zip's contents (%TEMP%\Temp1_NAME.zip\...), the checker says to
// extract the zip first, before the reason it cannot check (no schedule there), and /json tells
// the place. The mark of the web is a Zone.Identifier stream: where the file system takes one (it
// does not on every Wine), a program marked ZoneId=3 is told how to unblock too.
TEST(Checker, StartedInsideAZipViewItSaysToExtractFirst) {
  const ScratchFolder zip(L"Temp1_SaverPlan-", L".zip");
  const std::wstring folder = zip / L"SaverPlan-1.0.0";
  MakeFolder(folder);
  const std::wstring exe = folder + L"\\SaverPlanCheck.exe";
  ASSERT_TRUE(CopyFileW(CheckerPath.c_str(), exe.c_str(), FALSE));

  const CheckerRun text = RunToEnd({exe, L"/lang en", folder});
  EXPECT_EQ(text.exitCode, 2u);
  EXPECT_TRUE(Has(text.err, "There is no schedule")) << text.err;
  EXPECT_TRUE(Has(text.err, "Before you go on:")) << text.err;
  EXPECT_TRUE(Has(text.err, "This program is running inside the zip file")) << text.err;
  EXPECT_TRUE(Has(text.err, "[Extract All...]")) << text.err;
  const CheckerRun json = RunToEnd({exe, L"/lang en /json", folder});
  EXPECT_TRUE(Has(json.out, "\"firstStart\":{\"place\":\"inside-zip\",\"markOfTheWeb\":false"))
      << json.out;

  // A schedule there: the report begins with the advice.
  WriteFile(folder + L"\\Schedule.txt", "[OPTION]\r\nDefEnabled=0\r\n");
  const CheckerRun report = RunToEnd({exe, L"/lang en", folder});
  EXPECT_TRUE(report.out.starts_with("Before you go on:\r\n  This program is running inside"))
      << report.out;

  const std::wstring stream = exe + L":Zone.Identifier";
  const HANDLE marked = CreateFileW(stream.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marked == INVALID_HANDLE_VALUE) {
    std::printf(
        "[ NOTE     ] no alternate data streams here (error %lu): mark of the web untested\n",
        GetLastError());
    return;
  }
  CloseHandle(marked);
  WriteFile(stream, "[ZoneTransfer]\r\nZoneId=3\r\n");
  const CheckerRun marks = RunToEnd({exe, L"/lang en /json", folder});
  EXPECT_TRUE(Has(marks.out, "\"markOfTheWeb\":true")) << marks.out;
  EXPECT_TRUE(Has(marks.out, "Unblock")) << marks.out;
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
