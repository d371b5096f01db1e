// What a check found, in words both programs say: why an entry cannot be used, and what SaverPlan
// makes of each problem or warning. How to put one right is each program's own (the checker's
// console fixes, the editor's window).
#pragma once

#include <string>

#include "analysis/Plan.h"
#include "words/Words.h"

namespace words {

// Why the entry test refuses an entry, as a clause that stands after "cannot be used:"; empty for
// an entry it takes.
std::string FaultClause(Lang lang, const analysis::EntryFault& fault);

// What SaverPlan makes of a finding, one or two sentences.
std::string FindingMessage(Lang lang, const analysis::Finding& finding);

}  // namespace words
