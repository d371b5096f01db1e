// How long a program takes to answer input: from its start until it first waits for input with
// none pending (WaitForInputIdle), in milliseconds on standard output. The program is then closed
// as a user closes it (WM_CLOSE to its windows), or ended when it does not close.
//   InputIdle.exe PROGRAM [ARGUMENT]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK CloseWindowOf(HWND window, LPARAM processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(processId)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: InputIdle PROGRAM [ARGUMENT]\n", stderr);
    return 2;
  }
  std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
  if (argc > 2) command += L" " + std::wstring(argv[2]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  LARGE_INTEGER frequency, begin, idle;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    std::fprintf(stderr, "cannot start: error %lu\n", GetLastError());
    return 1;
  }
  WaitForInputIdle(started.hProcess, 30000);
  QueryPerformanceCounter(&idle);
  std::printf("%.1f\n", static_cast<double>(idle.QuadPart - begin.QuadPart) * 1000.0 /
                            static_cast<double>(frequency.QuadPart));
  EnumWindows(CloseWindowOf, static_cast<LPARAM>(started.dwProcessId));
  if (WaitForSingleObject(started.hProcess, 10000) != WAIT_OBJECT_0)
    TerminateProcess(started.hProcess, 1);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return 0;
}
