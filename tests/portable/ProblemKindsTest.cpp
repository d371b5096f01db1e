// The problem kinds are a contract with scripts: one table in code, the same list in README.md.
#include "analysis/ProblemKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/Fixes.h"
#include "edit/DocumentTexts.h"

namespace analysis {
namespace {

// The kinds README.md lists: the first column of the table that follows its "kind" header row.
std::vector<std::string> ReadmeKinds() {
  std::ifstream file(SAVERPLAN_SOURCE_DIR "/README.md", std::ios::binary);
  std::string line;
  std::vector<std::string> kinds;
  bool inTable = false;
  while (std::getline(file, line)) {
    if (line.rfind("| kind |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("| `", 0) != 0) break;
    kinds.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  return kinds;
}

// Each kind has its fix in both programs: the checker's for a console, the editor's for its window.
TEST(ProblemKinds, OneRowPerKindInOrderWithAFix) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < kProblemKindCount; ++i) {
    const ProblemKindInfo& info = kProblemKinds[i];
    EXPECT_EQ(static_cast<std::size_t>(info.kind), i) << info.name;
    EXPECT_EQ(&InfoOf(info.kind), &info) << info.name;
    EXPECT_TRUE(names.insert(info.name).second) << "twice: " << info.name;
    Finding finding;
    finding.kind = info.kind;
    EXPECT_NE(check::ConsoleFix(words::Lang::En, finding), "") << info.name;
    EXPECT_NE(edit::EditorFix(words::Lang::En, finding), "") << info.name;
  }
}

TEST(ProblemKinds, TheReadmeListsTheSameKinds) {
  std::vector<std::string> code;
  for (const ProblemKindInfo& info : kProblemKinds) code.push_back(info.name);
  EXPECT_EQ(ReadmeKinds(), code);
}

}  // namespace
}  // namespace analysis
