// The Windows layer against the real system under Wine: the file test, reading the schedule,
// the code page's rules, and SetScreenSaver's registry values, system parameters and broadcast.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FailureMessage.h"
#include "WineSupport.h"
#include "platform/Failure.h"
#include "platform/IniFile.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"
#include "utils/zavMoreUtils2003.h"

namespace {

using namespace wine_support;
using platform::WinSystem;
using testing_support::FailureMessage;

TEST(FileTest, FindsFilesOnly) {
  ScratchFolder folder;
  WriteFile(folder / L"a.scr", "");
  MakeFolder(folder / L"Folder.scr");
  WriteFileFrom1979(folder / L"old.scr");

  const std::string base = Ansi(folder.Path());
  using enum platform::FileTestResult;
  struct Case {
    std::string name;
    platform::FileTestResult result;
  } cases[] = {
      {base + "\\a.scr", Present},        {base + "\\A.SCR", Present},
      {base + "\\missing.scr", NotFound}, {"", NotFound},
      {base + "\\Folder.scr", Folder},    {base + "\\old.scr", NoDosDate},
      {base + "\\a.*", Present},   // a wildcard pattern: the first match decides
      {base + "\\Fold*", Folder},  // its first match is a folder
      {base + "\\*.none", NotFound},
  };
  WinSystem system;
  for (const Case& c : cases) EXPECT_EQ(system.FileTest(c.name), c.result) << c.name;
}

TEST(FileTest, RelativeNamesFollowTheCurrentFolder) {
  ScratchFolder folder;
  WriteFile(folder / L"here.scr", "");
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  SetCurrentDirectoryW(folder.Path().c_str());
  WinSystem system;
  EXPECT_EQ(system.FileTest("here.scr"), platform::FileTestResult::Present);
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(system.FileTest("here.scr"), platform::FileTestResult::NotFound);
}

TEST(ReadWholeFile, TakesEveryByte) {
  ScratchFolder folder;
  const std::string bytes("[OPTION]\r\n\0\xFF\xFE tail", 17);
  WriteFile(folder / L"Schedule.txt", bytes);
  WinSystem system;
  EXPECT_EQ(system.ReadWholeFile(Ansi(folder / L"Schedule.txt")), bytes);
  WriteFile(folder / L"Empty.txt", "");
  EXPECT_EQ(system.ReadWholeFile(Ansi(folder / L"Empty.txt")), "");
}

TEST(ReadWholeFile, FileHeldOpenForWritingRaisesTheOpenFailure) {
  ScratchFolder folder;
  const std::wstring path = folder / L"Schedule.txt";
  WriteFile(path, "[OPTION]\r\n");
  WinSystem system;
  std::string message;
  {
    const HeldFile writer(path, GENERIC_WRITE, FILE_SHARE_READ);
    ASSERT_TRUE(writer.Open());
    message = FailureMessage<platform::EFOpenError>([&] { system.ReadWholeFile(Ansi(path)); });
  }
  // The message is UTF-8 with the path converted from the code page.
  EXPECT_EQ(FromUtf8(message), L"ファイル " + path + L" は開けません");
  EXPECT_EQ(system.ReadWholeFile(Ansi(path)), "[OPTION]\r\n");  // readable again once closed
}

TEST(Rules, LeadBytesAndCaseFollowTheCodePage) {
  WinSystem system;
  const platform::TextRules& rules = system.Rules();
  if (GetACP() == 932) {
    EXPECT_TRUE(rules.leadBytes.Contains(0x81));
    EXPECT_TRUE(rules.leadBytes.Contains(0x9F));
    EXPECT_TRUE(rules.leadBytes.Contains(0xE0));
    EXPECT_TRUE(rules.leadBytes.Contains(0xFC));
    EXPECT_FALSE(rules.leadBytes.Contains(0xA0));
    EXPECT_FALSE(rules.leadBytes.Contains(0x5C));
  } else {
    EXPECT_TRUE(rules.leadBytes.Empty()) << GetACP();
  }
  std::string text = "schedule";
  rules.upper(text.data(), text.size());
  EXPECT_EQ(text, "SCHEDULE");
  rules.lower(text.data(), text.size());
  EXPECT_EQ(text, "schedule");
}

TEST(Rules, SectionNamesMatchThroughTheSystemsUpperCasing) {
  if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252, this is " << GetACP();
  WinSystem system;
  // e acute upper-cases to E acute in code page 1252; a-z alone would not match them.
  const platform::MemIniFile ini(
      "[Sch\xE9"
      "dule]\n0704=x\n",
      system.Rules());
  EXPECT_EQ(ini.ReadString("SCH\xC9"
                           "DULE",
                           "0704", "-"),
            "x");
}

// The system's texts with places for inserts have each filled with the text given (a file's
// path), never "%1"; a reason ends without its full stop, and a code with no text is named.
TEST(SystemMessage, FillsEveryInsertAndEndsAReasonWithoutItsStop) {
  const std::string message = platform::SystemMessage(ERROR_BAD_EXE_FORMAT, nullptr, "C:\\A.scr");
  EXPECT_NE(message.find("C:\\A.scr"), std::string::npos) << message;
  EXPECT_EQ(message.find('%'), std::string::npos) << message;
  // Nor with the Japanese full stop, which the catalogue's own 。 would follow.
  for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
    const std::string reason = platform::SystemReason(code);
    EXPECT_FALSE(reason.empty());
    EXPECT_NE(reason.back(), '.') << reason;
    EXPECT_FALSE(reason.ends_with("\xE3\x80\x82")) << reason;
  }
  EXPECT_EQ(platform::SystemReason(0x2FFFFFFF), "error 805306367");
}

TEST(ModulePath, IsTheWholePathOfTheExecutable) {
  WinSystem system;
  const std::string path = system.ModulePath();
  char expected[4096];
  const DWORD length = GetModuleFileNameA(nullptr, expected, sizeof expected);
  EXPECT_EQ(path, std::string(expected, length));
  EXPECT_NE(path.find("wine_system_tests.exe"), std::string::npos) << path;
}

TEST(SetScreenSaver, WritesTheRealValuesAndParameters) {
  ScratchFolder folder;
  WriteFile(folder / L"logon.scr", "");
  const std::string name = Ansi(folder / L"logon.scr");
  ResetSettings();
  WinSystem system;
  utils::SetScreenSaver(system, name, 255, 600, 1);
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), name);
  EXPECT_EQ(DesktopValue("ScreenSaverIsSecure"), "255");
  EXPECT_EQ(ScreenSaveTimeout(), 600u);
  EXPECT_EQ(DesktopValue("ScreenSaveActive"), "1");

  utils::SetScreenSaver(system, name, 0, 300, 0);
  EXPECT_EQ(DesktopValue("ScreenSaverIsSecure"), "0");
  EXPECT_EQ(ScreenSaveTimeout(), 300u);
  EXPECT_EQ(DesktopValue("ScreenSaveActive"), "0");
}

TEST(SetScreenSaver, LongBaseNameIsWrittenInTheSystemsShortForm) {
  ScratchFolder folder;
  MakeFolder(folder / L"My Savers");
  WriteFile(folder / L"My Savers\\Aquariums.scr", "");
  const std::string name = Ansi(folder / L"My Savers\\Aquariums.scr");
  char shortName[MAX_PATH];
  ASSERT_NE(GetShortPathNameA(name.c_str(), shortName, MAX_PATH), 0u);
  ASSERT_NE(std::string(shortName), name);
  ResetSettings();
  WinSystem system;
  utils::SetScreenSaver(system, name, 1, 600, 1);
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), std::string(shortName));
}

TEST(SetScreenSaver, RefusedKeyRaisesForTheFirstValueAndWritesNothing) {
  ResetSettings();
  const ReadOnlyDesktopKey readOnly;
  WinSystem system;
  EXPECT_EQ(FailureMessage<platform::ERegistryException>([&] {
              utils::SetScreenSaver(system, "C:\\windows\\system32\\logon.scr", 1, 600, 1);
            }),
            "'SCRNSAVE.EXE' の設定に失敗しました");
  EXPECT_EQ(DesktopValue("SCRNSAVE.EXE"), "before.scr");
  EXPECT_EQ(DesktopValue("ScreenSaverIsSecure"), "7");
  EXPECT_EQ(ScreenSaveTimeout(), 1234u);
  EXPECT_EQ(DesktopValue("ScreenSaveActive"), "0");
}

// A top-level window that notes every WM_SETTINGCHANGE and what the settings were at that moment.
struct Listener {
  struct Change {
    WPARAM action;
    std::string fileName, secure, active;
    UINT timeout;
  };
  static std::vector<Change> changes;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTINGCHANGE)
      changes.push_back({wParam, DesktopValue("SCRNSAVE.EXE"), DesktopValue("ScreenSaverIsSecure"),
                         DesktopValue("ScreenSaveActive"), ScreenSaveTimeout()});
    return DefWindowProcA(window, message, wParam, lParam);
  }
};
std::vector<Listener::Change> Listener::changes;

TEST(SetScreenSaver, BroadcastsOnceWhenAllFourSettingsAreInPlace) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Listener::Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "SettingListener";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "SettingListener", "listener", WS_OVERLAPPED, 0, 0, 10, 10,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr) << "no display?";
  ScratchFolder folder;
  WriteFile(folder / L"logon.scr", "");
  const std::string name = Ansi(folder / L"logon.scr");
  ResetSettings();
  Listener::changes.clear();

  WinSystem system;
  utils::SetScreenSaver(system, name, 3, 900, 1);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  DestroyWindow(window);

  ASSERT_EQ(Listener::changes.size(), 1u);
  const Listener::Change& change = Listener::changes[0];
  EXPECT_EQ(change.action, static_cast<WPARAM>(SPI_SETSCREENSAVEACTIVE));
  EXPECT_EQ(change.fileName, name);
  EXPECT_EQ(change.secure, "3");
  EXPECT_EQ(change.timeout, 900u);
  EXPECT_EQ(change.active, "1");
}

}  // namespace

// Started from a folder deeper than MAX_PATH (LongModulePath.cmake), the program checks that it
// gets its whole module path: exit code 0 when it does.
int CheckLongModulePath() {
  std::wstring wide(32768, L'\0');
  wide.resize(GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size())));
  const std::string path = platform::WinSystem().ModulePath();
  std::printf("module path of %u characters: %s\n", static_cast<unsigned>(path.size()),
              path.c_str());
  return path.size() > MAX_PATH && path == wine_support::Ansi(wide) ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--check-long-module-path") return CheckLongModulePath();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
