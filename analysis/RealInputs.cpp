#include "analysis/RealInputs.h"

#include <utility>

namespace analysis {

CheckRequest RequestFor(const RealInputs& inputs, std::string scheduleFile, const Asked& asked) {
  CheckRequest request;
  request.scheduleFile = std::move(scheduleFile);
  request.clock = inputs.clock;
  if (asked.date)
    request.date = *asked.date;
  else if (inputs.clock)
    request.date = {inputs.clock->month, inputs.clock->day};
  else
    request.date = {};
  request.year = asked.year;
  request.parsed = asked.parsed;
  request.besides = inputs.besides;
  request.policies = inputs.policies;
  request.task = inputs.task;
  request.taskHistory = inputs.taskHistory;
  request.readNow = inputs.settingsNow.has_value();
  request.activeSource = inputs.settingsNow.value_or(ActiveSource::SystemReport);
  request.firstStart = inputs.firstStart;
  return request;
}

}  // namespace analysis
