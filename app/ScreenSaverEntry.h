#pragma once

#include <cstdint>
#include <string>

namespace app {

// The four settings of one schedule entry, in the order they stand in the schedule.
struct ScreenSaverEntry {
  std::string FileName;      // the screen-saver file as the schedule writes it
  std::int32_t Timeout = 0;  // idle time in seconds
  std::uint8_t Active = 0;   // 0 off, anything else on
  std::uint8_t Secure = 0;   // written in decimal as "ScreenSaverIsSecure"
};

}  // namespace app
