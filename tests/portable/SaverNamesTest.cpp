// The names of the screen savers offered: two files never read the same, and what tells them
// apart comes first and whole.
#include "edit/SaverNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

// Windows' own savers that describe themselves alike read apart as other savers do; one whose
// description no other system saver shares keeps it alone.
TEST(SaverNames, SystemSaversOfOneDescriptionReadApart) {
  ExpectNames({
      {{"C:\\Windows\\System32\\Snow.scr", "Snowfall", true, ""},
       "…\\System32\\Snow.scr (Snowfall)"},
      {{"C:\\Windows\\System32\\Snow2.scr", "Snowfall", true, ""}, "Snowfall (Snow2.scr)"},
      {{"C:\\Windows\\SysWOW64\\Snow.scr", "Snowfall", true, ""},
       "…\\SysWOW64\\Snow.scr (Snowfall)"},
      {{"C:\\Windows\\System32\\Bubbles.scr", "Bubbles", true, ""}, "Bubbles"},
      {{"D:\\Copies\\Bubbles.scr", "Bubbles", false, ""}, "…\\Copies\\Bubbles.scr (Bubbles)"},
  });
}

// Over sets of savers drawn from a few drives, folders, files and descriptions, system or not:
// two savers read the same exactly when they are one file, and a name no other file has (among
// the system savers, for a system saver) is shown alone.
TEST(SaverNames, NoTwoFilesEverReadTheSame) {
  const char* const drives[] = {"C:", "D:", "c:"};
  const char* const folders[] = {"\\Savers", "\\savers", "\\One", "\\Two\\Savers", ""};
  const char* const files[] = {"\\Snow.scr", "\\snow.SCR", "\\Snow2.scr", "\\Bubbles.scr",
                               "\\Snow"};
  const std::optional<std::string> descriptions[] = {std::nullopt, "", "Snow", "Bubbles", "Snow2"};
  std::uint32_t state = 12345;  // a fixed seed: the same sets on every run
  const auto next = [&state](std::size_t n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<std::size_t>((state >> 8) % n);
  };
  for (int round = 0; round < 2000; ++round) {
    std::vector<OfferedSaver> savers(2 + next(5));
    for (OfferedSaver& saver : savers) {
      saver.path = std::string(drives[next(3)]) + folders[next(5)] + files[next(5)];
      saver.description = descriptions[next(5)];
      saver.systemFolder = next(3) == 0;
    }
    // One file is one saver, offered with one description, as the window finds it.
    for (std::size_t i = 0; i < savers.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (SamePath(savers[i].path, savers[j].path)) savers[i] = savers[j];
    const std::vector<SaverLabel> labels = NameSavers(savers);
    ASSERT_EQ(labels.size(), savers.size());
    const auto named = [](const OfferedSaver& saver) {
      if (saver.description && !saver.description->empty()) return *saver.description;
      std::string file = saver.path.substr(saver.path.rfind('\\') + 1);
      return file.substr(0, file.rfind('.') == 0 ? file.size() : file.rfind('.'));
    };
    for (std::size_t i = 0; i < savers.size(); ++i) {
      std::string set;
      for (const OfferedSaver& saver : savers)
        set += saver.path + (saver.systemFolder ? " (system) " : " ") +
               saver.description.value_or("(none)") + "; ";
      SCOPED_TRACE(set);
      EXPECT_EQ(labels[i].tooltip, savers[i].path);
      bool alone = true, aloneInSystem = true;
      for (std::size_t j = 0; j < savers.size(); ++j) {
        if (j != i) {
          EXPECT_EQ(labels[i].shown == labels[j].shown, SamePath(savers[i].path, savers[j].path))
              << labels[i].shown;
        }
        if (SamePath(savers[i].path, savers[j].path) || named(savers[i]) != named(savers[j]))
          continue;
        alone = false;
        aloneInSystem = aloneInSystem && !savers[j].systemFolder;
      }
      if (alone || (savers[i].systemFolder && aloneInSystem)) {
        EXPECT_EQ(labels[i].shown, named(savers[i])) << savers[i].path;
      } else {
        EXPECT_NE(labels[i].shown, named(savers[i])) << savers[i].path;
      }
    }
  }
}

}  // namespace
}  // namespace edit
