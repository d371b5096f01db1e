// The report of a check as text for a person and as JSON for scripts (both UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Check.h"
#include "words/Status.h"
#include "words/Words.h"

namespace check {

// The day's decision, a sentence a step.
std::vector<std::string> WhySentences(words::Lang lang, const analysis::Report& report);

// The day, its four values, the problems with their lines and fixes, the policies and the notes.
std::string ReportText(words::Lang lang, const analysis::Report& report);

// One JSON object: schedule, day, problems, warnings (apart from the problems), policies, notes,
// task, now, inEffect with differences and reasons, and year when the report has one.
std::string ReportJson(words::Lang lang, const analysis::Report& report);

// Whether the schedule is in effect and the task with its history, as the page's status.
std::vector<words::StatusLine> StatusOf(words::Lang lang, const analysis::Report& report);

// The report's year as a console calendar, and as one HTML page with the problems below it.
std::string YearTextOf(words::Lang lang, const analysis::Report& report);
std::string YearPageOf(words::Lang lang, const analysis::Report& report);

// The one JSON object of a check that cannot run, with a stable `kind` ("no-schedule",
// "schedule-is-folder", "schedule-before-1980", "cannot-open", "bad-option", "cannot-write-page")
// and the message. `schedule` (UTF-8) is null when it is not known. When `start` saw something
// (FirstStartAdvice), the object also holds "firstStart", as a report's does.
std::string ErrorJson(words::Lang lang, const std::optional<std::string>& schedule,
                      std::string_view kind, std::string_view message,
                      const analysis::FirstStart& start = {});

// The advice of a first start as text: a heading and each sentence, then a blank line; empty when
// there is none. Said before a report, or after the reason a check cannot run.
std::string FirstStartText(words::Lang lang, const analysis::FirstStart& start);

// 0 when the report has no problem, 1 when it has; warnings do not count.
int ExitCodeOf(const analysis::Report& report);

}  // namespace check
