// Is the schedule in effect? The four screen-saver settings as they stand, read through the
// System seam (nothing is written), against what SaverPlan writes for the day, in the form
// Windows keeps them, with the likely reasons for each difference.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/Plan.h"
#include "platform/System.h"

namespace check {

struct Policy;
struct TaskStatus;
struct TaskHistory;

// Task Scheduler's result for a task that has not run yet (SCHED_S_TASK_HAS_NOT_RUN): no failure.
inline constexpr std::int32_t kTaskHasNotRun = 0x00041303;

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
  std::optional<std::string> scrnsave;   // "SCRNSAVE.EXE"
  std::optional<std::string> secure;     // "ScreenSaverIsSecure"; a DWORD in decimal
  std::optional<std::uint32_t> timeout;  // seconds, as SPI_GETSCREENSAVETIMEOUT reports them
  std::optional<std::uint32_t> active;   // 0 off, any other number on (Windows keeps 1)
};

// Reads the two values under HKCU "Control Panel\Desktop" (opened for reading only), the time-out
// and the on/off state from `source`.
NowSettings ReadNowSettings(platform::System& system, ActiveSource source);

// One setting whose value now is not what SaverPlan writes.
struct Difference {
  std::string name;  // as Windows names the value: "SCRNSAVE.EXE", "ScreenSaverIsSecure",
                     // "ScreenSaveTimeOut" or "ScreenSaveActive"
  std::string text;  // the value now and what SaverPlan writes, in one sentence
};

enum class Comparison {
  NotRead,   // the settings were not read
  Compared,  // the day is today and an entry applies: the settings are compared
  NoEntry,   // today no entry applies, so SaverPlan leaves the settings as they are
  OtherDay,  // the day checked is not today: the settings are only shown
};

struct Effect {
  Comparison comparison = Comparison::NotRead;
  std::vector<Difference> differences;
  std::vector<std::string> reasons;  // why they may differ, most likely first
};

// True when compared and nothing differs, false when something does, none when not compared.
std::optional<bool> InEffect(const Effect& effect);

// What the check knows besides the settings, for the reasons.
struct EffectContext {
  bool today = false;  // the day checked is today
  const std::vector<Policy>* policies = nullptr;
  const TaskStatus* task = nullptr;
  const TaskHistory* history = nullptr;
  std::optional<platform::LocalTime> clock;            // now
  std::optional<platform::LocalTime> scheduleWritten;  // when the schedule was last written
};

// Compares `now` with what SaverPlan writes on `day` (its writes' file name in UTF-8). The reasons,
// in order: a policy that sets a differing value; SaverPlan has not run since the day began or
// since the schedule was written (by the task's last run when there is one); the task is missing
// or its last run failed; something else changed the setting afterwards.
Effect CompareWithNow(const NowSettings& now, const DayPlan& day, const EffectContext& context);

// "300 seconds (5 min)"; a time-out of 0 or less adds what Windows is passed.
std::string SecondsText(std::int32_t timeout);
// "on (1)", "on (5, kept as 1)", "OFF (0)": what SaverPlan passes and what Windows keeps.
std::string OnOffText(std::uint8_t active);
// The values as regedit shows them, then in plain words: "0 (no password on resume)",
// "300 (the time-out: 300 seconds, 5 min)", "1 (the screen saver is on)"; an on/off value above 1
// also says what SaverPlan passes and that Windows keeps 1.
std::string SecureValue(const std::string& secure);
std::string TimeoutValue(std::int32_t timeout);
std::string ActiveValue(std::uint8_t active);
// The report's lines on what is set now, each "    NAME  value", named as regedit names them.
std::vector<std::string> NowLines(const NowSettings& now);

}  // namespace check
