// The status lines apart from the whole reports (check/Report.cpp), so that a program that only
// says whether the schedule is in effect (SaverPlanEdit) links none of the text, JSON and page
// writers: on i686 the linker keeps every function of an object file that has unwind tables,
// whether it is called or not.
#include "words/Status.h"

#include <cstddef>

#include "analysis/TaskTime.h"
#include "words/Dates.h"
#include "words/Settings.h"
#include "words/Texts.h"

namespace words {

std::string ReasonSentence(Lang lang, const analysis::EffectReason& reason) {
  using analysis::ReasonKind;
  const auto time = [lang](const std::optional<platform::LocalTime>& at) {
    return at ? TimeText(lang, *at) : std::string();
  };
  switch (reason.kind) {
    case ReasonKind::Policy:
      return Say(lang, Text::ReasonPolicy,
                 {analysis::NamesOf(reason.setting).policy, reason.policyValue});
    case ReasonKind::NotRunToday:
      return Say(lang, Text::ReasonNotRunToday, {time(reason.lastRun)});
    case ReasonKind::WrittenAfterRun:
      return Say(lang, Text::ReasonWrittenAfterRun, {time(reason.written), time(reason.lastRun)});
    case ReasonKind::MayNotHaveRun:
      return reason.written ? Say(lang, Text::ReasonMayNotHaveRunWritten, {time(reason.written)})
                            : Say(lang, Text::ReasonMayNotHaveRun);
    case ReasonKind::NoTask:
      return Say(lang, Text::ReasonNoTask);
    case ReasonKind::TaskFailed:
      return Say(lang, Text::ReasonTaskFailed,
                 {CodeReason(lang, reason.result, reason.resultText)});
    case ReasonKind::SomethingElse:
      return Say(lang, Text::ReasonSomethingElse);
  }
  return {};
}

std::vector<StatusLine> EffectLines(Lang lang, const analysis::Report& report) {
  std::vector<StatusLine> lines;
  if (!report.now) return lines;
  const analysis::Effect& effect = report.effect;
  switch (effect.comparison) {
    case analysis::Comparison::NotRead:
      return lines;
    case analysis::Comparison::Compared:
      if (effect.differences.empty()) {
        lines.push_back({0, Say(lang, Text::InEffect)});
        return lines;
      }
      lines.push_back({0, effect.differences.size() == 1
                              ? Say(lang, Text::NotInEffectOne)
                              : Say(lang, Text::NotInEffectMany, {effect.differences.size()})});
      for (const analysis::Difference& difference : effect.differences)
        lines.push_back(
            {1, DifferenceSentence(lang, difference.setting, difference.now, difference.written)});
      lines.push_back({1, Say(lang, Text::LikelyReasons)});
      for (std::size_t i = 0; i < effect.reasons.size(); ++i) {
        std::string line;
        AppendNumber(line, std::uint64_t{i + 1});
        lines.push_back({2, line + ". " + ReasonSentence(lang, effect.reasons[i])});
      }
      lines.push_back({1, Say(lang, Text::SetNow)});
      break;
    case analysis::Comparison::NoEntry:
      lines.push_back({0, Say(lang, Text::NoEntryToday)});
      break;
    case analysis::Comparison::OtherDay:
      lines.push_back({0, Say(lang, Text::OtherDayNow)});
      break;
  }
  for (const utils::SettingNames& names : utils::kSettings)
    lines.push_back({2, NowRow(lang, names.setting, *report.now)});
  return lines;
}

std::string TaskStatusLine(Lang lang, const analysis::TaskStatus& task) {
  if (!task.read)
    return Say(lang, Text::TaskUnread, {CodeReason(lang, task.error.code, task.error.text)});
  if (!task.registered) return Say(lang, Text::TaskMissing);
  if (!task.program) return Say(lang, Text::TaskNoProgram);
  return Say(lang, Text::TaskProgram, {*task.program});
}

}  // namespace words
