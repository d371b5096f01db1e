// How to put a finding right, as the checker says it for a console: what to write in the file, or
// what to do in Notepad or with a policy.
#pragma once

#include <string>

#include "analysis/Plan.h"
#include "words/Words.h"

namespace check {

// The fix the finding gives where it tells more (the line as it should read, say), else the usual
// one of its kind.
std::string ConsoleFix(words::Lang lang, const analysis::Finding& finding);

}  // namespace check
