#include "platform/ErrorText.h"

namespace platform {

std::string WithFullStop(const LeadByteSet& leads, std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  std::size_t last = text.size() - 1;
  if (IsSecondByte(leads, text, last)) --last;
  if (static_cast<unsigned char>(text[last]) > '.') text += '.';
  return text;
}

}  // namespace platform
