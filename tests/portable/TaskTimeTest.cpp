// The times Task Scheduler gives (OLE dates) as local times, and as the reports write them.
#include "analysis/TaskTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "words/Dates.h"

namespace analysis {
namespace {

using platform::LocalTime;

TEST(TaskTime, OleDatesAsLocalTimes) {
  struct Case {
    double date;
    const char* iso;  // nullptr: none
  } cases[] = {
      {0.0, nullptr},  // Task Scheduler's "never"
      {-1.5, nullptr},
      {std::numeric_limits<double>::quiet_NaN(), nullptr},
      {0.5, "1899-12-30T12:00:00"},
      {1.0, "1899-12-31T00:00:00"},
      {61.0, "1900-03-01T00:00:00"},  // 1900 is no leap year
      {36526.0, "2000-01-01T00:00:00"},
      {45351.75, "2024-02-29T18:00:00"},
      {45477.0 + 30.0 / 86400, "2024-07-04T00:00:30"},
      {45477.0 + 86399.6 / 86400, "2024-07-05T00:00:00"},  // rounded to the second
      {2958465.0 + 86399.0 / 86400, "9999-12-31T23:59:59"},
      {2958466.0, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<LocalTime> time = TimeOfOleDate(c.date);
    if (!c.iso) {
      EXPECT_FALSE(time.has_value()) << c.date;
      continue;
    }
    ASSERT_TRUE(time.has_value()) << c.iso;
    EXPECT_EQ(IsoText(*time), c.iso);
    std::string spaced = c.iso;
    spaced[10] = ' ';
    EXPECT_EQ(words::TimeText(words::Lang::En, *time), spaced);
  }
}

}  // namespace
}  // namespace analysis
