// What the editor's document has to say to a person, as sentences of the catalogue
// (analysis/TextCatalogue.h) in the current language, in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Plan.h"
#include "edit/EditFailure.h"
#include "edit/ProgramHead.h"
#include "edit/ScheduleDocument.h"
#include "platform/AnsiText.h"
#include "platform/SaveFile.h"

namespace edit {

std::string Describe(const Failure& failure);

// A removed copy, its line converted with `rules`.
std::string Describe(const RemovedCopy& copy, const platform::TextRules& rules);

// A refused save of the schedule at `path` (UTF-8); `reason` is the system's text of the error.
std::string Describe(const platform::SaveFailure& failure, std::string_view path,
                     std::string_view reason);

// That a file saved as `form` is saved as ANSI text; empty for an ANSI file.
std::string DescribeConversion(SourceForm form);

// Why the file at `path` (UTF-8), chosen as a screen saver, is none Windows can start; empty for a
// program.
std::string DescribeProgramHead(ProgramHead verdict, std::string_view path);

// A finding's fix as done in the editor's window, by the field that mends it on the day or the
// default entry its line sets (a saver chosen again, the fields set, the wait, the default's
// switch, an earlier copy removed by Save), or by the window's Save; else that the window cannot
// mend it. Never the checker's own fix, which speaks of the file's text.
std::string EditorFix(const analysis::Finding& finding);

// A finding as the findings' list shows it: named by the day or the default entry its line sets
// (by its line only when it sets neither), its message and the window's fix.
std::string EditorFinding(const analysis::Finding& finding);

}  // namespace edit
