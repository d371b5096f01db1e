#include "platform/AppTitle.h"

namespace platform {

std::string ApplicationTitle(const TextRules& rules, std::string_view modulePath) {
  const LeadByteSet& leads = rules.leadBytes;
  const std::size_t slash = LastDelimiter(leads, modulePath, "\\");
  std::string_view name =
      slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
  for (std::size_t pos = 0; pos < name.size(); pos += CharSize(leads, name, pos)) {
    if (name[pos] == '.') {
      name = name.substr(0, pos);
      break;
    }
  }
  std::string title(name);
  if (!title.empty()) {
    const std::size_t first = CharSize(leads, title, 0);
    rules.lower(title.data() + first, title.size() - first);
  }
  return title;
}

}  // namespace platform
