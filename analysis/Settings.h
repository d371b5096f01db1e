// The four screen-saver settings as the checker sees them: what is set now, the policies that
// override them, and how each is compared. The names are the job's own
// (utils/ScreenSaverSettings.h); each program words them (words/Settings.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Plan.h"
#include "platform/System.h"
#include "utils/ScreenSaverSettings.h"

namespace analysis {

using utils::NamesOf;

// A policy value under HKCU kPolicyKey.
struct Policy {
  Setting setting;
  std::string value;  // as text (UTF-8)
};

// Where the on/off state now is read from.
enum class ActiveSource {
  // SPI_GETSCREENSAVEACTIVE: what Windows itself reports, and acts on. Used on Windows.
  SystemReport,
  // The stored "ScreenSaveActive" value: Wine's SPI_GETSCREENSAVEACTIVE reports the X server's
  // state, not the setting, while the value holds what was set (as 0 or 1). Used under Wine.
  StoredValue,
};

// The four settings as they stand (UTF-8), indexed by the setting. None for a value that is not set
// or cannot be read. The file is a file name, the password on resume a DWORD in decimal, the
// time-out seconds as SPI_GETSCREENSAVETIMEOUT reports them, on/off 0 for off and any other number
// for on (Windows keeps 1).
struct NowSettings {
  std::array<std::optional<SettingValue>, 4> values;

  std::optional<SettingValue>& operator[](Setting setting) {
    return values[static_cast<std::size_t>(setting)];
  }
  const std::optional<SettingValue>& operator[](Setting setting) const {
    return values[static_cast<std::size_t>(setting)];
  }
};

// Reads the two values under HKCU kDesktopKey (opened for reading only), the time-out and the
// on/off state from `source`.
NowSettings ReadNowSettings(platform::System& system, ActiveSource source);

// The policy values that are set, in the order of the settings. A string is read whole however
// long; a DWORD is given in decimal; a value of any other type (binary, say) is no policy text and
// is left out.
std::vector<Policy> ReadPolicies(platform::System& system);

// A saver's values as the calendar, the page's legend and its hover text show them, in this order
// after its letter; the file comes last, apart.
inline constexpr Setting kSaverValues[] = {Setting::Timeout, Setting::Active, Setting::Secure};

// Records what the job passed for `setting` (the text of a registry value, the number of a system
// parameter) as what SaverPlan writes: the time-out as the signed number the entry gives, on/off
// as its low 8 bits.
void RecordWritten(Writes& writes, Setting setting, const SettingValue& value);

// The texts SaverPlan writes, recorded as the job passes them (ANSI), in UTF-8 for the reports.
void WrittenInUtf8(Writes& writes, platform::ToUtf8Fn toUtf8);

// The setting in a JSON object: its key ("scrnsave", "secure", "timeout", "active"), and whether
// its value is a number (else text).
struct JsonName {
  const char* key;
  bool number;
};
JsonName JsonNameOf(Setting setting);

// The settings whose value now is not what SaverPlan writes, compared as Windows keeps them (the
// time-out as an unsigned number, on/off as on or off): each with its value now (none where it is
// not set) and what SaverPlan writes.
struct Difference {
  Setting setting;
  std::optional<SettingValue> now;
  SettingValue written;
};
std::vector<Difference> DifferencesOf(const NowSettings& now, const Writes& writes);

}  // namespace analysis
