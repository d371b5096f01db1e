// The four screen-saver settings in words, for both programs: a value SaverPlan writes or that is
// set now, as a view shows it, and a row of the report, named as regedit names the value.
#pragma once

#include <optional>
#include <string>

#include "analysis/Plan.h"
#include "analysis/Settings.h"
#include "words/Words.h"

namespace words {

// How a value is shown: Short in the calendar and the page's legend ("600 s (10 min)", "on",
// "yes"); Long in the report, first as regedit shows the value, then in words ("600 (the time-out:
// 600 seconds, 10 min)"); as a difference or a policy tells it (the file quoted, the time-out in
// words, on or off with its number).
enum class Shown : unsigned char { Short, Long, Difference };

// What SaverPlan writes for `setting`, and the value that stands now.
std::string WrittenValue(Lang lang, analysis::Setting setting, const analysis::SettingValue& value,
                         Shown shown);
std::string NowValue(Lang lang, analysis::Setting setting,
                     const std::optional<analysis::SettingValue>& value, Shown shown);

// A row of the report for one setting, "NAME  value" (no line end), named as regedit names it: what
// SaverPlan writes, or what is set now ("not set" where none).
std::string WrittenRow(Lang lang, analysis::Setting setting, const analysis::Writes& writes);
std::string NowRow(Lang lang, analysis::Setting setting, const analysis::NowSettings& now);

// The sentence for a policy that overrides `setting` with `policyValue`: what it takes precedence
// over, `written` (what SaverPlan writes on `dayKey`), or none when no entry applies there.
std::string PolicySentence(Lang lang, analysis::Setting setting, std::string_view policyValue,
                           const std::optional<analysis::SettingValue>& written,
                           std::string_view dayKey);

// The sentence for a setting whose value now is not what SaverPlan writes.
std::string DifferenceSentence(Lang lang, analysis::Setting setting,
                               const std::optional<analysis::SettingValue>& now,
                               const analysis::SettingValue& written);

}  // namespace words
