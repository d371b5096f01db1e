#include "app/DateKey.h"

#include <cstdint>

#include "platform/DecimalText.h"

namespace app {

DateKeyText DateKeyOf(platform::LocalDate date) {
  return {platform::DecimalText(static_cast<std::uint32_t>(date.month), 2),
          platform::DecimalText(static_cast<std::uint32_t>(date.day), 2)};
}

std::string DateKey(platform::LocalDate date) {
  const DateKeyText key = DateKeyOf(date);
  return key.month + key.day;
}

}  // namespace app
