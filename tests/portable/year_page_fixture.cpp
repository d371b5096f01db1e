// Writes the year page of the test fixture to the file named by its argument, for the check of the
// page in a real browser (scripts/check-page.sh). With --colours it prints instead the colours
// that check looks for, as the page paints them (scripts/page-colours.sh reads them).
#include <cstdio>
#include <cstring>

#include "YearFixture.h"
#include "check/YearPage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: year_page_fixture PAGE.html | --colours\n");
    return 2;
  }
  if (std::strcmp(argv[1], "--colours") == 0) {
    // Saver A (New Year, dated: its full colour), saver B (Plain, the default entry: its tint on
    // most days) and the grey of the days where nothing applies.
    std::printf("saver-a %s\nsaver-b-light %s\nno-saver %s\n",
                check::CssColour(analysis::PaletteOf(0).full).c_str(),
                check::CssColour(analysis::PaletteOf(1).light).c_str(),
                check::CssColour(analysis::kNoSaverColour).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const std::string page = check::YearHtml(words::Lang::En, testing_support::FixtureYear(),
                                           testing_support::FixtureProblems(), "0704",
                                           "D:\\Tools\\<Saver & Plan>\\Schedule.txt");
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
