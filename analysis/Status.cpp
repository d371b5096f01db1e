// The report's status lines and its day in words, apart from the whole reports (check/Report.cpp),
// so that a program that only says whether the schedule is in effect (SaverPlanEdit) links none of
// the text, JSON and page writers: on i686 the linker keeps every function of an object file that
// has unwind tables, whether it is called or not.
#include "analysis/Status.h"

#include "analysis/TaskTime.h"
#include "analysis/Writer.h"
#include "app/Calendar.h"
#include "words/Settings.h"
#include "words/Texts.h"

namespace analysis {

namespace {

using words::Text;

// A status line made by `write` on a plain-text writer.
template <class Write>
void AddLine(std::vector<StatusLine>& lines, words::Lang lang, int level, Write write) {
  StatusLine line{level, {}};
  Writer w(line.text, Format::Text, lang);
  write(w);
  lines.push_back(std::move(line));
}

// Whether the schedule is in effect, then the settings as they stand; none when they were not read.
void AddEffectLines(std::vector<StatusLine>& lines, words::Lang lang, const Report& r) {
  if (!r.now) return;
  const Effect& effect = r.effect;
  switch (effect.comparison) {
    case Comparison::NotRead:
      return;
    case Comparison::Compared:
      if (effect.differences.empty()) {
        AddLine(lines, lang, 0, [](Writer& w) { w.Say(Text::InEffect); });
        return;
      }
      AddLine(lines, lang, 0, [&](Writer& w) {
        if (effect.differences.size() == 1)
          w.Say(Text::NotInEffectOne);
        else
          w.Say(Text::NotInEffectMany, {effect.differences.size()});
      });
      for (const Difference& difference : effect.differences) lines.push_back({1, difference.text});
      AddLine(lines, lang, 1, [](Writer& w) { w.Say(Text::LikelyReasons); });
      for (std::size_t i = 0; i < effect.reasons.size(); ++i)
        AddLine(lines, lang, 2, [&](Writer& w) {
          w.Number(static_cast<std::int64_t>(i + 1)).Raw(". ").Put(effect.reasons[i]);
        });
      AddLine(lines, lang, 1, [](Writer& w) { w.Say(Text::SetNow); });
      break;
    case Comparison::NoEntry:
      AddLine(lines, lang, 0, [](Writer& w) { w.Say(Text::NoEntryToday); });
      break;
    case Comparison::OtherDay:
      AddLine(lines, lang, 0, [](Writer& w) { w.Say(Text::OtherDayNow); });
      break;
  }
  for (const utils::SettingNames& names : utils::kSettings)
    AddLine(lines, lang, 2, [&](Writer& w) { w.Put(words::NowRow(lang, names.setting, *r.now)); });
}

// The task's line, "Task "SaverPlan": ...", and its history when it is there.
void AddTaskLines(std::vector<StatusLine>& lines, words::Lang lang, const Report& r) {
  const TaskStatus& status = r.task;
  AddLine(lines, lang, 0, [&](Writer& w) {
    if (!status.read)
      w.Say(Text::TaskUnread, {words::CodeReason(lang, status.error.code, status.error.text)});
    else if (!status.registered)
      w.Say(Text::TaskMissing);
    else if (!status.program)
      w.Say(Text::TaskNoProgram);
    else
      w.Say(Text::TaskProgram, {*status.program});
  });
  if (!status.read || !status.registered) return;
  const TaskHistory& task = r.taskHistory;
  AddLine(lines, lang, 1, [&](Writer& w) {
    if (task.lastRun)
      w.Say(Text::LastRunAt, {TimeText(*task.lastRun)});
    else
      w.Say(task.lastResult == kTaskHasNotRun ? Text::LastRunNone : Text::LastRunUnknown);
  });
  AddLine(lines, lang, 1, [&](Writer& w) {
    if (task.lastResult)
      w.Say(Text::LastResult, {words::CodeReason(lang, *task.lastResult, task.lastResultText)});
    else
      w.Say(Text::LastResultUnknown);
  });
  AddLine(lines, lang, 1, [&](Writer& w) {
    if (task.nextRun)
      w.Say(Text::NextRun, {TimeText(*task.nextRun)});
    else
      w.Say(Text::NextRunUnknown);
  });
  AddLine(lines, lang, 1, [&](Writer& w) {
    w.Say(!task.enabled   ? Text::EnabledUnknown
          : *task.enabled ? Text::EnabledYes
                          : Text::EnabledNo);
  });
}

}  // namespace

std::string DayInWords(words::Lang lang, std::string_view key) {
  const std::optional<platform::LocalDate> date = app::DateOfKey(key);
  if (!date) return std::string(key);
  return Say(lang, Text::DateLong,
             {date->day,
              Say(lang, static_cast<Text>(static_cast<int>(Text::MonthLong1) + date->month - 1))});
}

std::vector<StatusLine> EffectLinesOf(words::Lang lang, const Report& report) {
  std::vector<StatusLine> lines;
  AddEffectLines(lines, lang, report);
  return lines;
}

std::vector<StatusLine> TaskLinesOf(words::Lang lang, const Report& report) {
  std::vector<StatusLine> lines;
  AddTaskLines(lines, lang, report);
  return lines;
}

std::vector<StatusLine> StatusOf(words::Lang lang, const Report& report) {
  std::vector<StatusLine> lines = EffectLinesOf(lang, report);
  AddTaskLines(lines, lang, report);
  return lines;
}

}  // namespace analysis
