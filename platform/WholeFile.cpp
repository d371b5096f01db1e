#include "platform/WholeFile.h"

#include <algorithm>
#include <new>

namespace platform {

bool FitsInString(std::int64_t fileSize, std::size_t maxSize) {
  return fileSize >= 0 && static_cast<std::uint64_t>(fileSize) <= maxSize;
}

std::optional<std::string> ReadWhole(FileSource& file) {
  std::int64_t size = 0;
  std::string text;
  if (!file.Size(size) || !FitsInString(size, text.max_size())) return std::nullopt;
  try {
    text.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // a size this process cannot hold, just as one above max_size()
  }
  constexpr std::size_t kPiece = std::size_t{1} << 30;  // each read's count is 32 bits
  for (std::size_t done = 0; done < text.size();) {
    const auto want = static_cast<std::uint32_t>(std::min(text.size() - done, kPiece));
    std::uint32_t came = 0;
    if (!file.Read(text.data() + done, want, came) || came == 0) return std::nullopt;
    done += came;
  }
  return text;
}

}  // namespace platform
