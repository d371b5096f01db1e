// The four screen-saver settings SaverPlan makes, named once: where each is kept, the policy value
// that overrides it, and the system parameters that set and report it. SetScreenSaver writes them
// through these names; SaverPlanCheck records, reads, compares and reports them through the same
// rows (its words for them are in analysis/Settings.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/System.h"

namespace utils {

// In the order SetScreenSaver makes them, and the order every report lists them.
enum class Setting : unsigned char { File, Secure, Timeout, Active };

struct SettingNames {
  Setting setting;
  // The value under HKEY_CURRENT_USER "Control Panel\Desktop", as regedit names it. The time-out
  // and on/off are set as system parameters, which Windows keeps under these names.
  const char* value;
  // The value under the policy key (kPolicyKey) that takes precedence over it.
  const char* policy;
  // SystemParametersInfoA's actions that set and report it; 0 for a registry value of its own.
  std::uint32_t setAction;
  std::uint32_t getAction;
};

inline constexpr SettingNames kSettings[] = {
    {Setting::File, "SCRNSAVE.EXE", "SCRNSAVE.EXE", 0, 0},
    {Setting::Secure, "ScreenSaverIsSecure", "ScreenSaverIsSecure", 0, 0},
    {Setting::Timeout, "ScreenSaveTimeOut", "ScreenSaveTimeOut", platform::kSpiSetScreenSaveTimeout,
     platform::kSpiGetScreenSaveTimeout},
    {Setting::Active, "ScreenSaveActive", "ScreenSaveActive", platform::kSpiSetScreenSaveActive,
     platform::kSpiGetScreenSaveActive},
};

constexpr const SettingNames& NamesOf(Setting setting) {
  return kSettings[static_cast<std::size_t>(setting)];
}

static_assert(NamesOf(Setting::File).setting == Setting::File &&
                  NamesOf(Setting::Secure).setting == Setting::Secure &&
                  NamesOf(Setting::Timeout).setting == Setting::Timeout &&
                  NamesOf(Setting::Active).setting == Setting::Active,
              "kSettings follows Setting");

// Below HKEY_CURRENT_USER: where the settings are kept, and where policies override them.
inline constexpr char kDesktopKey[] = "Control Panel\\Desktop";
inline constexpr char kPolicyKey[] =
    "Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";

}  // namespace utils
