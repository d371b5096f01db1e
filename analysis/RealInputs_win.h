// Gathers what a check needs from the real system (RealInputs): each program asks for the parts
// it needs.
#pragma once

#include <string>

#include "analysis/RealInputs.h"
#include "platform/System.h"

namespace analysis {

// The parts of RealInputs a program asks for, joined with |.
struct Part {
  enum : unsigned {
    Clock = 1u << 0,
    Policies = 1u << 1,     // read through the system
    Task = 1u << 2,         // asks Task Scheduler (COM), which takes a moment
    SettingsNow = 1u << 3,  // where on/off is read from, by whether this is Wine
    FirstStart = 1u << 4,
  };
};

// Reads the `wanted` parts into `inputs` and leaves the others as they are, so that a part needed
// early (where the checker runs from, told even when the check cannot run) can be read first.
// `besidesOf` (ANSI) is the schedule whose neighbours are listed in `besides`; empty for none.
void GatherRealInputs(platform::System& system, unsigned wanted, RealInputs& inputs,
                      const std::string& besidesOf = {});
RealInputs GatherRealInputs(platform::System& system, unsigned wanted);

}  // namespace analysis
