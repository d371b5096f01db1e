#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

// std::string::max_size() of the shipped 32-bit build, and of this build (the same on i686).
constexpr std::size_t kI686Max = 0x7FFFFFFF;
const std::size_t kOwnMax = std::string().max_size();
constexpr bool k64Bit = sizeof(std::size_t) == 8;
constexpr std::int64_t kGiB = std::int64_t{1} << 30;

TEST(FitsInString, ComparesTheWhole64BitSize) {
  struct Case {
    std::int64_t size;
    std::size_t maxSize;
    bool fits;
  } cases[] = {
      {0, kI686Max, true},                                         // 0
      {1024, kI686Max, true},                                      // 1
      {0x7FFFFFFF, kI686Max, true},                                // 2: the largest it holds
      {0x80000000, kI686Max, false},                               // 3: basic_string::_M_create
      {4 * kGiB + 1024, kI686Max, false},                          // 4: not its low 32 bits, 1 KB
      {4 * kGiB, kI686Max, false},                                 // 5: nor 0
      {-1, kI686Max, false},                                       // 6
      {4 * kGiB + 1024, kOwnMax, k64Bit},                          // 7: this build's own strings
      {std::numeric_limits<std::int64_t>::min(), kOwnMax, false},  // 8
  };
  for (std::size_t row = 0; row < std::size(cases); ++row)
    EXPECT_EQ(FitsInString(cases[row].size, cases[row].maxSize), cases[row].fits) << "row " << row;
  // A 64-bit build's strings hold any size a file can have.
  if constexpr (k64Bit) {
    EXPECT_TRUE(FitsInString(std::numeric_limits<std::int64_t>::max(), SIZE_MAX >> 1));
  }
}

// What a fake file holds and how its size and reads fail.
struct FileFacts {
  bool sizeKnown = true;
  std::optional<std::int64_t> size = std::nullopt;  // none: the size of `bytes`
  std::string bytes;
  std::uint32_t piece = 0xFFFFFFFF;  // the most one read gives
  int failingRead = 0;               // the read that fails, counted from 1; 0: none
};

class FakeFile : public FileSource {
 public:
  explicit FakeFile(FileFacts facts) : facts_(std::move(facts)) {}

  bool Size(std::int64_t& bytes) override {
    bytes = facts_.size.value_or(static_cast<std::int64_t>(facts_.bytes.size()));
    return facts_.sizeKnown;
  }
  bool Read(char* buffer, std::uint32_t size, std::uint32_t& done) override {
    done = 0;
    if (++reads_ == facts_.failingRead) return false;
    const std::size_t left = facts_.bytes.size() - position_;
    done = static_cast<std::uint32_t>(std::min<std::size_t>({size, facts_.piece, left}));
    facts_.bytes.copy(buffer, done, position_);
    position_ += done;
    return true;
  }

 private:
  FileFacts facts_;
  int reads_ = 0;
  std::size_t position_ = 0;
};

std::string Shown(const std::optional<std::string>& text) {
  return text ? "\"" + *text + "\"" : "nothing";
}

TEST(ReadWhole, GivesTheWholeFileOrNothing) {
  const std::string schedule = "[OPTION]\r\nDefEnabled=1\r\n";
  struct Case {
    const char* name;
    FileFacts facts;
    bool whole;  // false: nothing
  } cases[] = {
      {"in one read", {.bytes = schedule}, true},
      {"in reads of 3 bytes", {.bytes = schedule, .piece = 3}, true},
      {"empty", {.bytes = ""}, true},
      {"size unknown", {.sizeKnown = false, .bytes = schedule}, false},
      {"negative size", {.size = -2, .bytes = schedule}, false},
      {"first read fails", {.bytes = schedule, .failingRead = 1}, false},
      {"second read fails", {.bytes = schedule, .piece = 4, .failingRead = 2}, false},
      {"file ends before its size", {.size = 40, .bytes = schedule}, false},
  };
  for (const Case& c : cases) {
    FakeFile file(c.facts);
    EXPECT_EQ(Shown(ReadWhole(file)), c.whole ? Shown(c.facts.bytes) : "nothing") << c.name;
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define SAVERPLAN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SAVERPLAN_ASAN 1
#endif
#endif

TEST(ReadWhole, SizeWithoutMemoryForItGivesNothing) {
#ifdef SAVERPLAN_ASAN
  GTEST_SKIP() << "AddressSanitizer ends the process on an allocation this large";
#endif
  // The size fits max_size(), but no memory holds it.
  FakeFile file({.size = static_cast<std::int64_t>(std::string().max_size()), .bytes = "x"});
  EXPECT_EQ(Shown(ReadWhole(file)), "nothing");
}

}  // namespace
}  // namespace platform
