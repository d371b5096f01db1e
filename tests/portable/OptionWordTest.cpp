// The option words both programs take: '/', '-' or "--" before the name, in any letter case.
#include "platform/OptionWord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {
namespace {

TEST(OptionWord, TheNameWithoutItsSignInLowerCase) {
  struct Row {
    std::string_view word;
    std::optional<std::string> name;
  };
  const Row rows[] = {
      {"/lang", "lang"},
      {"-LANG", "lang"},
      {"--Lang", "lang"},
      {"/Bench-Close", "bench-close"},
      {"--install-task", "install-task"},
      {"/?", "?"},
      // A sign alone names no option any program knows.
      {"/", ""},
      {"-", ""},
      {"--", ""},
      // Only "--" is a sign of two: what follows the sign is the name, as it stands.
      {"---lang", "-lang"},
      {"/-lang", "-lang"},
      {"//lang", "/lang"},
      {"-/lang", "/lang"},
      // Only ASCII letters are folded: a name with other bytes never reads as an ASCII one.
      {"/LANG\xC9", "lang\xC9"},
      {"-\x83\x4C", "\x83\x6C"},
      // Words that are no option: the schedule, a value, a share.
      {"", std::nullopt},
      {"ja", std::nullopt},
      {"Schedule.txt", std::nullopt},
      {"D:\\Tools\\Schedule.txt", std::nullopt},
      {"\\\\server\\share\\Schedule.txt", std::nullopt},
      {" /lang", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(OptionName(row.word), row.name) << row.word;
}

// Every sign with every mix of letter cases of the programs' option names reads as the name.
TEST(OptionWord, EverySignAndEveryLetterCaseNameOneOption) {
  for (const std::string name : {"lang", "json", "bench-close", "quiet", "all-users"}) {
    std::size_t letters = 0;
    for (const char c : name) letters += c >= 'a' && c <= 'z';
    for (unsigned mask = 0; mask < (1u << letters); ++mask) {
      std::string cased = name;
      unsigned bit = 0;
      for (char& c : cased)
        if (c >= 'a' && c <= 'z' && (mask >> bit++ & 1u)) c = static_cast<char>(c - 'a' + 'A');
      for (const std::string sign : {"/", "-", "--"})
        EXPECT_EQ(OptionName(sign + cased), name) << sign + cased;
    }
  }
}

}  // namespace
}  // namespace platform
