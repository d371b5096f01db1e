#include "analysis/Plan.h"

namespace analysis {

const char* ChoiceName(Choice kind) {
  switch (kind) {
    case Choice::Dated:
      return "dated";
    case Choice::Default:
      return "default";
    case Choice::None:
      break;
  }
  return "none";
}

}  // namespace analysis
