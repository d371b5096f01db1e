// What a check tells besides its findings and status, as both programs say it: why it cannot run,
// and the advice of a first start from the zip.
#pragma once

#include <string>
#include <vector>

#include "analysis/Check.h"
#include "analysis/FirstStart.h"
#include "words/Words.h"

namespace words {

// Why the check cannot run, with what stands in the schedule's place: the sample in `lang`'s own
// language is named first where both stand there.
std::string CannotCheckSentence(Lang lang, const analysis::CannotCheck& failure);

// The advice for a user, one sentence each: how to extract the zip first, and how to unblock it
// and why. Empty when nothing was seen.
std::vector<std::string> FirstStartAdvice(Lang lang, const analysis::FirstStart& start);

}  // namespace words
