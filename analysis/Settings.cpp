#include "analysis/Settings.h"

#include <utility>

#include "platform/DecimalText.h"
#include "platform/Registry.h"
#include "words/Texts.h"

namespace analysis {

namespace {

using words::Text;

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

// How a value is told: as a cell (Short) or a row of the report (Long) shows it; in a difference
// (the file quoted, the time-out in words, on or off with its number); as the job passes it, in a
// policy's sentence (the file quoted, numbers as they are).
enum class Form : unsigned char { Short, Long, Difference, Passed };

constexpr Form FormOf(Shown shown) {
  return shown == Shown::Short ? Form::Short : Form::Long;
}

// The file, the same written or now.
void ShowFile(Writer& w, const SettingValue& value, Form form) {
  if (form == Form::Difference || form == Form::Passed)
    w.Raw("\"").Put(value.text).Raw("\"");
  else
    w.Put(value.text);
}

// The password on resume, the same written or now.
void ShowSecure(Writer& w, const SettingValue& value, Form form) {
  const std::string& secure = value.text;
  if (form == Form::Long)
    WriteSecureKept(w, secure);
  else if (form == Form::Short && (secure == "0" || secure == "1"))
    w.Say(secure == "1" ? Text::Yes : Text::No);
  else
    w.Put(secure);
}

// The time-out SaverPlan writes: as the entry gives it, with what Windows is passed when it is 0
// or less.
void ShowTimeoutWritten(Writer& w, const SettingValue& value, Form form) {
  const auto timeout = static_cast<std::int32_t>(value.number);
  const auto passed = static_cast<std::uint32_t>(timeout);
  switch (form) {
    case Form::Short:
      if (timeout > 0 && timeout % 60 == 0)
        w.Say(Text::ShortSecondsMinutes, {timeout, timeout / 60});
      else
        w.Say(Text::ShortSeconds, {timeout});
      return;
    case Form::Long:
      if (timeout <= 0)
        w.Say(Text::TimeoutValueUnsigned, {passed, timeout});
      else
        WriteTimeoutKept(w, passed);
      return;
    case Form::Difference:
      if (timeout <= 0)
        w.Say(Text::SecondsPassed, {timeout, passed});
      else
        WriteSeconds(w, passed);
      return;
    case Form::Passed:
      w.Number(timeout);
      return;
  }
}

// The time-out now, as the system reports it.
void ShowTimeoutNow(Writer& w, const SettingValue& value, Form form) {
  const auto timeout = static_cast<std::uint32_t>(value.number);
  if (form == Form::Difference)
    WriteSeconds(w, timeout);
  else
    WriteTimeoutKept(w, timeout);
}

// On or off as SaverPlan writes it, and what Windows keeps of it (1 for any value but 0).
void ShowActiveWritten(Writer& w, const SettingValue& value, Form form) {
  const auto active = static_cast<std::uint8_t>(value.number);
  switch (form) {
    case Form::Short:
      w.Say(active != 0 ? Text::On : Text::Off);
      return;
    case Form::Long:
      if (active <= 1)
        WriteActiveKept(w, active);
      else
        w.Say(Text::ActiveValueKept, {active});
      return;
    case Form::Difference:
      w.Say(active > 1 ? Text::OnOffKept : active ? Text::OnOffOn : Text::OnOffOff, {active});
      return;
    case Form::Passed:
      w.Number(active);
      return;
  }
}

// On or off now.
void ShowActiveNow(Writer& w, const SettingValue& value, Form form) {
  const auto active = static_cast<std::uint32_t>(value.number);
  if (form == Form::Difference)
    w.Say(active ? Text::OnOffOn : Text::OnOffOff, {active});
  else
    WriteActiveKept(w, active);
}

// A registry value of the desktop key as it stands, as text.
std::optional<SettingValue> StoredText(platform::System& system, platform::KeyHandle key,
                                       Setting setting) {
  const std::optional<std::string> value = ValueText(system, key, NamesOf(setting).value);
  if (!value) return std::nullopt;
  return SettingValue{system.Rules().toUtf8(*value), 0};
}

// A system parameter as the system reports it; `onOff` for a BOOL, kept as 0 or 1.
std::optional<SettingValue> Reported(platform::System& system, Setting setting, bool onOff) {
  std::uint32_t number = 0;  // a UINT, or a BOOL
  if (!system.SystemParametersInfoA(NamesOf(setting).getAction, 0, &number, 0)) return std::nullopt;
  return SettingValue{{}, onOff ? (number != 0 ? 1 : 0) : std::int64_t{number}};
}

// One setting: its names (the job's), its words, its key in JSON, and how the checker records,
// reads, compares and shows it.
struct SettingRow {
  Setting setting;
  // A policy that overrides it ({1} the policy's value, {2} what SaverPlan writes) and a
  // difference ({1} the value now, {2} what SaverPlan writes).
  Text policy;
  Text difference;
  const char* jsonKey;
  bool number;  // a number (in JSON too), else text
  // What SaverPlan writes, kept from what the job passes as the entry gives it.
  SettingValue (*kept)(const SettingValue& passed);
  // Its value now: from the desktop key while it is open, then from the system's report once it
  // is closed. Each answers none where the setting is not read that way.
  std::optional<SettingValue> (*readStored)(platform::System&, platform::KeyHandle, ActiveSource);
  std::optional<SettingValue> (*readReported)(platform::System&, ActiveSource);
  // Whether the value now is not what SaverPlan writes, compared as Windows keeps them.
  bool (*differs)(const std::optional<SettingValue>& now, const SettingValue& written);
  void (*showWritten)(Writer&, const SettingValue&, Form);
  void (*showNow)(Writer&, const SettingValue&, Form);
};

std::optional<SettingValue> NotStored(platform::System&, platform::KeyHandle, ActiveSource) {
  return std::nullopt;
}

std::optional<SettingValue> NotReported(platform::System&, ActiveSource) {
  return std::nullopt;
}

SettingValue KeptText(const SettingValue& passed) {
  return {passed.text, 0};
}

bool TextDiffers(const std::optional<SettingValue>& now, const SettingValue& written) {
  return !now || now->text != written.text;
}

constexpr SettingRow kRows[] = {
    {Setting::File, Text::PolicyScrnsave, Text::DiffScrnsave, "scrnsave", false, KeptText,
     [](platform::System& system, platform::KeyHandle key, ActiveSource) {
       return StoredText(system, key, Setting::File);
     },
     NotReported, TextDiffers, ShowFile, ShowFile},
    {Setting::Secure, Text::PolicySecure, Text::DiffSecure, "secure", false, KeptText,
     [](platform::System& system, platform::KeyHandle key, ActiveSource) {
       return StoredText(system, key, Setting::Secure);
     },
     NotReported, TextDiffers, ShowSecure, ShowSecure},
    {Setting::Timeout, Text::PolicyTimeout, Text::DiffTimeout, "timeout", true,
     // The entry's time-out is signed; the system parameter passes it as an unsigned number.
     [](const SettingValue& passed) {
       return SettingValue{{},
                           static_cast<std::int32_t>(static_cast<std::uint32_t>(passed.number))};
     },
     NotStored,
     [](platform::System& system, ActiveSource) {
       return Reported(system, Setting::Timeout, false);
     },
     // The time-out reaches the system as an unsigned number, and is reported as one.
     [](const std::optional<SettingValue>& now, const SettingValue& written) {
       return !now || now->number != static_cast<std::uint32_t>(written.number);
     },
     ShowTimeoutWritten, ShowTimeoutNow},
    {Setting::Active, Text::PolicyActive, Text::DiffActive, "active", true,
     // The entry's on/off is a byte.
     [](const SettingValue& passed) {
       return SettingValue{{}, static_cast<std::uint8_t>(passed.number)};
     },
     [](platform::System& system, platform::KeyHandle key, ActiveSource source) {
       if (source != ActiveSource::StoredValue) return std::optional<SettingValue>();
       const std::optional<std::uint32_t> stored =
           StoredNumber(ValueText(system, key, NamesOf(Setting::Active).value));
       if (!stored) return std::optional<SettingValue>();
       return std::optional<SettingValue>(SettingValue{{}, *stored});
     },
     [](platform::System& system, ActiveSource source) {
       if (source != ActiveSource::SystemReport) return std::optional<SettingValue>();
       return Reported(system, Setting::Active, true);
     },
     // On or off is what counts: Windows keeps any value but 0 as 1.
     [](const std::optional<SettingValue>& now, const SettingValue& written) {
       return !now || (now->number != 0) != (written.number != 0);
     },
     ShowActiveWritten, ShowActiveNow},
};

constexpr const SettingRow& RowOf(Setting setting) {
  return kRows[static_cast<std::size_t>(setting)];
}

static_assert(RowOf(Setting::File).setting == Setting::File &&
                  RowOf(Setting::Secure).setting == Setting::Secure &&
                  RowOf(Setting::Timeout).setting == Setting::Timeout &&
                  RowOf(Setting::Active).setting == Setting::Active,
              "kRows follows Setting");

// Each row's value starts here: after the longest name, "ScreenSaverIsSecure", and two blanks.
constexpr std::size_t kValueColumn = 21;

void WriteRowName(Writer& w, Setting setting) {
  const std::string_view name = NamesOf(setting).value;
  w.Put(name);
  for (std::size_t i = name.size(); i < kValueColumn; ++i) w.Raw(" ");
}

}  // namespace

NowSettings ReadNowSettings(platform::System& system, ActiveSource source) {
  NowSettings now;
  if (platform::RegistryKey opened(system);
      opened.Open(platform::kCurrentUser, utils::kDesktopKey, platform::kKeyRead))
    for (const SettingRow& row : kRows)
      now[row.setting] = row.readStored(system, opened.Get(), source);
  for (const SettingRow& row : kRows)
    if (std::optional<SettingValue> value = row.readReported(system, source))
      now[row.setting] = std::move(value);
  return now;
}

std::vector<Policy> ReadPolicies(platform::System& system) {
  std::vector<Policy> policies;
  platform::RegistryKey key(system);
  if (!key.Open(platform::kCurrentUser, utils::kPolicyKey, platform::kKeyRead)) return policies;
  const platform::ToUtf8Fn u = system.Rules().toUtf8;
  for (const utils::SettingNames& names : utils::kSettings)
    if (const std::optional<std::string> value = ValueText(system, key.Get(), names.policy))
      policies.push_back({names.setting, u(*value)});
  return policies;
}

void RecordWritten(Writes& writes, Setting setting, const SettingValue& value) {
  writes[setting] = RowOf(setting).kept(value);
}

void WrittenInUtf8(Writes& writes, platform::ToUtf8Fn toUtf8) {
  for (const SettingRow& row : kRows)
    if (!row.number) writes[row.setting].text = toUtf8(writes[row.setting].text);
}

void WriteJson(JsonWriter& json, Setting setting, const std::optional<SettingValue>& value) {
  const SettingRow& row = RowOf(setting);
  json.Key(row.jsonKey);
  if (!value)
    json.Null();
  else if (row.number)
    json.Number(value->number);
  else
    json.String(value->text);
}

void WriteWritten(Writer& w, Setting setting, const Writes& writes, Shown shown) {
  const SettingRow& row = RowOf(setting);
  row.showWritten(w, writes[setting], FormOf(shown));
}

void WriteWrittenRow(Writer& w, Setting setting, const Writes& writes) {
  WriteRowName(w, setting);
  WriteWritten(w, setting, writes, Shown::Long);
}

void WriteNowRow(Writer& w, Setting setting, const NowSettings& now) {
  WriteRowName(w, setting);
  if (const std::optional<SettingValue>& value = now[setting])
    RowOf(setting).showNow(w, *value, Form::Long);
  else
    w.Say(Text::NotSet);
}

std::vector<Difference> DifferencesOf(words::Lang lang, const NowSettings& now,
                                      const Writes& writes) {
  std::vector<Difference> differences;
  for (const SettingRow& row : kRows) {
    const std::optional<SettingValue>& nowValue = now[row.setting];
    const SettingValue& written = writes[row.setting];
    if (!row.differs(nowValue, written)) continue;
    std::string nowText;
    Writer nowWriter(nowText, Format::Text, lang);
    if (nowValue)
      row.showNow(nowWriter, *nowValue, Form::Difference);
    else
      nowWriter.Say(Text::NotSet);
    std::string writtenText;
    Writer writtenWriter(writtenText, Format::Text, lang);
    row.showWritten(writtenWriter, written, Form::Difference);
    differences.push_back({row.setting, Say(lang, row.difference, {nowText, writtenText})});
  }
  return differences;
}

std::string PolicyText(words::Lang lang, const Policy& policy, const DayPlan& day) {
  const SettingRow& row = RowOf(policy.setting);
  // With no entry SaverPlan writes nothing for the policy to take precedence over.
  if (day.entry == Choice::None)
    return Say(lang, Text::PolicyNoEntry, {NamesOf(policy.setting).policy, policy.value, day.key});
  // What SaverPlan writes, in words with its unit, as a difference tells it.
  std::string written;
  Writer w(written, Format::Text, lang);
  row.showWritten(w, day.writes[policy.setting], Form::Difference);
  return Say(lang, row.policy, {policy.value, written});
}

}  // namespace analysis
