#include "check/YearWords.h"

#include <string_view>

#include "check/CheckTexts.h"

namespace check {

std::string InsteadText(words::Lang lang, const analysis::DayPlan& plan,
                        const analysis::YearSavers& savers, std::size_t saver) {
  switch (plan.entry) {
    case analysis::Choice::Dated:
      return Say(lang, CheckText::InsteadDated, {std::string_view(&savers.savers[saver].mark, 1)});
    case analysis::Choice::Default:
      return Say(lang, CheckText::InsteadDefault,
                 {std::string_view(&savers.savers[saver].mark, 1)});
    case analysis::Choice::None:
      break;
  }
  return Say(lang, CheckText::InsteadNothing);
}

}  // namespace check
