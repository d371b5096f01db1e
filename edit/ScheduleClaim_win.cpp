#include "edit/ScheduleClaim_win.h"

#include <cstdint>

namespace edit {

namespace {

// The mutex's name: the schedule's long path in capitals, so that a short name or another letter
// case of the same path meets it, hashed since a name may hold no backslash.
std::wstring ClaimName(const std::wstring& schedule) {
  std::wstring path = schedule;
  if (const DWORD length = GetLongPathNameW(schedule.c_str(), nullptr, 0); length > 0) {
    std::wstring full(length, L'\0');
    const DWORD written = GetLongPathNameW(schedule.c_str(), full.data(), length);
    if (written > 0 && written < length) path.assign(full.c_str(), written);
  }
  if (!path.empty()) CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a over the UTF-16 units
  for (const wchar_t unit : path) {
    hash ^= static_cast<std::uint16_t>(unit);
    hash *= 1099511628211ULL;
  }
  std::wstring name = L"Local\\SaverPlanEdit.";
  for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[(hash >> shift) & 0xF];
  return name;
}

}  // namespace

ScheduleClaim::ScheduleClaim(const std::wstring& schedule)
    : mutex_(CreateMutexW(nullptr, FALSE, ClaimName(schedule).c_str())),
      elsewhere_(mutex_.Valid() && GetLastError() == ERROR_ALREADY_EXISTS) {}

}  // namespace edit
