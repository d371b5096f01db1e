// What the editor's document has to say to a person, as sentences of the catalogue in the
// language asked, in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "analysis/FirstStart.h"
#include "analysis/Plan.h"
#include "analysis/ProblemKinds.h"
#include "analysis/TaskStatus.h"
#include "edit/EditFailure.h"
#include "edit/ProgramHead.h"
#include "edit/ScheduleDocument.h"
#include "platform/AnsiText.h"
#include "platform/SaveFile.h"
#include "words/Words.h"

namespace edit {

std::string Describe(words::Lang lang, const Failure& failure);

// A removed copy, its line converted with `rules`.
std::string Describe(words::Lang lang, const RemovedCopy& copy, const platform::TextRules& rules);

// A refused save of the schedule at `path` (UTF-8); `reason` is the system's text of the error.
std::string Describe(words::Lang lang, const platform::SaveFailure& failure, std::string_view path,
                     std::string_view reason);

// That a file saved as `form` is saved as ANSI text; empty for an ANSI file.
std::string DescribeConversion(words::Lang lang, SourceForm form);

// Why the file at `path` (UTF-8), chosen as a screen saver, is none Windows can start; empty for a
// program.
std::string DescribeProgramHead(words::Lang lang, ProgramHead verdict, std::string_view path);

// A finding's fix as done in the editor's window, by its kind and the field that mends it on the
// day or the default entry its line sets (a saver chosen again, the fields set, the wait, the
// default's switch, an earlier copy removed by Save), or by the window's Save; else that the
// window cannot mend it. Never the checker's own fix, which speaks of the file's text.
std::string EditorFix(words::Lang lang, const analysis::Finding& finding);

// The task "SaverPlan" in one line under the save row: not registered (with what registering it
// gives), or as the checker tells its state, with its next run when Task Scheduler tells it.
std::string TaskLine(words::Lang lang, const analysis::TaskStatus& task,
                     const analysis::TaskHistory& history);

// What the window says when it opens of a first start from the zip: the advice, its sentences
// apart by a blank line; empty when nothing was seen.
std::string FirstStartNotice(words::Lang lang, const analysis::FirstStart& start);

// A finding as the findings' list shows it: named by the day or the default entry its line sets
// (by its line only when it sets neither), its message and the window's fix.
std::string EditorFinding(words::Lang lang, const analysis::Finding& finding);

}  // namespace edit
