// The four screen-saver settings as the checker sees them: what is set now, the policies that
// override them, and how each is worded and shown. The names are the job's own
// (utils/ScreenSaverSettings.h); the words are rows of the catalogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/Plan.h"
#include "check/Writer.h"
#include "platform/System.h"
#include "utils/ScreenSaverSettings.h"

namespace check {

using utils::NamesOf;
using utils::Setting;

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

// The four settings as they stand (UTF-8). None for a value that is not set or cannot be read.
struct NowSettings {
  std::optional<std::string> scrnsave;   // a file name
  std::optional<std::string> secure;     // a DWORD in decimal
  std::optional<std::uint32_t> timeout;  // seconds, as SPI_GETSCREENSAVETIMEOUT reports them
  std::optional<std::uint32_t> active;   // 0 off, any other number on (Windows keeps 1)
};

// Reads the two values under HKCU kDesktopKey (opened for reading only), the time-out and the
// on/off state from `source`.
NowSettings ReadNowSettings(platform::System& system, ActiveSource source);

// The policy values that are set, in the order of the settings. A string is read whole however
// long; a DWORD is given in decimal; a value of any other type (binary, say) is no policy text and
// is left out.
std::vector<Policy> ReadPolicies(platform::System& system);

// The sentences that name one setting: a policy that overrides it ({1} the policy's value, {2}
// what SaverPlan writes) and a difference ({1} the value now, {2} what SaverPlan writes).
struct SettingWords {
  Setting setting;
  Text policy;
  Text difference;
};

inline constexpr SettingWords kSettingWords[] = {
    {Setting::File, Text::PolicyScrnsave, Text::DiffScrnsave},
    {Setting::Secure, Text::PolicySecure, Text::DiffSecure},
    {Setting::Timeout, Text::PolicyTimeout, Text::DiffTimeout},
    {Setting::Active, Text::PolicyActive, Text::DiffActive},
};

constexpr const SettingWords& WordsOf(Setting setting) {
  return kSettingWords[static_cast<std::size_t>(setting)];
}

// How a value is shown: Short in the calendar and the page's legend ("600 s (10 min)", "on",
// "yes"); Long in the report, first as regedit shows the value, then in words ("600 (the time-out:
// 600 seconds, 10 min)").
enum class Shown { Short, Long };

// What SaverPlan writes for `setting`.
void WriteWritten(Writer& w, Setting setting, const Writes& writes, Shown shown);

// A row of the report for one setting, "NAME  value" (no line end), named as regedit names it: what
// SaverPlan writes, or what is set now ("not set" where none).
void WriteWrittenRow(Writer& w, Setting setting, const Writes& writes);
void WriteNowRow(Writer& w, Setting setting, const NowSettings& now);

// The settings whose value now is not what SaverPlan writes, compared as Windows keeps them (the
// time-out as an unsigned number, on/off as on or off), each with its sentence.
struct Difference {
  Setting setting;
  std::string text;
};
std::vector<Difference> DifferencesOf(const NowSettings& now, const Writes& writes);

// The sentence for a policy: what it takes precedence over on `day`.
std::string PolicyText(const Policy& policy, const DayPlan& day);

}  // namespace check
