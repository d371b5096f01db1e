// The one way the Wine tests start a program: it ends when the program ends, even while a program
// it started still holds its output open (as Wine's background programs do for the first program
// of a session), and a program that does not end in time fails the test with its command line and
// what it printed so far.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "WineSupport.h"

namespace {

using namespace wine_support;

std::wstring Self() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// Started as "--print-and-hold SECONDS": starts a copy of itself that inherits its output and
// sleeps SECONDS, prints that copy's process id, and ends at once.
int PrintAndHold(const char* seconds) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::wstring commandLine = L"\"" + Self() + L"\" --sleep " + FromUtf8(seconds);
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &info))
    return 3;
  std::printf("%lu\n", info.dwProcessId);
  std::fflush(stdout);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return 0;
}

TEST(Launcher, EndsWithTheProgramWhileItsChildHoldsTheOutput) {
  const ULONGLONG start = GetTickCount64();
  const Ran ran = RunToEnd({Self(), L"--print-and-hold 20"});
  const ULONGLONG took = GetTickCount64() - start;
  EXPECT_EQ(ran.exitCode, 0u);
  EXPECT_LT(took, TimeLimit(10000)) << "waited for the child, which ends after 20 s";
  // The child's id, as printed: end it, or CTest too waits for the output it holds.
  const DWORD child = static_cast<DWORD>(std::strtoul(ran.out.c_str(), nullptr, 10));
  ASSERT_NE(child, 0u) << ran.out;
  HANDLE holder = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, child);
  ASSERT_NE(holder, nullptr) << "the child had ended already";
  TerminateProcess(holder, 0);
  WaitForSingleObject(holder, 5000);
  CloseHandle(holder);
}

TEST(Launcher, ProgramThatDoesNotEndFailsTheTestWithItsOutput) {
  Ran ran;
  EXPECT_NONFATAL_FAILURE(ran = RunToEnd({Self(), L"--print-and-sleep 60"}, 2000),
                          "--print-and-sleep 60 did not end within 2 s");
  EXPECT_EQ(ran.exitCode, static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(ran.out, "before the sleep\r\n") << "what it printed so far";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--sleep") {
    Sleep(static_cast<DWORD>(std::atoi(argv[2])) * 1000);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--print-and-hold") return PrintAndHold(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--print-and-sleep") {
    std::printf("before the sleep\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::atoi(argv[2])) * 1000);
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
