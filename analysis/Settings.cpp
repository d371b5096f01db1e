#include "analysis/Settings.h"

#include <utility>

#include "platform/DecimalText.h"
#include "platform/Registry.h"

namespace analysis {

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

// One setting: its names (the job's), its key in JSON, and how the checker records, reads and
// compares it.
struct SettingRow {
  Setting setting;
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
    {Setting::File, "scrnsave", false, KeptText,
     [](platform::System& system, platform::KeyHandle key, ActiveSource) {
       return StoredText(system, key, Setting::File);
     },
     NotReported, TextDiffers},
    {Setting::Secure, "secure", false, KeptText,
     [](platform::System& system, platform::KeyHandle key, ActiveSource) {
       return StoredText(system, key, Setting::Secure);
     },
     NotReported, TextDiffers},
    {Setting::Timeout, "timeout", true,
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
     }},
    {Setting::Active, "active", true,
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
     }},
};

constexpr const SettingRow& RowOf(Setting setting) {
  return kRows[static_cast<std::size_t>(setting)];
}

static_assert(RowOf(Setting::File).setting == Setting::File &&
                  RowOf(Setting::Secure).setting == Setting::Secure &&
                  RowOf(Setting::Timeout).setting == Setting::Timeout &&
                  RowOf(Setting::Active).setting == Setting::Active,
              "kRows follows Setting");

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

JsonName JsonNameOf(Setting setting) {
  const SettingRow& row = RowOf(setting);
  return {row.jsonKey, row.number};
}

std::vector<Difference> DifferencesOf(const NowSettings& now, const Writes& writes) {
  std::vector<Difference> differences;
  for (const SettingRow& row : kRows) {
    const std::optional<SettingValue>& nowValue = now[row.setting];
    const SettingValue& written = writes[row.setting];
    if (!row.differs(nowValue, written)) continue;
    differences.push_back({row.setting, nowValue, written});
  }
  return differences;
}

}  // namespace analysis
