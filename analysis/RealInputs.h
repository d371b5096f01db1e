// What a check needs from the real system, gathered once by the program that checks
// (RealInputs_win) or made up by a test, and the one request a check is made from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Check.h"
#include "analysis/FirstStart.h"
#include "analysis/Settings.h"
#include "analysis/TaskStatus.h"
#include "platform/IniFile.h"
#include "platform/System.h"

namespace analysis {

// Each part holds nothing where it was not asked for.
struct RealInputs {
  // Now, read once so that a check across midnight cannot mix two days.
  std::optional<platform::LocalTime> clock;
  std::vector<Policy> policies;
  // The task from one query: whether it is there, what it starts, and its history.
  TaskStatus task;
  TaskHistory taskHistory;
  // Where on/off now is read from; none where the settings now are not read.
  std::optional<ActiveSource> settingsNow;
  // Where the programs run from and whether they carry the mark of the web.
  FirstStart firstStart;
  // The files beside the schedule whose names begin "Schedule": a schedule that is not found
  // may be one of them.
  std::vector<std::string> besides;
};

// What a caller asks of a check beyond what stands now.
struct Asked {
  Asked(std::optional<platform::LocalDate> day = std::nullopt, bool wholeYear = false,
        const platform::MemIniFile* parsedBytes = nullptr)
      : date(day), year(wholeYear), parsed(parsedBytes) {}

  std::optional<platform::LocalDate> date;  // the day to check; none for today
  bool year;                                // plan all 366 days too
  // The schedule's bytes already parsed by the caller (CheckRequest::parsed), or none.
  const platform::MemIniFile* parsed;
};

// The request for the schedule at `scheduleFile` (ANSI) from what was gathered: the day asked,
// else the clock's day; the settings now read and, for today, compared where they were asked for.
CheckRequest RequestFor(const RealInputs& inputs, std::string scheduleFile,
                        const Asked& asked = {});

}  // namespace analysis
