// The names of the screen savers offered: two files never read the same, and what tells them
// apart comes first and whole.
#include "edit/SaverNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace edit {
namespace {

struct Row {
  OfferedSaver saver;
  std::string shown;
};

void ExpectNames(const std::vector<Row>& rows) {
  std::vector<OfferedSaver> savers;
  for (const Row& row : rows) savers.push_back(row.saver);
  const std::vector<SaverLabel> labels = NameSavers(savers);
  ASSERT_EQ(labels.size(), rows.size());
  std::set<std::string> shown;
  std::size_t files = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(labels[i].shown, rows[i].shown) << rows[i].saver.path;
    EXPECT_EQ(labels[i].tooltip, rows[i].saver.path);
    bool again = false;
    for (std::size_t j = 0; j < i; ++j)
      again = again || SamePath(rows[j].saver.path, rows[i].saver.path);
    if (again) continue;
    ++files;
    shown.insert(labels[i].shown);
  }
  EXPECT_EQ(shown.size(), files) << "two files read the same";
}

TEST(SaverNames, ADescriptionSharedGetsTheFileNameAndThenTheFoldersThatTellThemApartFirst) {
  const std::string snow = "Test Snowfall";
  ExpectNames({
      {{"Z:\\savers\\one\\snow.scr", snow, false, ""}, "…\\savers\\one\\snow.scr (Test Snowfall)"},
      {{"Z:\\savers\\two\\snow.scr", snow, false, ""}, "…\\two\\snow.scr (Test Snowfall)"},
      {{"Z:\\savers\\two\\snow2.scr", snow, false, ""}, "Test Snowfall (snow2.scr)"},
      {{"Z:\\other\\one\\SNOW.scr", snow, false, ""}, "…\\other\\one\\SNOW.scr (Test Snowfall)"},
      {{"C:\\Windows\\System32\\ssText3d.scr", "3D Text", true, ""}, "3D Text"},
  });
}

TEST(SaverNames, WithoutADescriptionTheFileTitleAndAWholePathWhenOnlyTheDriveDiffers) {
  ExpectNames({
      {{"C:\\Mystify.scr", std::nullopt, false, ""}, "C:\\Mystify.scr"},
      {{"D:\\Mystify.scr", "", false, ""}, "D:\\Mystify.scr"},
      {{"D:\\Savers\\Ribbons.scr", std::nullopt, false, ""}, "Ribbons"},
  });
}

TEST(SaverNames, ASystemSaverKeepsItsNameAndTheSameFileTwiceReadsTheSame) {
  ExpectNames({
      {{"C:\\Windows\\System32\\Bubbles.scr", "Bubbles", true, ""}, "Bubbles"},
      {{"D:\\Copies\\Bubbles.scr", "Bubbles", false, ""}, "…\\Copies\\Bubbles.scr (Bubbles)"},
      {{"D:\\Copies\\Other.scr", "Bubbles", false, ""}, "Bubbles (Other.scr)"},
      {{"d:/copies/other.SCR", "Bubbles", false, ""}, "Bubbles (Other.scr)"},
  });
}

}  // namespace
}  // namespace edit
