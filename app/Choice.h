// Which entry a run applies: FormActivate's choice, given one home so that SaverPlanCheck's day
// and year ask the very same question.
#pragma once

#include <cstdint>

namespace app {

enum class Choice { Dated, Default, None };

// The dated entry when its flag is 1, else the default entry when its flag is 1, else none. The
// flags are 8 bits and tested for the value 1, not for non-zero; the dated entry wins when both
// are usable.
constexpr Choice ChooseEntry(std::uint8_t DatedValid, std::uint8_t DefaultUsable) {
  if (DatedValid == 1) return Choice::Dated;
  if (DefaultUsable == 1) return Choice::Default;
  return Choice::None;
}

// The entry a choice applies: `dated`, `fallback` (the default entry) or none. FormActivate applies
// it, and SaverPlanCheck's year asks it of every day.
template <class Entry>
constexpr const Entry* ChosenEntry(Choice choice, const Entry& dated, const Entry& fallback) {
  switch (choice) {
    case Choice::Dated:
      return &dated;
    case Choice::Default:
      return &fallback;
    case Choice::None:
      break;
  }
  return nullptr;
}

}  // namespace app
