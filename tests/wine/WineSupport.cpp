#include "WineSupport.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/Owners_win.h"
#include "platform/Registry.h"
#include "platform/System_win.h"

namespace wine_support {

namespace {

void Check(bool ok, const char* what) {
  if (!ok)
    throw std::runtime_error(std::string(what) + " failed: " + std::to_string(GetLastError()));
}

void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(child.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(path.c_str());
}

std::wstring Convert(UINT codePage, const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// Appends what the pipe holds now without waiting for more.
void Drain(HANDLE pipe, std::string& into) {
  DWORD available = 0;
  while (pipe && PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
    char buffer[4096];
    DWORD read = 0;
    if (!::ReadFile(pipe, buffer, available < sizeof buffer ? available : sizeof buffer, &read,
                    nullptr) ||
        read == 0)
      return;
    into.append(buffer, read);
  }
}

}  // namespace

DWORD TimeLimit(DWORD milliseconds) {
  const char* factor = std::getenv("SAVERPLAN_TIME_FACTOR");
  const long times = factor ? std::strtol(factor, nullptr, 10) : 1;
  return milliseconds * static_cast<DWORD>(times > 1 ? times : 1);
}

Process::Process(const Launch& launch) : commandLine_(L"\"" + launch.exe + L"\"") {
  if (!launch.arguments.empty()) commandLine_ += L" " + launch.arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (launch.showState != kNoShowState) {
    startup.dwFlags |= STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(launch.showState);
  }
  HANDLE outWrite = nullptr, errWrite = nullptr;
  if (launch.capture) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Check(CreatePipe(&outPipe_, &outWrite, &inherit, 0) &&
              CreatePipe(&errPipe_, &errWrite, &inherit, 0),
          "CreatePipe");
    SetHandleInformation(outPipe_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errPipe_, HANDLE_FLAG_INHERIT, 0);
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
  }
  // Wine on a busy machine has refused a start once with ERROR_INTERNAL_ERROR, a program and
  // command line it started a moment before and after: that one error is tried again, a little
  // later, a few times; any other is the test's to see.
  bool started = false;
  DWORD error = 0;
  for (int tries = 0; tries < 5 && !started; ++tries) {
    if (tries > 0) Sleep(200);
    std::wstring commandLine = commandLine_;
    started = CreateProcessW(launch.exe.c_str(), commandLine.data(), nullptr, nullptr,
                             launch.capture, launch.flags, nullptr,
                             launch.folder.empty() ? nullptr : launch.folder.c_str(), &startup,
                             &info_) != FALSE;
    error = started ? 0 : GetLastError();
    if (error != ERROR_INTERNAL_ERROR) break;
  }
  if (!started) {
    ADD_FAILURE() << "cannot start " << Utf8(commandLine_) << ": error " << error;
    info_ = {};
  }
  if (outWrite) CloseHandle(outWrite);
  if (errWrite) CloseHandle(errWrite);
}

Process::~Process() {
  if (Started()) {
    if (Running()) {
      TerminateProcess(info_.hProcess, 99);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  if (outPipe_) CloseHandle(outPipe_);
  if (errPipe_) CloseHandle(errPipe_);
}

bool Process::Running() const {
  return Started() && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

void Process::ReadAvailable() {
  Drain(outPipe_, out_);
  Drain(errPipe_, err_);
}

bool Process::WaitForEnd(DWORD milliseconds) {
  if (!Started()) return true;
  // Pipes are read as the program writes, so one that writes more than a pipe holds never
  // waits for a reader.
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    ReadAvailable();
    const ULONGLONG now = GetTickCount64();
    const DWORD step =
        now >= deadline ? 0 : static_cast<DWORD>(deadline - now < 20 ? deadline - now : 20);
    if (WaitForSingleObject(info_.hProcess, step) == WAIT_OBJECT_0) {
      ReadAvailable();  // what it wrote before it ended is all in the pipes now
      return true;
    }
    if (step == 0) return false;
  }
}

DWORD Process::Finish(DWORD limit) {
  if (!Started()) return STILL_ACTIVE;
  if (!WaitForEnd(limit)) {
    ADD_FAILURE() << Utf8(commandLine_) << " did not end within " << limit / 1000
                  << " s; it was ended.\nIts output so far:\n"
                  << out_ << "\nIts errors so far:\n"
                  << err_;
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 5000);
    return STILL_ACTIVE;
  }
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

Ran RunToEnd(Launch launch, DWORD limit) {
  launch.capture = true;
  Process process(launch);
  Ran ran;
  ran.exitCode = process.Finish(limit);
  ran.out = process.Out();
  ran.err = process.Err();
  return ran;
}

ScratchFolder::ScratchFolder(const std::wstring& before, const std::wstring& after) {
  wchar_t temp[MAX_PATH];
  Check(GetTempPathW(MAX_PATH, temp) != 0, "GetTempPathW");
  static unsigned counter = 0;
  path_ = std::wstring(temp) + before + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter) + after;
  RemoveTree(path_);
  MakeFolder(path_);
}

ScratchFolder::~ScratchFolder() {
  RemoveTree(path_);
}

HeldFile::HeldFile(const std::wstring& path, DWORD access, DWORD share)
    : handle_(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

HeldFile::~HeldFile() {
  if (Open()) CloseHandle(handle_);
}

void WriteFile(const std::wstring& path, const std::string& bytes) {
  platform::UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  Check(file.Valid(), "CreateFileW");
  DWORD written = 0;
  const BOOL ok =
      ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  Check(file.Close() && ok && written == bytes.size(), "WriteFile");
}

std::string ReadFile(const std::wstring& path) {
  // Shared for writing too: a test may read a file while a program it started still appends to
  // it, and the reader's open must never be the reason that program's write fails.
  const platform::UniqueFile file(CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return "<missing>";
  std::string bytes;
  char chunk[4096];
  DWORD read = 0;
  while (::ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
    bytes.append(chunk, read);
  return bytes;
}

void MakeFolder(const std::wstring& path) {
  Check(CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS,
        "CreateDirectoryW");
}

std::string Ansi(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string ansi(static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0,
                                                           nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), static_cast<int>(ansi.size()),
                      nullptr, nullptr);
  return ansi;
}

void WriteFileFrom1979(const std::wstring& path) {
  WriteFile(path, "");
  platform::UniqueFile file(
      CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  Check(file.Valid(), "CreateFileW");
  SYSTEMTIME june1979 = {1979, 6, 0, 1, 12, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&june1979, &time);
  const bool set = SetFileTime(file.Get(), nullptr, nullptr, &time);
  Check(file.Close() && set, "SetFileTime");
}

std::wstring Wide(const std::string& ansi) {
  return Convert(CP_ACP, ansi);
}

std::wstring FromUtf8(const std::string& utf8) {
  return Convert(CP_UTF8, utf8);
}

std::string Utf8(const std::wstring& wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

std::string TodayKey() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char key[8];
  wsprintfA(key, "%02u%02u", now.wMonth, now.wDay);
  return key;
}

std::string DesktopValue(const char* name) {
  char data[2048];
  DWORD size = sizeof data;
  DWORD type = 0;
  if (RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\Desktop", name, RRF_RT_REG_SZ, &type, data,
                   &size) != ERROR_SUCCESS)
    return "<missing>";
  return std::string(data);
}

void SetDesktopValue(const char* name, const std::string& value) {
  Check(RegSetKeyValueA(HKEY_CURRENT_USER, "Control Panel\\Desktop", name, REG_SZ, value.c_str(),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS,
        "RegSetKeyValueA");
}

void ResetSettings() {
  SetDesktopValue("SCRNSAVE.EXE", "before.scr");
  SetDesktopValue("ScreenSaverIsSecure", "7");
  SystemParametersInfoA(SPI_SETSCREENSAVETIMEOUT, 1234, nullptr, SPIF_UPDATEINIFILE);
  SetDesktopValue("ScreenSaveActive", "0");
}

UINT ScreenSaveTimeout() {
  UINT seconds = 0;
  SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
  return seconds;
}

namespace {

struct WindowSearch {
  DWORD processId;
  const wchar_t* className;
  std::vector<HWND> found;
};

// A function of its own, not a lambda: on i686 the callback must be __stdcall.
BOOL CALLBACK NoteWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<WindowSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  if (owner == search.processId && std::wstring(name) == search.className)
    search.found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> WindowsOf(DWORD processId, const wchar_t* className) {
  WindowSearch search{processId, className, {}};
  EnumWindows(NoteWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = L"";
  GetWindowTextW(window, text, 1024);
  return text;
}

std::wstring BoxText(HWND box) {
  wchar_t text[1024] = L"";
  GetDlgItemTextW(box, 0xFFFF, text, 1024);  // the message box's static text
  return text;
}

ReadOnlyDesktopKey::ReadOnlyDesktopKey() {
  platform::WinSystem system;
  platform::RegistryKey owner(system);  // closed when a check below throws, too
  platform::KeyHandle opened = 0;
  LONG status = system.RegOpenKeyExA(platform::kCurrentUser, "Control Panel\\Desktop", 0,
                                     READ_CONTROL | WRITE_DAC, &opened);
  if (status != ERROR_SUCCESS)
    throw std::runtime_error("RegOpenKeyExA failed: " + std::to_string(status));
  owner.Reset(opened);
  const HKEY key = reinterpret_cast<HKEY>(owner.Get());
  DWORD size = 0;
  RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
  before_.resize(size);
  status = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, before_.data(), &size);
  PSECURITY_DESCRIPTOR readOnly = nullptr;
  if (status == ERROR_SUCCESS) {
    Check(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(A;;KR;;;WD)", SDDL_REVISION_1,
                                                               &readOnly, nullptr),
          "ConvertStringSecurityDescriptorToSecurityDescriptorA");
    status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly);
    LocalFree(readOnly);
  }
  if (status != ERROR_SUCCESS)
    throw std::runtime_error("RegSetKeySecurity failed: " + std::to_string(status));
}

ReadOnlyDesktopKey::~ReadOnlyDesktopKey() {
  platform::WinSystem system;
  platform::RegistryKey key(system);
  if (!key.Open(platform::kCurrentUser, "Control Panel\\Desktop", WRITE_DAC)) return;
  RegSetKeySecurity(reinterpret_cast<HKEY>(key.Get()), DACL_SECURITY_INFORMATION, before_.data());
}

}  // namespace wine_support
