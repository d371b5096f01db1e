// Writes the year page of the test fixture to the file named by its argument, for the check of the
// page in a real browser (scripts/check-page.sh).
#include <cstdio>

#include "YearFixture.h"
#include "check/YearPage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: year_page_fixture PAGE.html\n");
    return 2;
  }
  const std::string page =
      check::YearHtml(testing_support::FixtureYear(), testing_support::FixtureProblems(), "0704",
                      "D:\\Tools\\<Saver & Plan>\\Schedule.txt");
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
