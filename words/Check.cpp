#include "words/Check.h"

#include <optional>

#include "words/Texts.h"

namespace words {

std::string CannotCheckSentence(Lang lang, const analysis::CannotCheck& failure) {
  const std::string& schedule = failure.Schedule();
  switch (failure.Why()) {
    case analysis::NoScheduleKind::ScheduleIsFolder:
      return Say(lang, Text::ScheduleIsFolder, {schedule});
    case analysis::NoScheduleKind::ScheduleBefore1980:
      return Say(lang, Text::ScheduleBefore1980, {schedule});
    case analysis::NoScheduleKind::NoSchedule:
      break;
  }
  const analysis::InPlace& in = failure.Beside();
  if (in.doubled)
    return Say(lang, Text::NoScheduleDoubled, {schedule, *in.doubled, in.folder + *in.doubled});
  // The download's two samples, the one in this language first.
  const bool japanese = lang == Lang::Ja;
  for (const std::optional<std::string>* sample :
       {japanese ? &in.sampleJa : &in.sample, japanese ? &in.sample : &in.sampleJa})
    if (*sample)
      return Say(lang, Text::NoScheduleSample, {schedule, **sample, in.folder + **sample});
  if (in.other)
    return Say(lang, Text::NoScheduleOther, {schedule, *in.other, in.folder + *in.other});
  return Say(lang, Text::NoSchedule, {schedule});
}

std::vector<std::string> FirstStartAdvice(Lang lang, const analysis::FirstStart& start) {
  std::vector<std::string> advice;
  switch (start.place) {
    case analysis::StartPlace::InsideZip:
      advice.push_back(Say(lang, Text::StartInsideZip, {start.folder}));
      break;
    case analysis::StartPlace::ArchiverCopy:
      advice.push_back(Say(lang, Text::StartArchiverCopy, {start.folder}));
      break;
    case analysis::StartPlace::Extracted:
      break;
  }
  if (start.markOfTheWeb) advice.push_back(Say(lang, Text::StartMarkOfTheWeb));
  return advice;
}

}  // namespace words
