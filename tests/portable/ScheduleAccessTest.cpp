// Whether SaverPlanEdit may save over the schedule it opened, from what the probe found.
#include "edit/ScheduleAccess.h"

#include <gtest/gtest.h>

namespace edit {
namespace {

constexpr std::uint32_t kDenied = 5;    // ERROR_ACCESS_DENIED
constexpr std::uint32_t kSharing = 32;  // ERROR_SHARING_VIOLATION

TEST(ScheduleAccess, FromWhatTheProbeFound) {
  struct Case {
    AccessProbe probe;
    ScheduleAccess access;
  } cases[] = {
      {{true, false, 0, 0}, ScheduleAccess::Writable},
      {{false, false, 0, 0}, ScheduleAccess::Writable},  // a new schedule in a folder of the user
      {{true, false, 0, kDenied}, ScheduleAccess::Managed},  // Program Files: no new file beside
      {{false, false, 0, kDenied}, ScheduleAccess::Managed},
      {{true, false, kDenied, 0}, ScheduleAccess::Managed},      // the file's own access list
      {{true, true, kDenied, 0}, ScheduleAccess::ReadOnlyFile},  // the attribute denies too
      {{true, true, 0, kDenied}, ScheduleAccess::Managed},       // the folder decides first
      {{true, false, kSharing, 0}, ScheduleAccess::Writable},    // open elsewhere: the save says
  };
  for (const Case& c : cases)
    EXPECT_EQ(AccessOf(c.probe), c.access)
        << c.probe.fileExists << c.probe.readOnlyAttribute << " " << c.probe.fileWriteError << " "
        << c.probe.folderAddError;
}

// Every refusal of writing as such is told as access denied is: a write-protected medium (19)
// and a read-only share (65), met in the folder or on the file. Other errors (the file held open
// elsewhere, say) are for the save to report.
TEST(ScheduleAccess, EveryRefusalOfWritingIsToldAsAccessDeniedIs) {
  for (const std::uint32_t error : {5u, 19u, 65u}) {
    SCOPED_TRACE(error);
    EXPECT_EQ(AccessOf({true, false, 0, error}), ScheduleAccess::Managed);
    EXPECT_EQ(AccessOf({false, false, 0, error}), ScheduleAccess::Managed);
    EXPECT_EQ(AccessOf({true, false, error, 0}), ScheduleAccess::Managed);
    EXPECT_EQ(AccessOf({true, true, error, 0}), ScheduleAccess::ReadOnlyFile);
    EXPECT_EQ(AccessOf({true, true, 0, error}), ScheduleAccess::Managed);
  }
  for (const std::uint32_t error : {2u, 3u, 32u, 33u, 4u, 18u, 20u, 64u, 66u}) {
    SCOPED_TRACE(error);
    EXPECT_EQ(AccessOf({true, false, error, 0}), ScheduleAccess::Writable);
    EXPECT_EQ(AccessOf({true, false, 0, error}), ScheduleAccess::Writable);
  }
}

TEST(ScheduleAccess, TheNoticeNamesTheScheduleOnlyWhenItIsReadOnly) {
  const std::string path = "C:\\Program Files\\SaverPlan\\Schedule.txt";
  EXPECT_EQ(AccessNotice(words::Lang::En, ScheduleAccess::Writable, path), "");
  const std::string managed = AccessNotice(words::Lang::En, ScheduleAccess::Managed, path);
  EXPECT_TRUE(managed.starts_with(path + " is managed for this PC and is read-only for you"))
      << managed;
  const std::string file = AccessNotice(words::Lang::En, ScheduleAccess::ReadOnlyFile, path);
  EXPECT_TRUE(file.starts_with(path + " is a read-only file")) << file;
}

}  // namespace
}  // namespace edit
