#include "platform/SystemInfo_win.h"

#include <string_view>

#include <windows.h>

#include "platform/DecimalText.h"
#include "platform/Owners_win.h"
#include "platform/System_win.h"

namespace platform {

namespace {

// Every "%N" (and "%N!format!") of a text the system keeps with places for inserts, filled.
std::wstring FillInserts(const std::wstring& text, const std::wstring& insert) {
  std::wstring filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] >= L'1' && text[i + 1] <= L'9') {
      ++i;
      while (i + 1 < text.size() && text[i + 1] >= L'0' && text[i + 1] <= L'9') ++i;
      if (i + 1 < text.size() && text[i + 1] == L'!') {
        const std::size_t end = text.find(L'!', i + 2);
        if (end != std::wstring::npos) i = end;
      }
      filled += insert;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace

std::string SystemMessage(unsigned long code, void* module, const std::string& insert) {
  UniqueLocalText buffer;
  const DWORD length =
      FormatMessageW((module ? FORMAT_MESSAGE_FROM_HMODULE : FORMAT_MESSAGE_FROM_SYSTEM) |
                         FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                     module, code, 0, reinterpret_cast<wchar_t*>(buffer.Out()), 0, nullptr);
  std::wstring text =
      FillInserts(std::wstring(buffer.Valid() ? buffer.Get() : L"", buffer.Valid() ? length : 0),
                  Utf8ToWide(insert));
  buffer.Reset();
  // One line: the system's texts end in CR LF, and some run over several lines.
  for (wchar_t& c : text)
    if (c == L'\r' || c == L'\n') c = L' ';
  while (!text.empty() && text.back() == L' ') text.pop_back();
  return WideToUtf8(text);
}

std::string SystemReason(unsigned long code, const std::string& insert, std::string_view noText) {
  std::string message = SystemMessage(code, nullptr, insert);
  if (message.empty() && !noText.empty()) return std::string(noText);
  if (message.empty()) return "error " + DecimalText(static_cast<std::uint32_t>(code));
  // Without its full stop, English or Japanese: the sentence it is put in has its own.
  for (bool stopped = true; stopped;) {
    stopped = false;
    for (const std::string_view stop : {std::string_view("."), std::string_view("\xE3\x80\x82")})
      if (message.ends_with(stop)) {
        message.resize(message.size() - stop.size());
        stopped = true;
      }
  }
  return message;
}

std::wstring FullPathWide(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

std::string FullPathAnsi(const std::string& path) {
  const DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::string full(size, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

std::wstring ModuleFolderWide() {
  const std::wstring path = ModulePathWide();
  return path.substr(0, path.rfind(L'\\') + 1);
}

std::wstring BesideModule(const std::wstring& name) {
  return ModuleFolderWide() + name;
}

std::optional<std::string> Utf8ToAnsiExact(std::string_view utf8) {
  if (utf8.empty()) return std::string();
  const int wideSize = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0);
  if (wideSize <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), wideSize);
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, nullptr,
                                       0, nullptr, &usedDefault);
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, ansi.data(), size,
                      nullptr, &usedDefault);
  if (usedDefault) return std::nullopt;
  return ansi;
}

std::optional<std::string> ShortPathUtf8(std::string_view utf8Path) {
  const std::wstring path = Utf8ToWide(std::string(utf8Path));
  const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring shortName(size, L'\0');
  const DWORD length = GetShortPathNameW(path.c_str(), shortName.data(), size);
  if (length == 0 || length >= size) return std::nullopt;
  shortName.resize(length);
  return WideToUtf8(shortName);
}

LocalTime LocalNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace platform
