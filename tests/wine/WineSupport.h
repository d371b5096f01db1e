// Helpers for tests that run under Wine against the real system: scratch folders, files, the
// values under HKCU "Control Panel\Desktop", and the one way a test starts a program.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace wine_support {

// How long a program a test starts may take before the test fails: `milliseconds` as measured on
// the x86_64 build, times the whole number in SAVERPLAN_TIME_FACTOR (1 when unset), which the
// test run sets for the i686 build that runs under emulation.
DWORD TimeLimit(DWORD milliseconds);

constexpr DWORD kNoShowState = 0xFFFF;

// What a test starts: the program, the rest of its command line, its working folder (this
// process's when empty), its start show state, creation flags (CREATE_NEW_CONSOLE), and whether
// its standard output and error go to pipes that are read while it runs.
struct Launch {
  std::wstring exe;
  std::wstring arguments;
  std::wstring folder;
  DWORD showState = kNoShowState;
  DWORD flags = 0;
  bool capture = false;
};

// A started program. Every wait is bounded, and its end is told by its process handle, never by
// the end of its output: Wine's background programs, started by the first program of a session,
// inherit that program's standard handles and keep its pipes open long after it has ended. A
// program still running when this object goes is ended.
class Process {
 public:
  // Starts the program; the test fails, naming the command line, when it cannot be started.
  explicit Process(const Launch& launch);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  DWORD Id() const { return info_.dwProcessId; }
  bool Running() const;
  const std::wstring& CommandLine() const { return commandLine_; }
  // Standard output and error as far as they have arrived (with Launch::capture).
  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }

  // Waits at most `milliseconds` for the end, reading the output meanwhile; true when it ended.
  bool WaitForEnd(DWORD milliseconds);
  // The exit code once it has ended, waiting at most `limit`. When it has not ended by then, the
  // test fails with the command line and the output so far, the program is ended, and the
  // result is STILL_ACTIVE.
  DWORD Finish(DWORD limit = TimeLimit(30000));

 private:
  void ReadAvailable();

  std::wstring commandLine_;
  PROCESS_INFORMATION info_{};
  HANDLE outPipe_ = nullptr;
  HANDLE errPipe_ = nullptr;
  std::string out_, err_;
};

// What a program that ran to its end gave.
struct Ran {
  DWORD exitCode = STILL_ACTIVE;
  std::string out;  // standard output, as the bytes arrived
  std::string err;
};

// Starts a program with its output captured and waits for its end within `limit` (see
// Process::Finish).
Ran RunToEnd(Launch launch, DWORD limit = TimeLimit(30000));

// A new empty folder under the temporary folder, removed with all it holds at the end. Its name is
// `before`, a number of its own, then `after` (such as "Temp1_" and ".zip", the form of Explorer's
// view of a zip).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::wstring& before = L"saverplan-",
                         const std::wstring& after = L"");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::wstring& Path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

// A file held open, as another program may hold it, until the end of the scope.
class HeldFile {
 public:
  HeldFile(const std::wstring& path, DWORD access, DWORD share);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

void WriteFile(const std::wstring& path, const std::string& bytes);
// An empty file last written in June 1979: a date with no MS-DOS form, which the file test
// rejects.
void WriteFileFrom1979(const std::wstring& path);
// The file's bytes; "<missing>" when it cannot be opened.
std::string ReadFile(const std::wstring& path);
void MakeFolder(const std::wstring& path);

// Between wide text and the system's ANSI code page, and between wide text and UTF-8.
std::string Ansi(const std::wstring& wide);
std::wstring Wide(const std::string& ansi);
std::wstring FromUtf8(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// Today's date key, month then day: "0704" on 4 July.
std::string TodayKey();

// A REG_SZ value under HKCU "Control Panel\Desktop"; "<missing>" when there is none.
std::string DesktopValue(const char* name);
void SetDesktopValue(const char* name, const std::string& value);
UINT ScreenSaveTimeout();

// Known values for the four settings (SCRNSAVE.EXE "before.scr", ScreenSaverIsSecure "7", time-out
// 1234, ScreenSaveActive "0"), so a test sees what a run changed.
void ResetSettings();

// The top-level windows of one process with the given class ("#32770" for a message box).
std::vector<HWND> WindowsOf(DWORD processId, const wchar_t* className);
std::wstring TextOf(HWND window);
// The text of a message box.
std::wstring BoxText(HWND box);

// HKCU "Control Panel\Desktop" made read only, so that an open for all access is refused (error
// 5), until the end of the scope, when the access list it had before is given back, also after a
// failed check.
class ReadOnlyDesktopKey {
 public:
  ReadOnlyDesktopKey();
  ~ReadOnlyDesktopKey();
  ReadOnlyDesktopKey(const ReadOnlyDesktopKey&) = delete;
  ReadOnlyDesktopKey& operator=(const ReadOnlyDesktopKey&) = delete;

 private:
  std::vector<unsigned char> before_;  // the security descriptor with the access list it had
};

}  // namespace wine_support
