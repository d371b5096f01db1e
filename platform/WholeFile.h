// Reading a file whole, as the schedule is read. The size decision and the reading loop are pure;
// the system's file calls come in through FileSource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// An open file: its size and its bytes (GetFileSizeEx and ReadFile on Windows).
class FileSource {
 public:
  virtual ~FileSource() = default;

  // The file's size in bytes; false when the system cannot give it.
  virtual bool Size(std::int64_t& bytes) = 0;

  // Reads at most `size` bytes from the current position into `buffer` and sets `done` to the
  // number that came (0 at the end of the file); false when the read fails.
  virtual bool Read(char* buffer, std::uint32_t size, std::uint32_t& done) = 0;
};

// Whether a file of `fileSize` bytes fits a string of at most `maxSize` bytes. The 64-bit size is
// compared whole: on a 32-bit build a file of 4 GiB + 1 KB does not fit, and is never taken for
// one of 1 KB.
bool FitsInString(std::int64_t fileSize, std::size_t maxSize);

// The whole file, up to the size it had when reading began; nothing when that size cannot be had,
// does not fit std::string::max_size() or finds no memory, when a read fails, or when the file
// ends early. A cut text could make another entry apply than the file holds.
std::optional<std::string> ReadWhole(FileSource& file);

}  // namespace platform
