#include "app/SchedulePath.h"

namespace app {

std::string FolderOf(const platform::LeadByteSet& leads, std::string_view path) {
  const std::size_t delimiter = platform::LastDelimiter(leads, path, "\\:");
  return std::string(path.substr(0, delimiter == std::string_view::npos ? 0 : delimiter + 1));
}

std::string SchedulePath(const platform::LeadByteSet& leads, std::string_view modulePath) {
  return FolderOf(leads, modulePath) + "Schedule.txt";
}

}  // namespace app
