#include "edit/ProgramHead.h"

#include <cstdint>

namespace edit {

ProgramHead ExamineProgramHead(std::string_view head) {
  if (head.empty()) return ProgramHead::Empty;
  // The MZ header ends at 0x40; its last four bytes give where the PE header stands.
  constexpr std::size_t kPeOffsetAt = 0x3C;
  if (head.size() < kPeOffsetAt + 4 || !head.starts_with("MZ")) return ProgramHead::NoProgram;
  std::uint32_t offset = 0;
  for (std::size_t i = 0; i < 4; ++i)
    offset |= static_cast<std::uint32_t>(static_cast<unsigned char>(head[kPeOffsetAt + i]))
              << (8 * i);
  if (offset > head.size() || head.size() - offset < 4) return ProgramHead::NoProgram;
  return head.substr(offset, 4) == std::string_view("PE\0\0", 4) ? ProgramHead::Program
                                                                 : ProgramHead::NoProgram;
}

}  // namespace edit
