#include "analysis/RecordingSystem.h"

#include <string_view>
#include <utility>

#include "analysis/Settings.h"
#include "utils/ScreenSaverSettings.h"

namespace analysis {

namespace {

// Any handle but 0 will do: nothing is ever opened.
constexpr platform::KeyHandle kRecordedKey = 1;

}  // namespace

RecordingSystem::RecordingSystem(platform::System& real, std::string modulePath,
                                 platform::LocalDate today, std::string schedulePath,
                                 std::string scheduleFile)
    : ForwardingSystem(real),
      modulePath_(std::move(modulePath)),
      today_(today),
      schedulePath_(std::move(schedulePath)),
      scheduleFile_(std::move(scheduleFile)) {}

std::optional<Writes> RecordingSystem::TakeWrites() {
  // SetScreenSaver sets the two system parameters last: a run that set them both is complete.
  for (const utils::SettingNames& names : utils::kSettings)
    if (names.setAction != 0 && parametersSet_.count(names.setting) == 0) return std::nullopt;
  parametersSet_.clear();
  return std::exchange(writes_, Writes{});
}

platform::FileTestResult RecordingSystem::FileTest(const std::string& name) {
  const auto [found, added] = tested_.try_emplace(name, platform::FileTestResult::NotFound);
  if (added) found->second = Inner().FileTest(Redirect(name));
  return found->second;
}

std::string RecordingSystem::ReadWholeFile(const std::string& path) {
  std::string text = Inner().ReadWholeFile(Redirect(path));
  if (path == schedulePath_) scheduleText_ = text;
  return text;
}

long RecordingSystem::RegOpenKeyExA(platform::KeyHandle root, const char* subKey,
                                    std::uint32_t options, std::uint32_t access,
                                    platform::KeyHandle* result) {
  if ((access & ~platform::kKeyRead) == 0) {
    const long status = Inner().RegOpenKeyExA(root, subKey, options, access, result);
    if (status == platform::kErrorSuccess) readKeys_.insert(*result);
    return status;
  }
  *result = kRecordedKey;
  return platform::kErrorSuccess;
}

long RecordingSystem::RegCloseKey(platform::KeyHandle key) {
  if (readKeys_.erase(key) == 0) return platform::kErrorSuccess;
  return Inner().RegCloseKey(key);
}

long RecordingSystem::RegQueryValueExA(platform::KeyHandle key, const char* name,
                                       std::uint32_t* type, unsigned char* data,
                                       std::uint32_t* size) {
  // A recorded key holds nothing: what the job wrote to it was never made.
  if (readKeys_.count(key) == 0) return platform::kErrorFileNotFound;
  return Inner().RegQueryValueExA(key, name, type, data, size);
}

long RecordingSystem::RegSetValueExA(platform::KeyHandle, const char* name, std::uint32_t,
                                     const unsigned char* data, std::uint32_t size) {
  // REG_SZ data ends in its NUL.
  std::string value(reinterpret_cast<const char*>(data), size);
  value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
  for (const utils::SettingNames& names : utils::kSettings)
    if (names.setAction == 0 && std::string_view(name) == names.value)
      RecordWritten(writes_, names.setting, {value, 0});
  return platform::kErrorSuccess;
}

bool RecordingSystem::SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam,
                                            void* pvParam, std::uint32_t winIni) {
  for (const utils::SettingNames& names : utils::kSettings) {
    if (names.getAction != 0 && action == names.getAction)
      return Inner().SystemParametersInfoA(action, uiParam, pvParam, winIni);
    if (names.setAction != 0 && action == names.setAction) {
      RecordWritten(writes_, names.setting, {{}, uiParam});
      parametersSet_.insert(names.setting);
    }
  }
  return true;
}

}  // namespace analysis
