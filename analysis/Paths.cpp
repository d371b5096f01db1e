#include "analysis/Paths.h"

#include "app/SchedulePath.h"

namespace analysis {

std::string ScheduleToCheck(platform::System& system, std::string_view fullGiven) {
  const platform::LeadByteSet& leads = system.Rules().leadBytes;
  if (fullGiven.empty()) return app::SchedulePath(leads, system.ModulePath());
  // A trailing '\' names a folder, and the file test cannot look at such a name; a 0x5C that is
  // the second byte of a character ends no folder.
  const std::size_t delimiter = platform::LastDelimiter(leads, fullGiven, "\\");
  if (delimiter == fullGiven.size() - 1) return app::SchedulePath(leads, fullGiven);
  const std::string full(fullGiven);
  if (system.FileTest(full) != platform::FileTestResult::Folder) return full;
  return app::SchedulePath(leads, full + "\\");
}

bool SamePath(platform::CaseFn upper, std::string_view a, std::string_view b) {
  std::string left(a);
  std::string right(b);
  upper(left.data(), left.size());
  upper(right.data(), right.size());
  return left == right;
}

}  // namespace analysis
