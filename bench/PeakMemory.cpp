// Peak memory of one run over a large schedule: writes the file, then reads it whole with the
// program's own reader (ReadWhole), moves it into the store, does the run's three lookups, and
// prints the peak resident set size against the file size. Exits 1 when the peak is over twice the
// file size or the lookups give wrong values.
//
// Usage: peak_memory FILE [MEGABYTES]   (MEGABYTES defaults to 100; FILE is overwritten)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/CommaList.h"
#include "app/Numbers.h"
#include "bench/ScheduleText.h"
#include "platform/AnsiText.h"
#include "platform/IniFile.h"
#include "platform/WholeFile.h"

namespace {

constexpr double kLimit = 2.0;

// Linux gives ru_maxrss in KiB.
long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

bool WriteSchedule(const char* path, std::size_t bytes, bench::ScheduleFacts& facts) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  bool ok = true;
  facts = bench::WriteLargeSchedule(bytes, [&](std::string_view piece) {
    ok = ok && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
  });
  return std::fclose(file) == 0 && ok;
}

// The file as the program's reader sees it: fstat and read stand in for GetFileSizeEx and ReadFile.
class PosixFile final : public platform::FileSource {
 public:
  explicit PosixFile(const char* path) : fd_(open(path, O_RDONLY)) {}
  ~PosixFile() override {
    if (fd_ >= 0) close(fd_);
  }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  bool Open() const { return fd_ >= 0; }

  bool Size(std::int64_t& bytes) override {
    struct stat facts {};
    if (fstat(fd_, &facts) != 0) return false;
    bytes = facts.st_size;
    return true;
  }
  bool Read(char* buffer, std::uint32_t size, std::uint32_t& done) override {
    const ssize_t got = read(fd_, buffer, size);
    done = got > 0 ? static_cast<std::uint32_t>(got) : 0;
    return got >= 0;
  }

 private:
  int fd_;
};

bool Matches(const std::string& value, const bench::EntryFields& want) {
  app::ItemList items;
  app::SplitCommaList(platform::LeadByteSet{}, value, items);
  return items.size() >= 4 && items[0] == want.file &&
         app::NumberOrDefault(items[1], 3000) == want.timeout &&
         app::NumberOrDefault(items[2], 0) == want.active &&
         app::NumberOrDefault(items[3], 0) == want.secure;
}

double MB(double bytes) {
  return bytes / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s FILE [MEGABYTES]\n", argv[0]);
    return 2;
  }
  const char* path = argv[1];
  const unsigned long megabytes = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 100UL;
  if (megabytes == 0) {
    std::fprintf(stderr, "MEGABYTES must be a positive number\n");
    return 2;
  }

  bench::ScheduleFacts facts;
  if (!WriteSchedule(path, static_cast<std::size_t>(megabytes) * 1'000'000U, facts)) {
    std::fprintf(stderr, "cannot write %s: %s\n", path, std::strerror(errno));
    return 2;
  }
  const long before = PeakKiB();

  PosixFile file(path);
  std::optional<std::string> read;
  if (file.Open()) read = platform::ReadWhole(file);
  if (!read) {
    std::fprintf(stderr, "cannot read %s whole: %s\n", path, std::strerror(errno));
    return 2;
  }
  std::string text = std::move(*read);
  const std::size_t fileBytes = text.size();
  const long afterRead = PeakKiB();

  const platform::TextRules rules;
  bool valuesOk = false;
  {
    const platform::MemIniFile schedule(std::move(text), rules);
    valuesOk = app::FlagFromText(schedule.ReadString("OPTION", "DefEnabled", "")) &&
               Matches(schedule.ReadString("OPTION", "DefScr", ""), facts.fallback) &&
               Matches(schedule.ReadString("Schedule", facts.dateKey, ""), facts.dated);
  }
  const long after = PeakKiB();

  const double peakBytes = static_cast<double>(after) * 1024.0;
  const double grownBytes = static_cast<double>(after - before) * 1024.0;
  const double ratio = peakBytes / static_cast<double>(fileBytes);
  std::printf("file size:                          %zu bytes (%.1f MB)\n", fileBytes,
              MB(static_cast<double>(fileBytes)));
  std::printf("peak RSS before reading:            %ld KiB (%.1f MB)\n", before,
              MB(static_cast<double>(before) * 1024.0));
  std::printf("peak RSS after reading:             %ld KiB (%.1f MB)\n", afterRead,
              MB(static_cast<double>(afterRead) * 1024.0));
  std::printf("peak RSS after parsing and lookups: %ld KiB (%.1f MB)\n", after, MB(peakBytes));
  std::printf("growth of peak RSS over the run:    %.1f MB = %.3f x file size\n", MB(grownBytes),
              grownBytes / static_cast<double>(fileBytes));
  std::printf("peak RSS / file size:               %.3f (limit %.1f)\n", ratio, kLimit);
  std::printf("lookups gave the generated values:  %s\n", valuesOk ? "yes" : "NO");
  if (!valuesOk) return 1;
  if (ratio > kLimit) {
    std::printf("FAIL: peak memory is over %.1f x the file size\n", kLimit);
    return 1;
  }
  std::printf("OK: peak memory is at most %.1f x the file size\n", kLimit);
  return 0;
}
