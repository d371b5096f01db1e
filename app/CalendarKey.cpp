// The key of a date, the part of the calendar SaverPlan.exe uses, in an object file of its own.
#include "app/Calendar.h"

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
