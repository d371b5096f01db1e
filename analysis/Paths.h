// The checker's decisions about paths: which schedule a check reads, and whether two paths name
// the same file. Portable: the system is an input.
#pragma once

#include <string>
#include <string_view>

#include "platform/AnsiText.h"
#include "platform/System.h"

namespace analysis {

// The schedule to check (ANSI). `fullGiven` is the path given on the command line made whole
// (GetFullPathNameA), or empty when none was given: then the Schedule.txt beside the checker
// (`system.ModulePath()`). A path that ends in '\\', or that the file test finds to
// be a folder, gives the Schedule.txt in that folder; any other path is the schedule itself.
std::string ScheduleToCheck(platform::System& system, std::string_view fullGiven);

// Whether two whole paths name the same file as their text tells: equal once both are upper-cased
// by `upper` (Windows file names ignore letter case).
bool SamePath(platform::CaseFn upper, std::string_view a, std::string_view b);

}  // namespace analysis
