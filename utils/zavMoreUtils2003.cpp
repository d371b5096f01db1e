#include "utils/zavMoreUtils2003.h"

#include <string>

#include "platform/DecimalText.h"
#include "platform/Registry.h"
#include "utils/ScreenSaverSettings.h"

namespace utils {

using platform::System;

namespace {

std::size_t BaseNameSize(const platform::LeadByteSet& leads, std::string_view fileName) {
  // '/' is no delimiter here: "D:/savers/x.scr" has the file-name part "/savers/x.scr", a base
  // name of 9 bytes, so its short form is written. Existing schedule files rely on that value.
  const std::size_t delimiter = platform::LastDelimiter(leads, fileName, "\\:");
  const std::string_view part =
      delimiter == std::string_view::npos ? fileName : fileName.substr(delimiter + 1);
  const std::size_t dot = platform::LastDelimiter(leads, part, ".");
  return dot == std::string_view::npos ? part.size() : dot;
}

}  // namespace

std::string ShortScreenSaverPath(System& system, std::string_view FileName) {
  if (BaseNameSize(system.Rules().leadBytes, FileName) <= 8) return std::string(FileName);

  const std::string longPath(FileName);
  const auto size = static_cast<std::uint32_t>(longPath.size() + 1);
  std::string buffer(size, '\0');
  const std::uint32_t written = system.GetShortPathNameA(longPath.c_str(), buffer.data(), size);
  // 0 is a failure and a result of `size` or more is the size the short form would need; either
  // way nothing usable is in the buffer, and an empty or cut value would break the screen saver.
  if (written == 0 || written >= size) return longPath;
  buffer.resize(buffer.find('\0'));
  return buffer;
}

void SetScreenSaver(System& system, std::string_view FileName, std::uint8_t Secure,
                    std::int32_t Timeout, std::uint8_t Active) {
  {
    platform::TRegistry registry(system, platform::kCurrentUser);
    // Not checked here: a refused open shows up as the first write's failure, on no key.
    static_cast<void>(registry.OpenKey(kDesktopKey));
    registry.WriteString(NamesOf(Setting::File).value, ShortScreenSaverPath(system, FileName));
    registry.WriteString(NamesOf(Setting::Secure).value, platform::DecimalText(Secure));
  }  // closes the key
  system.SystemParametersInfoA(NamesOf(Setting::Timeout).setAction,
                               static_cast<std::uint32_t>(Timeout), nullptr,
                               platform::kSpifUpdateIniFile);
  system.SystemParametersInfoA(NamesOf(Setting::Active).setAction, Active, nullptr,
                               platform::kSpifUpdateIniFile | platform::kSpifSendChange);
}

}  // namespace utils
