#include "words/Settings.h"

#include <cstddef>
#include <cstdint>

#include "words/Texts.h"

namespace words {

namespace {

using analysis::Setting;
using analysis::SettingValue;

// A time-out in words: "1 second", "300 seconds (5 min)", "45 seconds"; minutes only where whole.
std::string Seconds(Lang lang, std::uint32_t timeout) {
  if (timeout == 1) return Say(lang, Text::SecondsOne);
  if (timeout >= 60 && timeout % 60 == 0)
    return Say(lang, Text::SecondsMinutes, {timeout, timeout / 60});
  return Say(lang, Text::Seconds, {timeout});
}

// The time-out ScreenSaveTimeOut holds, then in words: "300 (the time-out: 300 seconds, 5 min)".
std::string TimeoutKept(Lang lang, std::uint32_t timeout) {
  if (timeout == 1) return Say(lang, Text::TimeoutWordsOne);
  if (timeout >= 60 && timeout % 60 == 0)
    return Say(lang, Text::TimeoutWordsMinutes, {timeout, timeout / 60});
  return Say(lang, Text::TimeoutWords, {timeout});
}

// ScreenSaverIsSecure as regedit shows it, then in words; a value other than 0 or 1 as it is.
std::string SecureKept(Lang lang, const std::string& secure) {
  if (secure == "0") return Say(lang, Text::SecureValueNo);
  if (secure == "1") return Say(lang, Text::SecureValueYes);
  return secure;
}

// ScreenSaveActive as Windows keeps it (1 for any value but 0), in plain words.
std::string ActiveKept(Lang lang, std::uint32_t kept) {
  return Say(lang, kept ? Text::ActiveValueOn : Text::ActiveValueOff);
}

// The file, the same written or now.
std::string File(Lang, const SettingValue& value, Shown shown) {
  return shown == Shown::Difference ? "\"" + value.text + "\"" : value.text;
}

// The password on resume, the same written or now: in a difference or a policy's sentence on or
// off with its number, as the screen saver's on/off is told; a value other than 0 or 1 as it is.
std::string Secure(Lang lang, const SettingValue& value, Shown shown) {
  const std::string& secure = value.text;
  if (shown == Shown::Long) return SecureKept(lang, secure);
  if (secure != "0" && secure != "1") return secure;
  if (shown == Shown::Short) return Say(lang, secure == "1" ? Text::Yes : Text::No);
  return Say(lang, secure == "1" ? Text::OnOffOn : Text::SecureOff, {secure});
}

// The time-out SaverPlan writes: as the entry gives it, with what Windows is passed when it is 0
// or less.
std::string TimeoutWritten(Lang lang, const SettingValue& value, Shown shown) {
  const auto timeout = static_cast<std::int32_t>(value.number);
  const auto passed = static_cast<std::uint32_t>(timeout);
  switch (shown) {
    case Shown::Short:
      if (timeout > 0 && timeout % 60 == 0)
        return Say(lang, Text::ShortSecondsMinutes, {timeout, timeout / 60});
      return Say(lang, Text::ShortSeconds, {timeout});
    case Shown::Long:
      if (timeout <= 0) return Say(lang, Text::TimeoutValueUnsigned, {passed, timeout});
      return TimeoutKept(lang, passed);
    case Shown::Difference:
      if (timeout <= 0) return Say(lang, Text::SecondsPassed, {timeout, passed});
      return Seconds(lang, passed);
  }
  return {};
}

// The time-out now, as the system reports it.
std::string TimeoutNow(Lang lang, const SettingValue& value, Shown shown) {
  const auto timeout = static_cast<std::uint32_t>(value.number);
  return shown == Shown::Difference ? Seconds(lang, timeout) : TimeoutKept(lang, timeout);
}

// On or off as SaverPlan writes it, and what Windows keeps of it (1 for any value but 0).
std::string ActiveWritten(Lang lang, const SettingValue& value, Shown shown) {
  const auto active = static_cast<std::uint8_t>(value.number);
  switch (shown) {
    case Shown::Short:
      return Say(lang, active != 0 ? Text::On : Text::Off);
    case Shown::Long:
      if (active <= 1) return ActiveKept(lang, active);
      return Say(lang, Text::ActiveValueKept, {active});
    case Shown::Difference:
      return Say(lang,
                 active > 1 ? Text::OnOffKept
                 : active   ? Text::OnOffOn
                            : Text::OnOffOff,
                 {active});
  }
  return {};
}

// On or off now.
std::string ActiveNow(Lang lang, const SettingValue& value, Shown shown) {
  const auto active = static_cast<std::uint32_t>(value.number);
  if (shown == Shown::Difference)
    return Say(lang, active ? Text::OnOffOn : Text::OnOffOff, {active});
  return ActiveKept(lang, active);
}

// Each setting's words, in the order of Setting: its values written and now, and its sentences of
// a policy ({1} the policy's value, {2} what SaverPlan writes) and of a difference ({1} the value
// now, {2} what SaverPlan writes).
struct SettingWords {
  Setting setting;
  std::string (*written)(Lang, const SettingValue&, Shown);
  std::string (*now)(Lang, const SettingValue&, Shown);
  Text policy;
  Text difference;
};

constexpr SettingWords kWords[] = {
    {Setting::File, File, File, Text::PolicyScrnsave, Text::DiffScrnsave},
    {Setting::Secure, Secure, Secure, Text::PolicySecure, Text::DiffPasswordOnResume},
    {Setting::Timeout, TimeoutWritten, TimeoutNow, Text::PolicyTimeout, Text::DiffTimeout},
    {Setting::Active, ActiveWritten, ActiveNow, Text::PolicyActive, Text::DiffActive},
};

constexpr const SettingWords& WordsOf(Setting setting) {
  return kWords[static_cast<std::size_t>(setting)];
}

static_assert(WordsOf(Setting::File).setting == Setting::File &&
                  WordsOf(Setting::Secure).setting == Setting::Secure &&
                  WordsOf(Setting::Timeout).setting == Setting::Timeout &&
                  WordsOf(Setting::Active).setting == Setting::Active,
              "kWords follows Setting");

// Each row's value starts here: after the longest name, "ScreenSaverIsSecure", and two blanks.
constexpr std::size_t kValueColumn = 21;

std::string RowName(Setting setting) {
  std::string name = analysis::NamesOf(setting).value;
  if (name.size() < kValueColumn) name.append(kValueColumn - name.size(), ' ');
  return name;
}

}  // namespace

std::string WrittenValue(Lang lang, Setting setting, const SettingValue& value, Shown shown) {
  return WordsOf(setting).written(lang, value, shown);
}

std::string NowValue(Lang lang, Setting setting, const std::optional<SettingValue>& value,
                     Shown shown) {
  return value ? WordsOf(setting).now(lang, *value, shown) : Say(lang, Text::NotSet);
}

std::string WrittenRow(Lang lang, Setting setting, const analysis::Writes& writes) {
  return RowName(setting) + WrittenValue(lang, setting, writes[setting], Shown::Long);
}

std::string NowRow(Lang lang, Setting setting, const analysis::NowSettings& now) {
  return RowName(setting) + NowValue(lang, setting, now[setting], Shown::Long);
}

std::string PolicySentence(Lang lang, Setting setting, std::string_view policyValue,
                           const std::optional<SettingValue>& written, std::string_view dayKey) {
  // With no entry SaverPlan writes nothing for the policy to take precedence over.
  if (!written)
    return Say(lang, Text::PolicyNoEntry, {analysis::NamesOf(setting).policy, policyValue, dayKey});
  return Say(lang, WordsOf(setting).policy,
             {policyValue, WrittenValue(lang, setting, *written, Shown::Difference)});
}

std::string DifferenceSentence(Lang lang, Setting setting, const std::optional<SettingValue>& now,
                               const SettingValue& written) {
  return Say(lang, WordsOf(setting).difference,
             {NowValue(lang, setting, now, Shown::Difference),
              WrittenValue(lang, setting, written, Shown::Difference)});
}

}  // namespace words
