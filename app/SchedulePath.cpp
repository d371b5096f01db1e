#include "app/SchedulePath.h"

namespace app {

std::string SchedulePath(const platform::LeadByteSet& leads, std::string_view modulePath) {
  const std::size_t delimiter = platform::LastDelimiter(leads, modulePath, "\\:");
  const std::size_t folderSize = delimiter == std::string_view::npos ? 0 : delimiter + 1;
  return std::string(modulePath.substr(0, folderSize)) + "Schedule.txt";
}

}  // namespace app
