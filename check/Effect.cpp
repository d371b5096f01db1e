#include "check/Effect.h"

#include "check/Check.h"
#include "check/TaskTime.h"
#include "check/Texts.h"

namespace check {

namespace {

// A value of the open key as text: strings up to their first NUL (ANSI), DWORDs in decimal. None
// when it is missing or of another type.
std::optional<std::string> ValueText(platform::System& system, platform::KeyHandle key,
                                     const char* name) {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  if (system.RegQueryValueExA(key, name, &type, nullptr, &size) != platform::kErrorSuccess)
    return std::nullopt;
  std::string data;
  // The value may grow between the calls: ask again with the size the last call gave.
  for (int tries = 0;; ++tries) {
    data.assign(size, '\0');
    const long status = system.RegQueryValueExA(
        key, name, &type, reinterpret_cast<unsigned char*>(data.data()), &size);
    if (status == platform::kErrorSuccess) break;
    if (status != platform::kErrorMoreData || tries == 3) return std::nullopt;
  }
  data.resize(size < data.size() ? size : data.size());
  if (type == platform::kRegDword) {
    if (data.size() != 4) return std::nullopt;
    std::uint32_t number = 0;
    for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(data[i]);
    return std::to_string(number);
  }
  if (type != platform::kRegSz && type != 2 /* REG_EXPAND_SZ */) return std::nullopt;
  return data.substr(0, data.find('\0'));
}

// A stored on/off value: Windows and Wine keep "0" or "1". None when it holds no decimal number.
std::optional<std::uint32_t> StoredNumber(const std::optional<std::string>& text) {
  if (!text || text->empty() || text->size() > 9 ||
      text->find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  std::uint32_t number = 0;
  for (const char c : *text) number = number * 10 + static_cast<std::uint32_t>(c - '0');
  return number;
}

std::string NowSeconds(std::uint32_t timeout) {
  if (timeout == 1) return Say(Text::SecondsOne);
  if (timeout >= 60 && timeout % 60 == 0)
    return Say(Text::SecondsMinutes, {std::to_string(timeout), std::to_string(timeout / 60)});
  return Say(Text::Seconds, {std::to_string(timeout)});
}

// "300 (the time-out: 300 seconds, 5 min)": the number ScreenSaveTimeOut holds, then in words.
std::string TimeoutWords(std::uint32_t timeout) {
  if (timeout == 1) return Say(Text::TimeoutWordsOne);
  if (timeout >= 60 && timeout % 60 == 0)
    return Say(Text::TimeoutWordsMinutes, {std::to_string(timeout), std::to_string(timeout / 60)});
  return Say(Text::TimeoutWords, {std::to_string(timeout)});
}

// ScreenSaveActive as Windows keeps it (1 for any value but 0), in plain words.
std::string KeptActive(std::uint32_t kept) {
  return Say(kept ? Text::ActiveValueOn : Text::ActiveValueOff);
}

std::string NowOnOff(std::uint32_t active) {
  return Say(active ? Text::OnOffOn : Text::OnOffOff, {std::to_string(active)});
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

const Policy* PolicyOf(const std::vector<Policy>* policies, const std::string& name) {
  if (policies)
    for (const Policy& policy : *policies)
      if (policy.name == name) return &policy;
  return nullptr;
}

}  // namespace

NowSettings ReadNowSettings(platform::System& system, ActiveSource source) {
  NowSettings now;
  platform::KeyHandle key = 0;
  if (system.RegOpenKeyExA(platform::kCurrentUser, "Control Panel\\Desktop", 0, platform::kKeyRead,
                           &key) == platform::kErrorSuccess) {
    const platform::ToUtf8Fn u = system.Rules().toUtf8;
    if (std::optional<std::string> value = ValueText(system, key, "SCRNSAVE.EXE"))
      now.scrnsave = u(*value);
    if (std::optional<std::string> value = ValueText(system, key, "ScreenSaverIsSecure"))
      now.secure = u(*value);
    if (source == ActiveSource::StoredValue)
      now.active = StoredNumber(ValueText(system, key, "ScreenSaveActive"));
    system.RegCloseKey(key);
  }
  std::uint32_t timeout = 0;
  if (system.SystemParametersInfoA(platform::kSpiGetScreenSaveTimeout, 0, &timeout, 0))
    now.timeout = timeout;
  std::int32_t active = 0;  // a BOOL
  if (source == ActiveSource::SystemReport &&
      system.SystemParametersInfoA(platform::kSpiGetScreenSaveActive, 0, &active, 0))
    now.active = active != 0 ? 1u : 0u;
  return now;
}

std::optional<bool> InEffect(const Effect& effect) {
  if (effect.comparison != Comparison::Compared) return std::nullopt;
  return effect.differences.empty();
}

std::string SecondsText(std::int32_t timeout) {
  if (timeout <= 0)
    return Say(Text::SecondsPassed,
               {std::to_string(timeout), std::to_string(static_cast<std::uint32_t>(timeout))});
  return NowSeconds(static_cast<std::uint32_t>(timeout));
}

std::string OnOffText(std::uint8_t active) {
  // Windows keeps any value but 0 as 1.
  return Say(active > 1 ? Text::OnOffKept
             : active   ? Text::OnOffOn
                        : Text::OnOffOff,
             {std::to_string(active)});
}

std::string SecureValue(const std::string& secure) {
  if (secure == "0") return Say(Text::SecureValueNo);
  if (secure == "1") return Say(Text::SecureValueYes);
  return secure;
}

std::string TimeoutValue(std::int32_t timeout) {
  if (timeout <= 0)
    return Say(Text::TimeoutValueUnsigned,
               {std::to_string(static_cast<std::uint32_t>(timeout)), std::to_string(timeout)});
  return TimeoutWords(static_cast<std::uint32_t>(timeout));
}

std::string ActiveValue(std::uint8_t active) {
  if (active <= 1) return KeptActive(active);
  return Say(Text::ActiveValueKept, {std::to_string(active)});
}

std::vector<std::string> NowLines(const NowSettings& now) {
  const std::string none = Say(Text::NotSet);
  return {
      "    SCRNSAVE.EXE         " + now.scrnsave.value_or(none),
      "    ScreenSaverIsSecure  " + (now.secure ? SecureValue(*now.secure) : none),
      "    ScreenSaveTimeOut    " + (now.timeout ? TimeoutWords(*now.timeout) : none),
      "    ScreenSaveActive     " + (now.active ? KeptActive(*now.active) : none),
  };
}

Effect CompareWithNow(const NowSettings& now, const DayPlan& day, const EffectContext& context) {
  Effect effect;
  if (!context.today) {
    effect.comparison = Comparison::OtherDay;
    return effect;
  }
  if (day.entry == EntryKind::None) {
    effect.comparison = Comparison::NoEntry;
    return effect;
  }
  effect.comparison = Comparison::Compared;
  const Writes& w = day.writes;
  const std::string none = Say(Text::NotSet);
  if (now.scrnsave != w.scrnsave)
    effect.differences.push_back(
        {"SCRNSAVE.EXE", Say(Text::DiffScrnsave,
                             {now.scrnsave ? Quoted(*now.scrnsave) : none, Quoted(w.scrnsave)})});
  if (now.secure != w.secure)
    effect.differences.push_back(
        {"ScreenSaverIsSecure", Say(Text::DiffSecure, {now.secure.value_or(none), w.secure})});
  // The time-out reaches the system as an unsigned number, and is reported as one.
  if (now.timeout != static_cast<std::uint32_t>(w.timeout))
    effect.differences.push_back(
        {"ScreenSaveTimeOut", Say(Text::DiffTimeout, {now.timeout ? NowSeconds(*now.timeout) : none,
                                                      SecondsText(w.timeout)})});
  // On or off is what counts: Windows keeps any value but 0 as 1.
  if (!now.active || (*now.active != 0) != (w.active != 0))
    effect.differences.push_back(
        {"ScreenSaveActive",
         Say(Text::DiffActive, {now.active ? NowOnOff(*now.active) : none, OnOffText(w.active)})});
  if (effect.differences.empty()) return effect;

  for (const Difference& difference : effect.differences)
    if (const Policy* policy = PolicyOf(context.policies, difference.name))
      effect.reasons.push_back(Say(Text::ReasonPolicy, {policy->name, policy->value}));

  const TaskStatus* task = context.task;
  const TaskHistory* history = context.history;
  const bool ran = history && history->lastRun && history->lastResult != kTaskHasNotRun;
  const std::string written =
      context.scheduleWritten ? TimeText(*context.scheduleWritten) : std::string();
  if (ran) {
    const std::string last = TimeText(*history->lastRun);
    if (context.clock && *history->lastRun < StartOfDay(*context.clock))
      effect.reasons.push_back(Say(Text::ReasonNotRunToday, {last}));
    else if (context.scheduleWritten && *history->lastRun < *context.scheduleWritten)
      effect.reasons.push_back(Say(Text::ReasonWrittenAfterRun, {written, last}));
  } else if (context.scheduleWritten) {
    effect.reasons.push_back(Say(Text::ReasonMayNotHaveRunWritten, {written}));
  } else {
    effect.reasons.push_back(Say(Text::ReasonMayNotHaveRun));
  }

  if (task && task->read && !task->registered)
    effect.reasons.push_back(Say(Text::ReasonNoTask));
  else if (ran && history->lastResult && *history->lastResult != 0)
    effect.reasons.push_back(Say(Text::ReasonTaskFailed, {history->lastResultText}));

  effect.reasons.push_back(Say(Text::ReasonSomethingElse));
  return effect;
}

}  // namespace check
