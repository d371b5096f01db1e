// The date key: the month and then the day, each written as printf's "%.2d" would write it (at
// least two digits, zero-padded), so 4 July is "0704".
#pragma once

#include <string>

#include "platform/System.h"

namespace app {

struct DateKeyText {
  std::string month;  // "01" to "12"
  std::string day;    // "01" to "31"
};

// The two halves of the date key of `date`.
DateKeyText DateKeyOf(platform::LocalDate date);

// The whole key, month then day: "0704".
std::string DateKey(platform::LocalDate date);

}  // namespace app
