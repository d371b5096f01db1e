// The year's model (YearModel): the savers lettered in the calendar's order, one per distinct
// setting, and the days each applies to.
#include "analysis/YearModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "YearFixture.h"

namespace analysis {
namespace {

using testing_support::Day;
using testing_support::FixtureYear;

std::size_t SaverIndexOf(const std::vector<DayPlan>& year, const YearSavers& savers,
                         const std::string& key) {
  for (std::size_t i = 0; i < year.size(); ++i)
    if (year[i].key == key) return savers.saverOfDay[i];
  return YearSavers::kNoSaver;
}

TEST(SaverMarkTest, CapitalsThenSmallLettersThenDigitsThenAShared) {
  const struct {
    std::size_t index;
    char mark;
  } cases[] = {{0, 'A'},  {25, 'Z'}, {26, 'a'}, {51, 'z'},
               {52, '0'}, {61, '9'}, {62, '*'}, {365, '*'}};
  for (const auto& c : cases) EXPECT_EQ(SaverMark(c.index), c.mark) << "index " << c.index;
}

TEST(ModelOfTest, OneSaverPerDistinctSettingLetteredByItsFirstDay) {
  std::vector<DayPlan> year = FixtureYear();
  // Same file as the default, another time-out: a saver of its own.
  Day(year, "0705").entry = Choice::Dated;
  Day(year, "0705").writes[analysis::Setting::Timeout].number = 601;
  // The plan's order does not matter; the calendar's does.
  std::reverse(year.begin(), year.end());

  const YearSavers savers = ModelOf(year).savers;
  ASSERT_EQ(savers.savers.size(), 4u);
  const struct {
    char mark;
    const char* file;
    std::int32_t timeout;
    bool byDefault;
  } expected[] = {{'A', testing_support::kNewYearFile, 300, false},
                  {'B', testing_support::kPlainFile, 600, true},
                  {'C', testing_support::kPlainFile, 601, false},
                  {'D', testing_support::kOddFile, 90, false}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].mark);
    EXPECT_EQ(savers.savers[i].mark, expected[i].mark);
    EXPECT_EQ(savers.savers[i].fileName, expected[i].file);
    EXPECT_EQ(savers.savers[i].writes.Timeout(), expected[i].timeout);
    EXPECT_EQ(savers.savers[i].byDefault, expected[i].byDefault);
  }
  // A dated entry with the default's very setting is the default's saver.
  EXPECT_EQ(SaverIndexOf(year, savers, "0704"), 1u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0102"), 1u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0229"), 1u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0705"), 2u);
  EXPECT_EQ(SaverIndexOf(year, savers, "0401"), YearSavers::kNoSaver);
  EXPECT_EQ(SaverIndexOf(year, savers, "0402"), YearSavers::kNoSaver);
}

}  // namespace
}  // namespace analysis
