#include "check/Plan.h"

namespace check {

const char* EntryKindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::Dated:
      return "dated";
    case EntryKind::Default:
      return "default";
    case EntryKind::None:
      break;
  }
  return "none";
}

std::vector<std::string> LeapYearKeys() {
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<std::string> keys;
  keys.reserve(366);
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDays[month - 1]; ++day) {
      const char key[5] = {static_cast<char>('0' + month / 10), static_cast<char>('0' + month % 10),
                           static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10), 0};
      keys.emplace_back(key);
    }
  }
  return keys;
}

}  // namespace check
