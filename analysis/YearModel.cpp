#include "analysis/YearModel.h"

namespace analysis {

namespace {

std::size_t FindOrAddSaver(YearSavers& result, const DayPlan& plan) {
  for (std::size_t i = 0; i < result.savers.size(); ++i) {
    const YearSaver& saver = result.savers[i];
    if (saver.fileName == plan.fileName && saver.writes == plan.writes) return i;
  }
  YearSaver saver;
  saver.mark = SaverMark(result.savers.size());
  saver.fileName = plan.fileName;
  saver.writes = plan.writes;
  result.savers.push_back(std::move(saver));
  return result.savers.size() - 1;
}

}  // namespace

YearModel ModelOf(const std::vector<DayPlan>& year) {
  YearModel model;
  model.day.fill(YearModel::kNoDay);
  for (std::size_t i = 0; i < year.size(); ++i)
    if (const std::optional<std::size_t> place = app::DayOfKey(year[i].key)) model.day[*place] = i;
  YearSavers& result = model.savers;
  result.saverOfDay.assign(year.size(), YearSavers::kNoSaver);
  auto place = [&](std::size_t i) {
    const DayPlan& plan = year[i];
    if (plan.entry == Choice::None || !app::DayOfKey(plan.key)) return;
    const std::size_t saver = FindOrAddSaver(result, plan);
    if (plan.entry == Choice::Default) result.savers[saver].byDefault = true;
    result.saverOfDay[i] = saver;
  };
  // Letters go by calendar order, whatever the order of the plan.
  for (const std::size_t i : model.day)
    if (i != YearModel::kNoDay) place(i);
  // A key that comes twice: its earlier elements too.
  for (std::size_t i = 0; i < year.size(); ++i)
    if (result.saverOfDay[i] == YearSavers::kNoSaver) place(i);
  return model;
}

char SaverMark(std::size_t index) {
  if (index < 26) return static_cast<char>('A' + index);
  if (index < 52) return static_cast<char>('a' + (index - 26));
  if (index < 62) return static_cast<char>('0' + (index - 52));
  return '*';
}

}  // namespace analysis
