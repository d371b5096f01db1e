#include "analysis/RealInputs_win.h"

#include <windows.h>

#include <vector>

#include "analysis/FirstStart_win.h"
#include "analysis/TaskScheduler_win.h"
#include "app/SchedulePath.h"
#include "platform/Owners_win.h"
#include "platform/SystemInfo_win.h"

namespace analysis {

namespace {

// The files beside `schedule` whose names begin "Schedule" (folders left out): what a user may
// have made in its place.
std::vector<std::string> FilesBeside(const platform::LeadByteSet& leads,
                                     const std::string& schedule) {
  std::vector<std::string> names;
  const std::string pattern = app::FolderOf(leads, schedule) + "Schedule*";
  WIN32_FIND_DATAA found;
  const platform::UniqueFind search(FindFirstFileA(pattern.c_str(), &found));
  if (!search.Valid()) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return names;
}

}  // namespace

void GatherRealInputs(platform::System& system, unsigned wanted, RealInputs& inputs,
                      const std::string& besidesOf) {
  if (wanted & Part::Clock) inputs.clock = platform::LocalNow();
  if (wanted & Part::Policies) inputs.policies = ReadPolicies(system);
  if (!besidesOf.empty()) inputs.besides = FilesBeside(system.Rules().leadBytes, besidesOf);
  if (wanted & Part::Task) {
    const TaskQuery query = QueryTask();
    inputs.task = TaskStatusOf(query);
    inputs.taskHistory = TaskHistoryOf(query);
  }
  // On/off is taken as Windows itself reports it; under Wine that report is the X server's
  // state, not the setting, so there the stored value is read.
  if (wanted & Part::SettingsNow)
    inputs.settingsNow =
        platform::UnderWine() ? ActiveSource::StoredValue : ActiveSource::SystemReport;
  if (wanted & Part::FirstStart) inputs.firstStart = ReadFirstStart();
}

RealInputs GatherRealInputs(platform::System& system, unsigned wanted) {
  RealInputs inputs;
  GatherRealInputs(system, wanted, inputs);
  return inputs;
}

}  // namespace analysis
