// Probing whether the user may save over a schedule (edit/ScheduleAccess.h), changing nothing.
#pragma once

#include <string>

#include "edit/ScheduleAccess.h"

namespace edit {

// The file's attributes; the file opened for writing and closed again at once (OPEN_EXISTING,
// every sharing flag, so no other program is disturbed and nothing is written); its folder opened
// for FILE_ADD_FILE, the right a save needs to write its new file beside the schedule.
AccessProbe ProbeScheduleAccess(const std::wstring& schedule);

// What SaverPlanEdit shows when it opens `schedule`: AccessNotice of the probe, in UTF-8; empty
// when the user may save over it.
std::string ScheduleAccessNotice(words::Lang lang, const std::wstring& schedule);

}  // namespace edit
