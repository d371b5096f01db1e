#include "check/Policies_win.h"

#include <windows.h>

#include <string>

#include "platform/Owners_win.h"
#include "platform/System_win.h"

namespace check {

std::vector<Policy> ReadPolicies() {
  std::vector<Policy> policies;
  platform::UniqueKey key;  // closed when a string throws, too
  if (RegOpenKeyExA(HKEY_CURRENT_USER,
                    "Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop", 0, KEY_READ,
                    key.Out()) != ERROR_SUCCESS)
    return policies;
  for (const char* name :
       {"SCRNSAVE.EXE", "ScreenSaveActive", "ScreenSaverIsSecure", "ScreenSaveTimeOut"}) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      continue;
    std::string data(size, '\0');
    if (RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &size) != ERROR_SUCCESS)
      continue;
    data.resize(size);
    std::string value;
    if (type == REG_DWORD && size == sizeof(DWORD)) {
      DWORD number = 0;
      data.copy(reinterpret_cast<char*>(&number), sizeof number);
      value = std::to_string(number);
    } else {
      value = platform::AnsiToUtf8(data.substr(0, data.find('\0')));
    }
    policies.push_back({name, value});
  }
  return policies;
}

}  // namespace check
