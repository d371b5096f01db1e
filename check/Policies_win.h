// The screen-saver policies of the current user, which take precedence over what SaverPlan writes.
#pragma once

#include <vector>

#include "check/Check.h"

namespace check {

// The values "SCRNSAVE.EXE", "ScreenSaveActive", "ScreenSaverIsSecure" and "ScreenSaveTimeOut"
// under HKCU "Software\Policies\Microsoft\Windows\Control Panel\Desktop" that are set, in that
// order; strings as UTF-8 text, DWORDs in decimal.
std::vector<Policy> ReadPolicies();

}  // namespace check
