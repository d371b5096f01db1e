#include "check/Settings.h"

#include "platform/DecimalText.h"

namespace check {

namespace {

// Closes a key opened through the system on every path, the paths an exception takes included.
class OpenedKey {
 public:
  explicit OpenedKey(platform::System& system) : system_(system) {}
  ~OpenedKey() {
    if (key_) system_.RegCloseKey(key_);
  }
  OpenedKey(const OpenedKey&) = delete;
  OpenedKey& operator=(const OpenedKey&) = delete;
  // Opens `path` below HKEY_CURRENT_USER for reading only; false when it cannot be.
  bool OpenForReading(const char* path) {
    return system_.RegOpenKeyExA(platform::kCurrentUser, path, 0, platform::kKeyRead, &key_) ==
           platform::kErrorSuccess;
  }
  platform::KeyHandle Get() const { return key_; }

 private:
  platform::System& system_;
  platform::KeyHandle key_ = 0;
};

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
    return platform::DecimalText(number);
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

// A time-out in words: "1 second", "300 seconds (5 min)", "45 seconds"; minutes only where whole.
void WriteSeconds(Writer& w, std::uint32_t timeout) {
  if (timeout == 1)
    w.Say(Text::SecondsOne);
  else if (timeout >= 60 && timeout % 60 == 0)
    w.Say(Text::SecondsMinutes, {timeout, timeout / 60});
  else
    w.Say(Text::Seconds, {timeout});
}

// The time-out ScreenSaveTimeOut holds, then in words: "300 (the time-out: 300 seconds, 5 min)".
void WriteTimeoutKept(Writer& w, std::uint32_t timeout) {
  if (timeout == 1)
    w.Say(Text::TimeoutWordsOne);
  else if (timeout >= 60 && timeout % 60 == 0)
    w.Say(Text::TimeoutWordsMinutes, {timeout, timeout / 60});
  else
    w.Say(Text::TimeoutWords, {timeout});
}

// ScreenSaverIsSecure as regedit shows it, then in words; a value other than 0 or 1 as it is.
void WriteSecureKept(Writer& w, const std::string& secure) {
  if (secure == "0")
    w.Say(Text::SecureValueNo);
  else if (secure == "1")
    w.Say(Text::SecureValueYes);
  else
    w.Put(secure);
}

// ScreenSaveActive as Windows keeps it (1 for any value but 0), in plain words.
void WriteActiveKept(Writer& w, std::uint32_t kept) {
  w.Say(kept ? Text::ActiveValueOn : Text::ActiveValueOff);
}

// Each row's value starts here: after the longest name, "ScreenSaverIsSecure", and two blanks.
constexpr std::size_t kValueColumn = 21;

void WriteRowName(Writer& w, Setting setting) {
  const std::string_view name = NamesOf(setting).value;
  w.Put(name);
  for (std::size_t i = name.size(); i < kValueColumn; ++i) w.Raw(" ");
}

// A value now for a difference: the file quoted, the time-out in words, on or off with the number.
void WriteNowForDifference(Writer& w, Setting setting, const NowSettings& now) {
  switch (setting) {
    case Setting::File:
      if (now.scrnsave) w.Raw("\"").Put(*now.scrnsave).Raw("\"");
      return;
    case Setting::Secure:
      if (now.secure) w.Put(*now.secure);
      return;
    case Setting::Timeout:
      if (now.timeout) WriteSeconds(w, *now.timeout);
      return;
    case Setting::Active:
      if (now.active) w.Say(*now.active ? Text::OnOffOn : Text::OnOffOff, {*now.active});
      return;
  }
}

bool IsSet(Setting setting, const NowSettings& now) {
  switch (setting) {
    case Setting::File:
      return now.scrnsave.has_value();
    case Setting::Secure:
      return now.secure.has_value();
    case Setting::Timeout:
      return now.timeout.has_value();
    case Setting::Active:
      return now.active.has_value();
  }
  return false;
}

// What SaverPlan writes, for a difference: the file quoted, the time-out in words (with what
// Windows is passed when it is 0 or less), on or off with what Windows keeps.
void WriteWrittenForDifference(Writer& w, Setting setting, const Writes& writes) {
  switch (setting) {
    case Setting::File:
      w.Raw("\"").Put(writes.scrnsave).Raw("\"");
      return;
    case Setting::Secure:
      w.Put(writes.secure);
      return;
    case Setting::Timeout:
      if (writes.timeout <= 0)
        w.Say(Text::SecondsPassed, {writes.timeout, static_cast<std::uint32_t>(writes.timeout)});
      else
        WriteSeconds(w, static_cast<std::uint32_t>(writes.timeout));
      return;
    case Setting::Active:
      // Windows keeps any value but 0 as 1.
      w.Say(writes.active > 1 ? Text::OnOffKept
            : writes.active   ? Text::OnOffOn
                              : Text::OnOffOff,
            {writes.active});
      return;
  }
}

}  // namespace

NowSettings ReadNowSettings(platform::System& system, ActiveSource source) {
  NowSettings now;
  if (OpenedKey opened(system); opened.OpenForReading(utils::kDesktopKey)) {
    const platform::KeyHandle key = opened.Get();
    const platform::ToUtf8Fn u = system.Rules().toUtf8;
    if (std::optional<std::string> value = ValueText(system, key, NamesOf(Setting::File).value))
      now.scrnsave = u(*value);
    if (std::optional<std::string> value = ValueText(system, key, NamesOf(Setting::Secure).value))
      now.secure = u(*value);
    if (source == ActiveSource::StoredValue)
      now.active = StoredNumber(ValueText(system, key, NamesOf(Setting::Active).value));
  }
  std::uint32_t timeout = 0;
  if (system.SystemParametersInfoA(NamesOf(Setting::Timeout).getAction, 0, &timeout, 0))
    now.timeout = timeout;
  std::int32_t active = 0;  // a BOOL
  if (source == ActiveSource::SystemReport &&
      system.SystemParametersInfoA(NamesOf(Setting::Active).getAction, 0, &active, 0))
    now.active = active != 0 ? 1u : 0u;
  return now;
}

std::vector<Policy> ReadPolicies(platform::System& system) {
  std::vector<Policy> policies;
  OpenedKey key(system);
  if (!key.OpenForReading(utils::kPolicyKey)) return policies;
  const platform::ToUtf8Fn u = system.Rules().toUtf8;
  for (const utils::SettingNames& names : utils::kSettings)
    if (const std::optional<std::string> value = ValueText(system, key.Get(), names.policy))
      policies.push_back({names.setting, u(*value)});
  return policies;
}

void WriteWritten(Writer& w, Setting setting, const Writes& writes, Shown shown) {
  switch (setting) {
    case Setting::File:
      w.Put(writes.scrnsave);
      return;
    case Setting::Secure:
      if (shown == Shown::Long) {
        WriteSecureKept(w, writes.secure);
      } else if (writes.secure == "0" || writes.secure == "1") {
        w.Say(writes.secure == "1" ? Text::Yes : Text::No);
      } else {
        w.Put(writes.secure);
      }
      return;
    case Setting::Timeout:
      if (shown == Shown::Short) {
        if (writes.timeout > 0 && writes.timeout % 60 == 0)
          w.Say(Text::ShortSecondsMinutes, {writes.timeout, writes.timeout / 60});
        else
          w.Say(Text::ShortSeconds, {writes.timeout});
      } else if (writes.timeout <= 0) {
        w.Say(Text::TimeoutValueUnsigned,
              {static_cast<std::uint32_t>(writes.timeout), writes.timeout});
      } else {
        WriteTimeoutKept(w, static_cast<std::uint32_t>(writes.timeout));
      }
      return;
    case Setting::Active:
      if (shown == Shown::Short)
        w.Say(writes.active != 0 ? Text::On : Text::Off);
      else if (writes.active <= 1)
        WriteActiveKept(w, writes.active);
      else
        w.Say(Text::ActiveValueKept, {writes.active});
      return;
  }
}

void WriteWrittenRow(Writer& w, Setting setting, const Writes& writes) {
  WriteRowName(w, setting);
  WriteWritten(w, setting, writes, Shown::Long);
}

void WriteNowRow(Writer& w, Setting setting, const NowSettings& now) {
  WriteRowName(w, setting);
  if (!IsSet(setting, now)) {
    w.Say(Text::NotSet);
    return;
  }
  switch (setting) {
    case Setting::File:
      w.Put(*now.scrnsave);
      return;
    case Setting::Secure:
      WriteSecureKept(w, *now.secure);
      return;
    case Setting::Timeout:
      WriteTimeoutKept(w, *now.timeout);
      return;
    case Setting::Active:
      WriteActiveKept(w, *now.active);
      return;
  }
}

std::vector<Difference> DifferencesOf(const NowSettings& now, const Writes& writes) {
  std::vector<Difference> differences;
  for (const utils::SettingNames& names : utils::kSettings) {
    const Setting setting = names.setting;
    bool differs = false;
    switch (setting) {
      case Setting::File:
        differs = now.scrnsave != writes.scrnsave;
        break;
      case Setting::Secure:
        differs = now.secure != writes.secure;
        break;
      case Setting::Timeout:
        // The time-out reaches the system as an unsigned number, and is reported as one.
        differs = now.timeout != static_cast<std::uint32_t>(writes.timeout);
        break;
      case Setting::Active:
        // On or off is what counts: Windows keeps any value but 0 as 1.
        differs = !now.active || (*now.active != 0) != (writes.active != 0);
        break;
    }
    if (!differs) continue;
    std::string nowText;
    Writer nowWriter(nowText, Format::Text);
    if (IsSet(setting, now))
      WriteNowForDifference(nowWriter, setting, now);
    else
      nowWriter.Say(Text::NotSet);
    std::string writtenText;
    Writer writtenWriter(writtenText, Format::Text);
    WriteWrittenForDifference(writtenWriter, setting, writes);
    differences.push_back({setting, Say(WordsOf(setting).difference, {nowText, writtenText})});
  }
  return differences;
}

std::string PolicyText(const Policy& policy, const DayPlan& day) {
  // With no entry SaverPlan writes nothing for the policy to take precedence over.
  if (day.entry == Choice::None)
    return Say(Text::PolicyNoEntry, {NamesOf(policy.setting).policy, policy.value, day.key});
  // What SaverPlan writes, in words with its unit, as a difference tells it.
  std::string written;
  Writer w(written, Format::Text);
  WriteWrittenForDifference(w, policy.setting, day.writes);
  return Say(WordsOf(policy.setting).policy, {policy.value, written});
}

}  // namespace check
