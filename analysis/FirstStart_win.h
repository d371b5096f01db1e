// What a program of the zip sees of its own first start (analysis/FirstStart.h): the folder it runs
// from against the user's temporary folder, and the Zone.Identifier streams of the programs.
#pragma once

#include <string>

#include "analysis/FirstStart.h"

namespace analysis {

// The running program's folder and the temporary folder (GetTempPathW), both in their long form
// (GetTempPathW may give 8.3 names), and the mark of the web on this program or on the
// SaverPlan.exe beside it (the one a Startup shortcut or the task starts).
FirstStart ReadFirstStart();

}  // namespace analysis
