// SaverPlanCheck's portable part on a fake system: each kind of problem names its line, the day's
// decision and the whole year agree with what SaverPlan's job writes, the JSON keeps the names
// scripts rely on, and a check writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Cp932.h"
#include "FakeSystem.h"
#include "YearFixture.h"
#include "analysis/Check.h"
#include "app/Calendar.h"
#include "app/Unit1.h"
#include "check/Fixes.h"
#include "check/Report.h"
#include "words/Check.h"
#include "words/Findings.h"
#include "words/Words.h"

namespace analysis {
namespace {

using testing_support::FakeSystem;
using testing_support::SaverWrites;
using words::Lang;

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

CheckRequest Request(std::string file, platform::LocalDate date, bool year = false,
                     std::vector<Policy> policies = {}, TaskStatus task = {}) {
  CheckRequest request;
  request.scheduleFile = std::move(file);
  request.date = date;
  request.year = year;
  request.policies = std::move(policies);
  request.task = std::move(task);
  return request;
}

// A fake system with the usual savers on disk and `text` as the schedule.
struct Fixture {
  explicit Fixture(const std::string& text) {
    system.files[kSchedule] = text;
    system.files["D:\\Tools\\SaverPlan.exe"] = "";
    system.files["D:\\Savers\\Plain.scr"] = "";
    system.files["D:\\Savers\\Snow.scr"] = "";
    system.files["D:\\Savers\\New Year.scr"] = "";
    system.files["D:\\Savers\\Aquariums.scr"] = "";
    system.shortNames["D:\\Savers\\Aquariums.scr"] = "D:\\Savers\\AQUARI~1.SCR";
    system.files["D:\\Savers\\*.scr"] = "";  // patterns whose first match is a file
    system.files["D:\\Savers\\Sn?w.scr"] = "";
    system.failing["D:\\Savers\\Folder.scr"] = platform::FileTestResult::Folder;
    system.failing["D:\\Savers\\Old.scr"] = platform::FileTestResult::NoDosDate;
  }
  Report Check(platform::LocalDate date = {7, 4}, bool year = false) {
    return CheckSchedule(system, Request(kSchedule, date, year));
  }
  FakeSystem system;
};

constexpr char kGood[] =
    "; screen savers by the calendar\r\n"
    "[OPTION]\r\n"
    "DefEnabled=1\r\n"
    "DefScr=D:\\Savers\\Plain.scr,600,1,0\r\n"
    "[Schedule]\r\n"
    "0101=\"D:\\Savers\\New Year.scr\",300,1,1\r\n"
    "1225 = D:\\Savers\\Snow.scr, 900, 1, 0\r\n";

// A finding's kind as scripts name it, and its message and fix as the checker words them.
std::string KindOf(const Finding& p) {
  return InfoOf(p.kind).name;
}
std::string MessageOf(const Finding& p, Lang lang = Lang::En) {
  return words::FindingMessage(lang, p);
}
std::string FixOf(const Finding& p, Lang lang = Lang::En) {
  return check::ConsoleFix(lang, p);
}

// kind@line for each problem, followed by the line numbers its message names: "(7)" for "again on
// line 7".
std::string Kinds(const Report& report) {
  std::string kinds;
  for (const Finding& p : report.problems) {
    kinds += (kinds.empty() ? "" : " ") + KindOf(p) + "@" + std::to_string(p.line);
    const std::string message = MessageOf(p);
    for (std::size_t at = 0; (at = message.find("line ", at)) != std::string::npos;) {
      at += 5;
      const std::size_t end = message.find_first_not_of("0123456789", at);
      if (end != at) kinds += "(" + message.substr(at, end - at) + ")";
    }
  }
  return kinds;
}

}  // namespace

void PrintTo(const Writes& w, std::ostream* out) {
  *out << "{" << w[Setting::File].text << ", secure " << w[Setting::Secure].text << ", timeout "
       << w.Timeout() << ", active " << int{w.Active()} << "}";
}

namespace {

TEST(CheckProblems, EachKindNamesItsLine) {
  const std::string option = "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n";
  struct Case {
    std::string schedule;
    std::string problems;  // kind@line, in line order
  } cases[] = {
      {kGood, ""},
      // The mark is told once, with the lines it hides.
      {"\xEF\xBB\xBF[OPTION]\nDefEnabled=1\n", "byte-order-mark@1(1)(2)"},
      {std::string("[\0O\0P\0", 7), "utf16@0"},
      {std::string("\xFF\xFE[\0", 4), "utf16@0"},
      {std::string("\xFE\xFF\0[", 4), "utf16@0"},
      // FF FE with no zero byte behind it is an odd first line: the text reads on.
      {"\xFF\xFE; note\r\n" + option, "before-first-header@1"},
      {"\xFF\xFE[OPTION]\nDefEnabled=1\n", "before-first-header@1 before-first-header@2"},
      // A zero byte further on cuts the text there; that is no UTF-16 file.
      {std::string("\xFF\xFE;ab\0", 6), "before-first-header@1 zero-byte@1(1)"},
      // Two bytes before the zero byte are a character of no UTF-16 file: 8-bit text.
      {std::string("ab\0[OPTION]", 11), "before-first-header@1 zero-byte@1(1)"},
      {"DefEnabled=1\n" + option, "before-first-header@1"},
      // The header is no header, so the key below it belongs to [OPTION]: told once, as the
      // header's problem with the line it hides.
      {option + "[Schedule] ; dates\n0704=D:\\Savers\\Snow.scr,1,1,1\n", "not-a-header@4(5)"},
      {"[Schedule]\n0704=D:\\Savers\\Snow.scr,1,1,1\n" + option + "[schedule]\n",
       "duplicate-section@1(6)"},
      {"[Schedule]\n[OPTION]\n[schedule]\n0704=D:\\Savers\\Snow.scr,1,1,1\n[SCHEDULE]\n",
       "duplicate-section@1(5) duplicate-section@3(5)"},
      {option + "DefScr=D:\\Savers\\Snow.scr,1,1,1\n", "duplicate-key@3(4)"},
      {option + "defscr=D:\\Savers\\Snow.scr,1,1,1\nDEFSCR=D:\\Savers\\Snow.scr,1,1,1\n",
       "duplicate-key@3(4) duplicate-key@4(5)"},
      {option + "[Schedule]\n704=D:\\Savers\\Snow.scr,1,1,1\n", "not-a-date-key@5"},
      {option + "[Schedule]\n07-04=D:\\Savers\\Snow.scr,1,1,1\n", "not-a-date-key@5"},
      {option + "[Schedule]\n0230=D:\\Savers\\Snow.scr,1,1,1\n", "no-such-day@5"},
      {option + "[Schedule]\n1301=D:\\Savers\\Snow.scr,1,1,1\n", "no-such-day@5"},
      {option + "[Schedule]\n0431=D:\\Savers\\Snow.scr,1,1,1\n", "no-such-day@5"},
      {option + "[Schedule]\n0229=D:\\Savers\\Snow.scr,1,1,1\n", ""},
      {option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,1,1\n", "too-few-items@5"},
      {option + "[Schedule]\n0704=\n", "empty-value@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\New Year.scr,1,1,1\n", "too-many-items@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Gone.scr,1,1,1\n", "file-not-found@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Folder.scr,1,1,1\n", "file-is-folder@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Old.scr,1,1,1\n", "file-too-old@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\*.scr,1,1,1\n", "wildcard-file@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Sn?w.scr,1,1,1\n", "wildcard-file@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,ten,1,1\n", "not-a-number@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,1,on,1\n", "not-a-number@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,1,256,1\n", "low-8-bits@5"},
      {option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,1,1,-1\n", "low-8-bits@5"},
      {"[OPTION]\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n", "defenabled-missing@0(2)"},
      {"[OPTION]\nDefEnabled=yes\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n",
       "defenabled-not-a-number@2"},
      {"[OPTION]\nDefEnabled=1 ;on\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n",
       "semicolon-in-value@2"},
      {option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,1,1,1 ; snow\n", "semicolon-in-value@5"},
      {option + "DefScreen=D:\\Savers\\Snow.scr,1,1,1\n", "unknown-option-key@4"},
      {option + "[Shedule]\n0704=D:\\Savers\\Snow.scr,1,1,1\n", "unknown-section@4"},
      {option + "[Schedule]\n0704 D:\\Savers\\Snow.scr,1,1,1\n", "no-equals@5"},
      {option + std::string("[Schedule]\n\0"
                            "0704=D:\\Savers\\Snow.scr,1,1,1\n",
                            41),
       "zero-byte@5(5)"},
  };
  for (const Case& c : cases) {
    Fixture fixture(c.schedule);
    EXPECT_EQ(Kinds(fixture.Check()), c.problems) << c.schedule;
  }
}

// Each mistake once, with its real cause and a fix that works when followed to the letter: the
// kinds with their lines, and the fix (or a part of the message) of the first finding.
TEST(CheckProblems, EachMistakeOnceWithAFixThatWorks) {
  const std::string option = "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n";
  const std::string day = option + "[Schedule]\n";
  struct Case {
    std::string schedule;
    std::string problems;  // kind@line(lines its message names)
    std::string warnings;
    std::string says;    // in the first finding's fix, or else its message
    bool whole = false;  // `says` is the first finding's whole fix
  } cases[] = {
      // 1: on/off and secure: their meaning and values, the word's number where it is plain.
      {day + "0704=D:\\Savers\\Snow.scr,900,on,yes\n", "not-a-number@5 not-a-number@5", "",
       "Write 1 in place of \"on\": the on/off item is 1 to turn the screen saver on, or 0 to "
       "turn it off."},
      // The words in any letter case.
      {day + "0704=D:\\Savers\\Snow.scr,900,On,0\n", "not-a-number@5", "",
       "Write 1 in place of \"On\": the on/off item"},
      {day + "0704=D:\\Savers\\Snow.scr,900,1,YES\n", "not-a-number@5", "",
       "Write 1 in place of \"YES\": the secure item"},
      {day + "0704=D:\\Savers\\Snow.scr,900,1,maybe\n", "not-a-number@5", "",
       "Write 1 to ask for the password when the screen saver ends, or 0 not to ask."},
      // 2: curly quotes in code page 1252, and as UTF-8 bytes: one problem, straight quotes.
      {day + "0704=\x93"
             "D:\\Savers\\New Year.scr\x94,300,1,1\n",
       "curly-quotes@5", "",
       "Type straight quotes (\") in place of the curly ones: 0704=\"D:\\Savers\\New "
       "Year.scr\",300,1,1"},
      {day + "0704=\xE2\x80\x9C"
             "D:\\Savers\\New Year.scr\xE2\x80\x9D,300,1,1\n",
       "curly-quotes@5", "", "0704=\"D:\\Savers\\New Year.scr\",300,1,1"},
      // 3: date keys that name no day: the key meant, echoed as written.
      {day + "12/16=D:\\Savers\\Snow.scr,600,1,0\n", "not-a-date-key@5", "",
       "Write 1216 in place of 12/16."},
      {day + "12-16=D:\\Savers\\Snow.scr,600,1,0\n", "not-a-date-key@5", "",
       "Write 1216 in place of 12-16."},
      {day + "216=D:\\Savers\\Snow.scr,600,1,0\n", "not-a-date-key@5", "",
       "Write 0216 in place of 216."},
      {day + "12/5=D:\\Savers\\Snow.scr,600,1,0\n", "not-a-date-key@5", "",
       "Write 1205 in place of 12/5."},
      {day + "1/16=D:\\Savers\\Snow.scr,600,1,0\n", "not-a-date-key@5", "",
       "Write 0116 in place of 1/16."},
      {day + "1612=D:\\Savers\\Snow.scr,600,1,0\n", "no-such-day@5", "",
       "Write 1216 in place of 1612: month first, then day."},
      {day + "dec16=D:\\Savers\\Snow.scr,600,1,0\n", "not-a-date-key@5", "",
       "\"dec16\" is no date key"},
      // 4: a time-out with a unit: seconds, converted; "5 minutes" is cut in two.
      {day + "0704=D:\\Savers\\Snow.scr,10m,1,0\n", "not-a-number@5", "",
       "Write the time-out as a number of seconds, without a unit: 600."},
      {day + "0704=D:\\Savers\\Snow.scr,10min,1,0\n", "not-a-number@5", "", "without a unit: 600."},
      {day + "0704=D:\\Savers\\Snow.scr,5 minutes,1,0\n", "not-a-number@5", "",
       "Write the time-out as a number of seconds, without a unit: 300."},
      // Six digits at most before a unit: a longer number is no time-out with a unit.
      {day + "0704=D:\\Savers\\Snow.scr,999999m,1,0\n", "not-a-number@5", "",
       "without a unit: 59999940."},
      {day + "0704=D:\\Savers\\Snow.scr,1000000m,1,0\n", "not-a-number@5", "",
       "such as 600 for 10 minutes."},
      {day + "0704=D:\\Savers\\Snow.scr,ten,1,0\n", "not-a-number@5", "",
       "Write the time-out as a number of seconds, such as 600 for 10 minutes."},
      // 5: a byte-order mark once, with the lines it hides.
      {"\xEF\xBB\xBF" + option + "[Schedule]\n0704=D:\\Savers\\Snow.scr,600,1,0\n",
       "byte-order-mark@1(1)", "",
       "so the header [OPTION] there opens no section and the 2 "
       "lines under it (lines 2 to 3) are never read."},
      // 6: a header with a comment behind it once, with the lines it hides, and its fix.
      {option + "[Schedule] ; my days\n0704=D:\\Savers\\Snow.scr,600,1,0\n; note\n"
                "1225=D:\\Savers\\Snow.scr,600,1,0\n",
       "not-a-header@4", "", "Write the header alone on its line: [Schedule]"},
      // It hides lines only up to the next header: those after it get their own problems.
      {option + "[Schedule] ; my days\n0704=D:\\Savers\\Snow.scr,600,1,0\n[Schedule]\n"
                "12/16=D:\\Savers\\Snow.scr,600,1,0\n",
       "not-a-header@4(5) not-a-date-key@7", "", "Write the header alone on its line: [Schedule]"},
      // Lines read where they stand (in the [Schedule] before it) are not hidden.
      {day + "[Holidays] ; later\n0505=D:\\Savers\\Gone.scr,600,1,0\n",
       "not-a-header@5 file-not-found@6", "", ""},
      // 7: a comment behind a dated value, and behind DefEnabled: one problem each.
      {day + "0704=D:\\Savers\\Snow.scr,900,1,0 ; summer\n", "semicolon-in-value@5", "",
       "Put the comment on a line of its own, and leave this line as: "
       "0704=D:\\Savers\\Snow.scr,900,1,0",
       true},
      {"[OPTION]\nDefEnabled=1 ;on\n", "semicolon-in-value@2", "",
       "Put the comment on a line of its own, and leave this line as: DefEnabled=1", true},
      // 8: UTF-8 without a byte-order mark, told once with its lines; curly quotes alone are
      // their own problem.
      {day + "; Caf\xC3\xA9\n0704=D:\\Savers\\Caf\xC3\xA9.scr,600,1,0\n",
       "utf8@5(5) file-not-found@6", "", "beyond ASCII on 2 lines (the first is line 5)"},
      {day + "; \xE2\x80\x9Cnote\xE2\x80\x9D\n", "", "", ""},
      {day + "; Caf\xE9\n", "", "", ""},  // ANSI text of code page 1252 is no UTF-8
      // 9: a file named without its folder, found or not: one problem, the full path.
      {day + "0704=Snow.scr,600,1,0\n", "relative-path@5", "",
       "Write the file's full path, such as C:\\Windows\\System32\\Snow.scr."},
      {"[OPTION]\nDefEnabled=1\nDefScr=Plain.scr,600,1,0\n", "relative-path@3", "", ""},
      // 10: values SaverPlan accepts that are surely not meant: warnings, not problems.
      {day + "0704=D:\\Savers\\Snow.scr,10,1,0\n", "", "unlikely-value@5",
       "Write 600 for 10 minutes, or keep 10 if seconds are meant."},
      {day + "0704=D:\\Savers\\Snow.scr,0,1,0\n", "", "unlikely-value@5", "0 or below"},
      {day + "0704=D:\\Savers\\Snow.scr,-5,1,0\n", "", "unlikely-value@5", "0 or below"},
      {day + "0704=D:\\Savers\\Snow.scr,60,1,0\n", "", "", ""},
      {day + "0704=D:\\Savers\\Snow.scr,600,1,2\n", "", "unlikely-value@5",
       "Write 1 to ask for the password when the screen saver ends, or 0 not to ask."},
      {day + "0704=D:\\Savers\\Snow.scr,600,1,-1\n", "low-8-bits@5", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schedule);
    Fixture fixture(c.schedule);
    const Report report = fixture.Check();
    EXPECT_EQ(Kinds(report), c.problems);
    Report warnings;
    warnings.problems = report.warnings;
    EXPECT_EQ(Kinds(warnings), c.warnings);
    EXPECT_EQ(check::ExitCodeOf(report), c.problems.empty() ? 0 : 1) << "warnings do not count";
    const std::vector<Finding>& found = report.problems.empty() ? report.warnings : report.problems;
    if (c.says.empty()) continue;
    ASSERT_FALSE(found.empty());
    if (c.whole) {
      EXPECT_EQ(FixOf(found[0]), c.says);
      continue;
    }
    EXPECT_TRUE(FixOf(found[0]).find(c.says) != std::string::npos ||
                MessageOf(found[0]).find(c.says) != std::string::npos)
        << MessageOf(found[0]) << "\n"
        << FixOf(found[0]);
  }
}

// A file is named with its whole path when a drive letter and a separator of either kind, or two
// of them (a share), begin it; every other form, found or not, is told as named without its folder.
TEST(CheckProblems, AWholePathIsADriveAndEitherSeparatorOrAShare) {
  const std::string day =
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n";
  const struct Case {
    const char* file;
    bool whole;
  } cases[] = {
      {"D:\\Savers\\Snow.scr", true},
      {"D:/Savers/Snow.scr", true},
      {"d:/Snow.scr", true},
      {"Z:\\Snow.scr", true},
      {"D:\\Savers/Snow.scr", true},
      {"\\\\server\\share\\Snow.scr", true},
      {"//server/share/Snow.scr", true},
      {"Snow.scr", false},
      {"Savers\\Snow.scr", false},
      {"Savers/Snow.scr", false},
      {"D:Snow.scr", false},
      {"\\Savers\\Snow.scr", false},
      {"/Savers/Snow.scr", false},
      {".\\Snow.scr", false},
      {"1:\\Snow.scr", false},
      {"\\/server\\Snow.scr", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Fixture fixture(day + "0704=" + c.file + ",600,1,0\n");
    fixture.system.files[c.file] = "";  // found: only the form of its name is told
    EXPECT_EQ(Kinds(fixture.Check()), c.whole ? "" : "relative-path@5");
  }
}

// In a double-byte code page, text that reads as text of it is not taken for UTF-8, and UTF-8
// whose bytes stand alone there is.
TEST(CheckProblems, Utf8InADoubleByteCodePageOnlyWhereNoPlausibleText) {
  const std::string day =
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n";
  struct Case {
    std::string line;
    std::string problems;
  } cases[] = {
      {"; \xE6\x97\xA5\xE6\x9C\xAC\n", "utf8@5(5)"},  // "Nihon" in UTF-8: A5 and AC stand alone
      {"; \x93\xFA\x96\x7B\n", ""},                   // "Nihon" in code page 932
      {"; \xCE\xA9\n", "utf8@5(5)"},  // "Omega" in UTF-8: CE is no lead byte, so no 932 text
  };
  for (const Case& c : cases) {
    Fixture fixture(day + c.line);
    fixture.system.rules.leadBytes = platform::CodePage932LeadBytes();
    EXPECT_EQ(Kinds(fixture.Check()), c.problems) << c.line;
  }
}

// The kinds of the problems on `line`, in order, and whether any problem or warning stands on
// another line (the `utf8` problem of a file saved as UTF-8 apart).
std::vector<std::string> KindsOnLine(const Report& report, std::size_t line, bool& elsewhere) {
  std::vector<std::string> kinds;
  elsewhere = false;
  for (const std::vector<Finding>* list : {&report.problems, &report.warnings})
    for (const Finding& p : *list) {
      if (p.line == line)
        kinds.push_back(KindOf(p));
      else if (p.kind != ProblemKind::Utf8)
        elsewhere = true;
    }
  return kinds;
}

// What the Japanese input method makes of a line, in code page 932 and saved as UTF-8 (read
// under code page 1252 and under 932): one problem on the line (beside `utf8` for the UTF-8 file),
// its fix asserted whole; where the fix gives the line as it should read, that line, put in its
// place, reads with no problem and no warning.
TEST(CheckProblems, JapaneseInputOneProblemEachWithAFixThatWorks) {
  const std::string option = "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n";
  const std::string day = option + "[Schedule]\n";
  const std::string halfWidth = "Type the line with half-width characters: ";
  const std::string straight = "Type straight quotes (\") in place of the curly ones: ";
  const std::string seconds = "Write the time-out as a number of seconds, without a unit: ";
  const std::string onOff =
      "\": the on/off item is 1 to turn the screen saver on, or 0 to turn "
      "it off.";
  const std::string secure =
      "\": the secure item is 1 to ask for the password when the screen "
      "saver ends, or 0 not to ask.";
  struct Case {
    std::string schedule;  // UTF-8
    std::size_t line;      // the line told
    std::string kind;
    std::string fix;    // whole
    bool fixIsTheLine;  // the fix ends with the line as it should read, after its first ": "
    // Saved as UTF-8 and read under code page 932, where a character's last byte that is a lead
    // byte takes the comma behind it as its trail: the kinds SaverPlan's own reading gives there
    // (`utf8`, the cause, first), when they differ.
    std::vector<std::string> utf8Under932 = {};
  } cases[] = {
      // 0-8: full-width characters where the format needs half-width ones.
      {day + "０７０４=D:\\Savers\\Snow.scr,600,1,0\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,600,1,0", true},
      {day + "0704=D:\\Savers\\Snow.scr，600，1，0\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,600,1,0", true},
      {day + "0704＝D:\\Savers\\Snow.scr,600,1,0\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,600,1,0", true},
      {day + "0704=＂D:\\Savers\\New Year.scr＂,300,1,1\n", 5, "full-width",
       halfWidth + "0704=\"D:\\Savers\\New Year.scr\",300,1,1", true},
      {day + "；0704=D:\\Savers\\Gone.scr,600,1,0\n", 5, "full-width",
       halfWidth + ";0704=D:\\Savers\\Gone.scr,600,1,0", true},
      {option + "［Schedule］\n0704=D:\\Savers\\Snow.scr,600,1,0\n", 4, "full-width",
       halfWidth + "[Schedule]", true},
      {day + "0704=D:\\Savers\\Snow.scr,600,1,0　\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,600,1,0", true},
      {day + "　0704=D:\\Savers\\Snow.scr,600,　1,0\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,600, 1,0", true},
      {day + "0704=D:\\Savers\\Snow.scr,６００,1,０\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,600,1,0", true},
      {day + "0704=D:\\Savers\\Snow.scr,１９９,1,0\n", 5, "full-width",
       halfWidth + "0704=D:\\Savers\\Snow.scr,199,1,0", true},
      // 9-10: both at once: the full-width line straightens its curly quotes too.
      {day + "0704=“D:\\Savers\\New Year.scr”，300，1，1\n", 5, "full-width",
       halfWidth + "0704=\"D:\\Savers\\New Year.scr\",300,1,1", true},
      // Curly quotes alone, as the input method types a quote (81 67, 81 68 in code page 932).
      {day + "0704=“D:\\Savers\\New Year.scr”,300,1,1\n", 5, "curly-quotes",
       straight + "0704=\"D:\\Savers\\New Year.scr\",300,1,1", true},
      // 11-13: a time-out with a Japanese unit, in one item or two.
      {day + "0704=D:\\Savers\\Snow.scr,10分,1,0\n",
       5,
       "not-a-number",
       seconds + "600.",
       false,
       {"utf8", "too-few-items"}},
      {day + "0704=D:\\Savers\\Snow.scr,30秒,1,0\n",
       5,
       "not-a-number",
       seconds + "30.",
       false,
       {"utf8", "too-few-items"}},
      {day + "0704=D:\\Savers\\Snow.scr,10 分,1,0\n",
       5,
       "not-a-number",
       seconds + "600.",
       false,
       {"utf8", "not-a-number", "unlikely-value"}},
      {day + "0704=D:\\Savers\\Snow.scr,1時間,1,0\n", 5, "not-a-number", seconds + "3600.", false},
      {day + "0704=D:\\Savers\\Snow.scr,30秒間,1,0\n", 5, "not-a-number", seconds + "30.", false},
      // An ideographic space before the unit: the fix in seconds mends the whole item. Read
      // under 932, the UTF-8 file's 分 takes the comma behind it as its trail byte.
      {day + "0704=D:\\Savers\\Snow.scr,10　分,1,0\n",
       5,
       "not-a-number",
       seconds + "600.",
       false,
       {"utf8", "full-width"}},
      // 14-19: on/off and secure in Windows' Japanese words.
      {day + "0704=D:\\Savers\\Snow.scr,600,オン,0\n", 5, "not-a-number",
       "Write 1 in place of \"オン" + onOff, false},
      {day + "0704=D:\\Savers\\Snow.scr,600,オフ,0\n",
       5,
       "not-a-number",
       "Write 0 in place of \"オフ" + onOff,
       false,
       {"utf8", "too-few-items"}},
      {day + "0704=D:\\Savers\\Snow.scr,600,有効,0\n", 5, "not-a-number",
       "Write 1 in place of \"有効" + onOff, false},
      {day + "0704=D:\\Savers\\Snow.scr,600,1,はい\n", 5, "not-a-number",
       "Write 1 in place of \"はい" + secure, false},
      {day + "0704=D:\\Savers\\Snow.scr,600,1,いいえ\n", 5, "not-a-number",
       "Write 0 in place of \"いいえ" + secure, false},
      {day + "0704=D:\\Savers\\Snow.scr,600,1,無効\n", 5, "not-a-number",
       "Write 0 in place of \"無効" + secure, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    bool curlyOnly = true;  // no character beyond ASCII but curly quotes: no `utf8` problem
    for (std::size_t k = 0; k < c.schedule.size(); ++k) {
      if (static_cast<unsigned char>(c.schedule[k]) < 0x80) continue;
      curlyOnly =
          curlyOnly && (c.schedule.compare(k, 3, "“") == 0 || c.schedule.compare(k, 3, "”") == 0);
      k += 2;
    }
    const struct Encoding {
      const char* name;
      std::string bytes;
      platform::TextRules rules;
      std::vector<std::string> kinds;
    } encodings[] = {
        {"code page 932",
         testing_support::Utf8ToCp932(c.schedule),
         testing_support::Cp932Rules(),
         {c.kind}},
        {"UTF-8 under 1252",
         c.schedule,
         {},
         curlyOnly ? std::vector{c.kind} : std::vector<std::string>{"utf8", c.kind}},
        {"UTF-8 under 932", c.schedule, testing_support::Cp932Rules(),
         !c.utf8Under932.empty() ? c.utf8Under932
         : curlyOnly             ? std::vector{c.kind}
                                 : std::vector<std::string>{"utf8", c.kind}},
    };
    for (const Encoding& e : encodings) {
      SCOPED_TRACE("row " + std::to_string(i) + ", " + e.name + ": " + c.schedule);
      Fixture fixture(e.bytes);
      fixture.system.rules = e.rules;
      const Report report = fixture.Check();
      bool elsewhere = false;
      EXPECT_EQ(KindsOnLine(report, c.line, elsewhere), e.kinds);
      EXPECT_FALSE(elsewhere);
      if (e.kinds.back() != c.kind) continue;
      for (const Finding& p : report.problems) {
        if (KindOf(p) == c.kind) {
          EXPECT_EQ(FixOf(p), c.fix);
        }
      }
      if (!c.fixIsTheLine) continue;
      // Followed to the letter: the line as the fix gives it, in the file's own encoding.
      std::string followed;
      std::size_t number = 0;
      for (std::size_t at = 0, end; at < c.schedule.size(); at = end + 1) {
        end = c.schedule.find('\n', at);
        followed += ++number == c.line ? c.fix.substr(c.fix.find(": ") + 2)
                                       : c.schedule.substr(at, end - at);
        followed += '\n';
      }
      Fixture mended(e.rules.toUtf8 == testing_support::Cp932ToUtf8 && e.bytes != c.schedule
                         ? testing_support::Utf8ToCp932(followed)
                         : followed);
      mended.system.rules = e.rules;
      const Report after = mended.Check();
      EXPECT_EQ(Kinds(after), "") << followed;
      EXPECT_TRUE(after.warnings.empty()) << followed;
    }
  }
}

// What SaverPlan's job reads for 4 July in `schedule` (code page 932) on `system`: the entry
// test's items, or none when the day has no usable entry.
std::optional<std::string> ReadFor0704(FakeSystem& system, const std::string& schedule) {
  const platform::MemIniFile store(schedule, system.rules);
  app::ScreenSaverEntry entry;
  app::ItemList items;
  if (!app::EntryTest(system, store.ReadString("Schedule", "0704", ""), entry, items))
    return std::nullopt;
  return entry.FileName + "|" + std::to_string(entry.Timeout) + "|" + std::to_string(entry.Active) +
         "|" + std::to_string(entry.Secure);
}

// The Japanese input method's mistakes over their variants, each alone and mixed with the
// others, on lines that name their file plainly, quoted, or with full-width digits of its own:
// full-width digits in the key and in the numbers (any of them), a full-width '=', full-width
// commas or ideographic spaces between the items, and ideographic spaces before and after the key,
// after the '=' and at the line's end. Each line, in code page 932, gets one problem, `full-width`,
// whose line put in its place reads as the line meant, with nothing more to tell; and a time-out
// with a Japanese unit (分, 分間, 秒, 秒間, 時間, in one item or two, after a blank of either
// width) gets `not-a-number`, with the seconds meant.
TEST(CheckProblems, EveryVariantOfAJapaneseInputMistakeIsToldOnceAndItsFixReadsAsMeant) {
  const std::string day =
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n";
  const std::string halfWidth = "Type the line with half-width characters: ";
  const std::string space = "　";
  const auto wide = [](char digit) {
    return std::string("\xEF\xBC") + static_cast<char>(0x90 + (digit - '0'));
  };
  const auto digits = [&wide](const std::string& number, unsigned mask) {
    std::string out;
    for (std::size_t i = 0; i < number.size(); ++i)
      out += mask >> i & 1u ? wide(number[i]) : std::string(1, number[i]);
    return out;
  };
  const struct Meant {
    std::string file;  // as the line writes it
    std::string name;  // the file
    std::string timeout, active, secure;
  } meant[] = {
      {"D:\\Savers\\Snow.scr", "D:\\Savers\\Snow.scr", "600", "1", "0"},
      {"\"D:\\Savers\\New Year.scr\"", "D:\\Savers\\New Year.scr", "300", "1", "1"},
      {"D:\\Savers\\雪１.scr", "D:\\Savers\\雪１.scr", "900", "0", "1"},
  };
  std::size_t lines = 0;
  for (const Meant& m : meant) {
    const std::string meantLine =
        "0704=" + m.file + "," + m.timeout + "," + m.active + "," + m.secure;
    Fixture plain(testing_support::Utf8ToCp932(day + meantLine + "\n"));
    plain.system.rules = testing_support::Cp932Rules();
    plain.system.files[testing_support::Utf8ToCp932(m.name)] = "";
    ASSERT_EQ(Kinds(plain.Check()), "") << meantLine;
    const std::optional<std::string> read =
        ReadFor0704(plain.system, testing_support::Utf8ToCp932(day + meantLine + "\n"));
    ASSERT_TRUE(read) << meantLine;
    // The mistakes, each a choice among its variants, 0 being the line as meant: every variant
    // of each alone, then mixes of them all drawn with a fixed seed.
    constexpr unsigned kVariants[] = {4, 2, 4, 4, 5};  // key, '=', separators, numbers, spaces
    std::vector<std::array<unsigned, 5>> choices;
    for (std::size_t mistake = 0; mistake < 5; ++mistake)
      for (unsigned variant = 1; variant < kVariants[mistake]; ++variant) {
        std::array<unsigned, 5> alone{};
        alone[mistake] = variant;
        choices.push_back(alone);
      }
    std::uint32_t seed = 704;
    while (choices.size() < 14 + 30) {
      std::array<unsigned, 5> mixed{};
      for (std::size_t mistake = 0; mistake < 5; ++mistake) {
        seed = seed * 1664525u + 1013904223u;
        mixed[mistake] = (seed >> 8) % kVariants[mistake];
      }
      if (std::count(mixed.begin(), mixed.end(), 0u) <= 3) choices.push_back(mixed);
    }
    for (const std::array<unsigned, 5>& choice : choices) {
      const unsigned key = choice[0], equals = choice[1], separators = choice[2],
                     numbers = choice[3], spaces = choice[4];
      const unsigned keyMask[] = {0, 15, 1, 12};
      const auto separator = [&](int i) {
        return separators == 1 || (separators == 2 && i == 0) ? std::string("，")
               : separators == 3                              ? space
                                                              : std::string(",");
      };
      const auto number = [&](const std::string& n, unsigned which) {
        return numbers == 3 || numbers == which + 1 ? digits(n, 0xFF) : n;
      };
      std::string line = spaces == 1 || spaces == 4 ? space : "";
      line += digits("0704", keyMask[key]) + (spaces == 2 ? space : "");
      line += std::string(equals ? "＝" : "=") + (spaces == 3 ? space : "");
      line += m.file + separator(0) + number(m.timeout, 0) + separator(1) + number(m.active, 1) +
              separator(2) + number(m.secure, 2);
      line += spaces == 4 ? space : "";
      SCOPED_TRACE(line);
      ++lines;
      const std::string schedule = testing_support::Utf8ToCp932(day + line + "\n");
      Fixture fixture(schedule);
      fixture.system.rules = testing_support::Cp932Rules();
      fixture.system.files[testing_support::Utf8ToCp932(m.name)] = "";
      const Report report = fixture.Check();
      bool elsewhere = false;
      ASSERT_EQ(KindsOnLine(report, 5, elsewhere), std::vector<std::string>{"full-width"});
      EXPECT_FALSE(elsewhere);
      const std::string fix = FixOf(report.problems[0]);
      ASSERT_TRUE(fix.starts_with(halfWidth)) << fix;
      const std::string mended =
          testing_support::Utf8ToCp932(day + fix.substr(halfWidth.size()) + "\n");
      Fixture followed(mended);
      followed.system.rules = testing_support::Cp932Rules();
      followed.system.files[testing_support::Utf8ToCp932(m.name)] = "";
      const Report after = followed.Check();
      EXPECT_EQ(Kinds(after), "") << fix;
      EXPECT_TRUE(after.warnings.empty()) << fix;
      EXPECT_EQ(ReadFor0704(followed.system, mended), read) << fix;
    }
  }
  EXPECT_EQ(lines, 3u * (14 + 30));

  // A time-out with a unit: its seconds, whatever the unit's form and the blank before it.
  const struct Unit {
    const char* timeout;
    int seconds;
  } units[] = {
      {"10分", 600},     {"10分間", 600}, {"600秒", 600},    {"600秒間", 600},
      {"1時間", 3600},   {"10 分", 600},  {"10 分間", 600},  {"600 秒", 600},
      {"600 秒間", 600}, {"10　分", 600}, {"10　分間", 600}, {"600　秒間", 600},
      {"2　時間", 7200}, {"45秒", 45},    {"45秒間", 45},    {"5分間", 300},
  };
  for (const Unit& unit : units) {
    const std::string line = "0704=D:\\Savers\\Snow.scr," + std::string(unit.timeout) + ",1,0";
    SCOPED_TRACE(line);
    Fixture fixture(testing_support::Utf8ToCp932(day + line + "\n"));
    fixture.system.rules = testing_support::Cp932Rules();
    const Report report = fixture.Check();
    bool elsewhere = false;
    ASSERT_EQ(KindsOnLine(report, 5, elsewhere), std::vector<std::string>{"not-a-number"});
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(FixOf(report.problems[0]),
              "Write the time-out as a number of seconds, without a unit: " +
                  std::to_string(unit.seconds) + ".");
  }
}

// Which full-width characters a line holds, and their half-width forms, in both languages.
TEST(CheckProblems, FullWidthCharactersAreNamedWithTheirHalfWidthForms) {
  const std::string schedule = testing_support::Utf8ToCp932(
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n"
      "０７０４=D:\\Savers\\Snow.scr，600，1，0　\n");
  const struct Case {
    Lang lang;
    std::string message;
    std::string fix;
  } cases[] = {
      {Lang::En,
       "This line holds full-width characters, as the input method types them: '　' (a "
       "full-width space) '０' '７' '４' '，'. SaverPlan reads only their half-width forms (a "
       "blank '0' '7' "
       "'4' ',') here, so it does not read the line as meant.",
       "Type the line with half-width characters: 0704=D:\\Savers\\Snow.scr,600,1,0"},
      {Lang::Ja,
       "この行には、IME で入力した全角文字 '　' (全角スペース) '０' '７' '４' '，' "
       "が含まれています。"
       "SaverPlan がここで読み込むのは半角文字 (半角スペース '0' '7' '4' ',') だけなので、この行は"
       "意図したとおりに読み込まれません。",
       "半角文字で次のように入力してください: 0704=D:\\Savers\\Snow.scr,600,1,0"},
  };
  for (const Case& c : cases) {
    Fixture fixture(schedule);
    fixture.system.rules = testing_support::Cp932Rules();
    const Report report = fixture.Check();
    ASSERT_EQ(report.problems.size(), 1u) << Kinds(report);
    EXPECT_EQ(report.problems[0].kind, ProblemKind::FullWidth);
    EXPECT_EQ(MessageOf(report.problems[0], c.lang), c.message);
    EXPECT_EQ(FixOf(report.problems[0], c.lang), c.fix);
  }
}

// A file may be named with full-width characters: a line that reads well with them is no problem.
TEST(CheckProblems, FullWidthCharactersInAFileNameThatReadsWellAreNoProblem) {
  const std::string day =
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n";
  // Nor are characters whose bytes are those of curly quotes in code page 1252: 93 begins 日,
  // and ends ン; 94 ends ヴ.
  for (const std::string file : {"D:\\Savers\\雪１，２.scr", "\"D:\\Savers\\雪　０.scr\"",
                                 "D:\\Savers\\日本.scr", "D:\\Savers\\ヴァイオリン.scr"}) {
    const std::string schedule = testing_support::Utf8ToCp932(day + "0704=" + file + ",600,1,0\n");
    Fixture fixture(schedule);
    fixture.system.rules = testing_support::Cp932Rules();
    std::string name = testing_support::Utf8ToCp932(file);
    if (name.front() == '"') name = name.substr(1, name.size() - 2);
    fixture.system.files[name] = "";
    EXPECT_EQ(Kinds(fixture.Check()), "") << file;
  }
}

// A finding names the day its line sets by its date key: the day whose entry the reader finds on
// it, or the day an earlier copy of a key names (never read, with blanks around the key); no day
// for the default entry, a key that names none, a line of no key, or a problem of no line.
TEST(CheckProblems, AFindingNamesTheDayItsLineSets) {
  Fixture fixture(
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Gone.scr,600,1,0\n[Schedule]\n"
      " \t0704 =D:\\Savers\\Snow.scr,1,1,1\n0704=D:\\Savers\\Gone.scr,1,1,1\n"
      "0230=D:\\Savers\\Snow.scr,60,1,0\n1225=D:\\Savers\\Snow.scr,60,1,0 ; snow\n"
      "0101 D:\\Savers\\Snow.scr\n");
  const Report report =
      CheckSchedule(fixture.system, Request(kSchedule, {7, 4}, false, {{Setting::Timeout, "60"}}));
  std::vector<std::string> keys;
  for (const Finding& p : report.problems)
    keys.push_back(KindOf(p) + "@" + std::to_string(p.line) + "=" + p.key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "policy@0=", "file-not-found@3=", "duplicate-key@5=0704", "file-not-found@6=0704",
                "no-such-day@7=", "semicolon-in-value@8=1225", "no-equals@9="}));
}

// Warnings stand apart: under their own heading in the text, in their own JSON array.
TEST(CheckProblems, WarningsAreListedApartFromProblems) {
  Fixture fixture("[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,30,1,0\n");
  const Report report = fixture.Check();
  EXPECT_TRUE(report.problems.empty());
  ASSERT_EQ(report.warnings.size(), 1u);
  const std::string text = check::ReportText(Lang::En, report);
  EXPECT_NE(text.find("No problems found.\n\n1 warning (a value SaverPlan accepts, but likely not "
                      "the one meant):\n  line 3: DefScr=D:\\Savers\\Plain.scr,30,1,0\n"),
            std::string::npos)
      << text;
  const std::string json = check::ReportJson(Lang::En, report);
  EXPECT_NE(json.find("\"problems\":[],\"warnings\":[{\"line\":3,\"kind\":\"unlikely-value\""),
            std::string::npos)
      << json;
  EXPECT_EQ(check::ExitCodeOf(report), 0);
}

// The report names the values as regedit shows them, with plain words beside them.
TEST(CheckProblems, TheWritesAreNamedAsRegeditShowsThem) {
  Fixture fixture(kGood);
  const std::string text = check::ReportText(Lang::En, fixture.Check({12, 25}));
  for (const char* line : {"    ScreenSaverIsSecure  0 (no password on resume)\n",
                           "    ScreenSaveTimeOut    900 (the time-out: 900 seconds, 15 min)\n",
                           "    ScreenSaveActive     1 (the screen saver is on)\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// The UTF-16 problem is of no line: no line number with nothing behind it.
TEST(CheckProblems, Utf16IsToldWithoutALine) {
  Fixture fixture(std::string("\xFF\xFE[\0", 4));
  const std::string text = check::ReportText(Lang::En, fixture.Check());
  EXPECT_NE(text.find("1 problem:\n  schedule:\n    The file is saved as UTF-16"),
            std::string::npos)
      << text;
}

// A file saved as UTF-8 is told once, quoting the first line that shows it: not a line of curly
// quotes alone, not a later line.
TEST(CheckProblems, TheUtf8ProblemQuotesTheFirstLineBeyondAscii) {
  const std::string day =
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n";
  const struct Case {
    std::string schedule;
    std::string quoted;
  } cases[] = {
      {day + "; Caf\xC3\xA9\n; na\xC3\xAFve\n", "; Caf\xC3\xA9"},
      {day + "; \xE2\x80\x9Cnote\xE2\x80\x9D\n; na\xC3\xAFve\n; Caf\xC3\xA9\n", "; na\xC3\xAFve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schedule);
    Fixture fixture(c.schedule);
    const Report report = fixture.Check();
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].kind, ProblemKind::Utf8);
    EXPECT_EQ(report.problems[0].text, platform::Latin1ToUtf8(c.quoted));
  }
}

TEST(CheckProblems, ProblemsQuoteTheLineAndTheFixShowsTheQuotedPath) {
  Fixture fixture("[Schedule]\n0704=D:\\Savers\\New Year.scr,300,1,1\n");
  const Report report = fixture.Check();
  ASSERT_FALSE(report.problems.empty());
  const Finding* tooMany = nullptr;
  for (const Finding& p : report.problems)
    if (p.kind == ProblemKind::TooManyItems) tooMany = &p;
  ASSERT_NE(tooMany, nullptr);
  EXPECT_EQ(tooMany->text, "0704=D:\\Savers\\New Year.scr,300,1,1");
  EXPECT_EQ(FixOf(*tooMany), "Quote the path: \"D:\\Savers\\New Year.scr\",300,1,1");
}

// What SaverPlan's job writes on a day, through the recording fake: the four values, or none.
std::optional<Writes> JobWrites(const std::string& schedule, platform::LocalDate date) {
  Fixture fixture(schedule);
  fixture.system.today = date;
  app::TForm1 form(fixture.system);
  form.FormActivate(&form);
  if (fixture.system.registry.empty()) return std::nullopt;
  Writes writes;
  writes[Setting::File].text = fixture.system.registry["SCRNSAVE.EXE"];
  writes[Setting::Secure].text = fixture.system.registry["ScreenSaverIsSecure"];
  for (const std::string& call : fixture.system.CallsStartingWith("SystemParametersInfoA")) {
    unsigned action = 0;
    unsigned long long value = 0;
    std::sscanf(call.c_str(), "SystemParametersInfoA %u %llu", &action, &value);
    if (action == 15)
      writes[Setting::Timeout].number =
          static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    if (action == 17) writes[Setting::Active].number = static_cast<std::uint8_t>(value);
  }
  return writes;
}

// Each schedule's year against the job's own recorded writes, day by day, and against the
// single day's check; a few days also against what a reader of the schedule expects.
TEST(CheckDecision, EveryDayOfTheYearAgreesWithWhatTheJobWrites) {
  const std::string option = "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n";
  const std::string dated = "[Schedule]\n0101=D:\\Savers\\Snow.scr,300,1,1\n";
  struct Day {
    const char* key;
    Choice entry;
  };
  struct Case {
    const char* name;
    std::string schedule;
    std::vector<Day> days;
    bool everySingleDay = false;  // check each day on its own too, not only `days`
  } cases[] = {
      {"DefEnabled missing",
       "[OPTION]\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n" + dated,
       {{"0101", Choice::Dated}, {"0704", Choice::None}}},
      {"DefEnabled 0",
       "[OPTION]\nDefEnabled=0\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n" + dated,
       {{"0101", Choice::Dated}, {"0704", Choice::None}}},
      {"DefEnabled a word",
       "[OPTION]\nDefEnabled=yes\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n" + dated,
       {{"0102", Choice::None}}},
      {"the default unusable",
       "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Gone.scr,600,1,0\n" + dated,
       {{"0101", Choice::Dated}, {"1231", Choice::None}}},
      {"a second [schedule] section",
       "[schedule]\n0301=D:\\Savers\\Snow.scr,1,1,1\n" + option + dated,
       {{"0301", Choice::Default}, {"0101", Choice::Dated}}},
      {"a repeated key",
       option + dated + "1225=D:\\Savers\\Old.scr,1,1,1\n1225=D:\\Savers\\Snow.scr,900,1,0\n" +
           "0704=D:\\Savers\\Snow.scr,900,1,0\n0704=D:\\Savers\\Gone.scr,1,1,1\n",
       {{"1225", Choice::Dated}, {"0704", Choice::Default}}},
      {"29 February and values as numbers",
       option + "[Schedule]\n0229=D:\\Savers\\Snow.scr,$258,256,0x10\n"
                "0101=D:\\Savers\\Aquariums.scr,300,1,1\n",
       {{"0229", Choice::Dated}, {"0228", Choice::Default}, {"0301", Choice::Default}}},
      {"an unusable dated day falls back to the default",
       option + "[Schedule]\n0704=D:\\Savers\\Gone.scr,1,1,1\n",
       {{"0704", Choice::Default}}},
      {"an unusable dated day and no default",
       "[Schedule]\n0704=D:\\Savers\\Folder.scr,1,1,1\n0705=D:\\Savers\\Snow.scr,1,1,1\n",
       {{"0704", Choice::None}, {"0705", Choice::Dated}}},
      // FF FE before 8-bit text is an odd first line, not UTF-16: the job reads the rest.
      {"FF FE before 8-bit text",
       "\xFF\xFE; note\r\n" + option + dated,
       {{"0101", Choice::Dated}, {"0102", Choice::Default}},
       true},
  };
  const std::vector<std::string> keys = app::DayKeys();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fixture(c.schedule);
    const Report report = fixture.Check({1, 1}, true);
    ASSERT_EQ(report.year.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const platform::LocalDate date = app::DateOfKey(keys[i]).value();
      const std::optional<Writes> job = JobWrites(c.schedule, date);
      const DayPlan& plan = report.year[i];
      EXPECT_EQ(plan.key, keys[i]);
      EXPECT_EQ(plan.entry != Choice::None, job.has_value()) << keys[i];
      if (job) {
        EXPECT_EQ(plan.writes, *job) << keys[i];
      }
    }
    std::vector<std::size_t> singles;
    for (const Day& day : c.days) {
      const std::size_t i = app::DayOfKey(day.key).value();
      EXPECT_EQ(report.year[i].entry, day.entry) << day.key;
      singles.push_back(i);
    }
    if (c.everySingleDay)
      for (std::size_t i = 0; i < keys.size(); ++i) singles.push_back(i);
    for (const std::size_t i : singles) {
      // The single day's check agrees with its day in the year.
      const Report single = fixture.Check(app::DateOfKey(keys[i]).value());
      EXPECT_EQ(single.day.entry, report.year[i].entry) << keys[i];
      EXPECT_EQ(single.day.writes, report.year[i].writes) << keys[i];
      EXPECT_EQ(single.day.unusable, report.year[i].unusable) << keys[i];
    }
  }
}

TEST(CheckDecision, TheYearWritesWhatEachEntrySays) {
  const std::string schedule =
      "[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n"
      "[Schedule]\n"
      "0101=D:\\Savers\\Aquariums.scr,300,1,1\n"  // written in its short form
      "0229=D:\\Savers\\Snow.scr,$258,256,0x10\n"
      "0704=D:\\Savers\\Gone.scr,1,1,1\n";
  Fixture fixture(schedule);
  const Report report = fixture.Check({1, 1}, true);
  ASSERT_EQ(report.year.size(), 366u);
  EXPECT_EQ(report.year[0].writes[Setting::File].text, "D:\\Savers\\AQUARI~1.SCR");
  EXPECT_EQ(report.year[59].key, "0229");
  EXPECT_EQ(report.year[59].writes, SaverWrites("D:\\Savers\\Snow.scr", 600, 0, "16"));
  EXPECT_EQ(report.year[185].key, "0704");
  EXPECT_EQ(report.year[185].entry, Choice::Default);
  EXPECT_EQ(report.year[185].writes, SaverWrites("D:\\Savers\\Plain.scr", 600, 1, "0"));
  EXPECT_EQ(words::FaultClause(Lang::En, report.year[185].unusable),
            "its file \"D:\\Savers\\Gone.scr\" is not found");
}

TEST(CheckDecision, TheDayIsExplained) {
  struct Case {
    std::string schedule;
    platform::LocalDate date;
    Choice entry;
    std::vector<std::string> why;
  } cases[] = {
      {kGood,
       {12, 25},
       Choice::Dated,
       {"Key 1225 on line 7 is usable, so the day's own entry applies."}},
      {kGood,
       {7, 4},
       Choice::Default,
       {"[Schedule] (line 5) has no key 0704.", "DefEnabled=1 (line 3) turns the default entry on.",
        "DefScr (line 4) is usable, so the default entry applies."}},
      {"[OPTION]\nDefEnabled=0\nDefScr=D:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n"
       "0704=D:\\Savers\\Plain.scr,1,1\n",
       {7, 4},
       Choice::None,
       {"Key 0704 on line 5 cannot be used: it has 3 items where four are needed "
        "(file,timeout,on/off,secure).",
        "DefEnabled=0 (line 2) turns the default entry off.",
        "So SaverPlan changes nothing on this day."}},
      {"[OPTION]\nDefEnabled=1\nDefScr=D:\\Savers\\Folder.scr,600,1,0\n",
       {7, 4},
       Choice::None,
       {"There is no [Schedule] section, so no day has an entry of its own.",
        "DefEnabled=1 (line 2) turns the default entry on.",
        "DefScr (line 3) cannot be used: \"D:\\Savers\\Folder.scr\" is a folder, not a file.",
        "So SaverPlan changes nothing on this day."}},
  };
  for (const Case& c : cases) {
    Fixture fixture(c.schedule);
    const Report report = fixture.Check(c.date);
    EXPECT_EQ(report.day.entry, c.entry) << c.schedule;
    EXPECT_EQ(check::WhySentences(Lang::En, report), c.why) << c.schedule;
  }
}

TEST(Check, ChangesNothingAndReadsTheScheduleOnce) {
  Fixture fixture(kGood);
  fixture.Check({1, 1}, true);
  EXPECT_TRUE(fixture.system.CallsStartingWith("RegOpenKeyExA").empty());
  EXPECT_TRUE(fixture.system.CallsStartingWith("RegSetValueExA").empty());
  EXPECT_TRUE(fixture.system.CallsStartingWith("SystemParametersInfoA").empty());
  EXPECT_EQ(fixture.system.CallsStartingWith("ReadWholeFile").size(), 1u);
}

TEST(Check, AScheduleOfAnotherNameIsReadAsSaverPlanWouldReadItsOwn) {
  Fixture fixture("");
  fixture.system.files["E:\\Backup\\Old schedule.ini"] = kGood;
  const Report report =
      CheckSchedule(fixture.system, Request("E:\\Backup\\Old schedule.ini", {12, 25}));
  EXPECT_EQ(report.day.entry, Choice::Dated);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].kind, NoteKind::NoSaverPlanBeside);
  EXPECT_NE(check::ReportText(Lang::En, report)
                .find("\nNotes:\n  SaverPlan.exe is not in E:\\Backup\\, so this schedule is not "
                      "the one it reads.\n"),
            std::string::npos);
}

TEST(Check, CannotRunWithoutAReadableSchedule) {
  Fixture missing("");
  missing.system.files.erase(kSchedule);
  EXPECT_THROW(missing.Check(), CannotCheck);
  Fixture locked("");
  locked.system.files.erase(kSchedule);
  locked.system.locked.insert(kSchedule);
  try {
    locked.Check();
    ADD_FAILURE() << "no failure";
  } catch (const platform::EFOpenError& failure) {
    EXPECT_EQ(failure.Message(), "ファイル D:\\Tools\\Schedule.txt は開けません");
  }
}

// No schedule: what stands beside it in its place is named, with a command that mends it; a
// folder named Schedule.txt is said to be one.
TEST(Check, FirstRunTrapsAreNamedWithTheirFix) {
  struct Case {
    std::vector<std::string> besides;
    std::string reason;
  } cases[] = {
      {{},
       "There is no schedule D:\\Tools\\Schedule.txt. Make one with SaverPlanEdit.exe, which "
       "saves it as Schedule.txt beside itself."},
      {{"Schedule.example.txt", "Schedule.txt.txt"},
       "There is no schedule D:\\Tools\\Schedule.txt, but there is Schedule.txt.txt beside it: "
       "Windows hid the extension .txt, so the name typed as Schedule.txt became "
       "Schedule.txt.txt. Rename it with the command: ren \"D:\\Tools\\Schedule.txt.txt\" "
       "Schedule.txt"},
      {{"Schedule.example.txt"},
       "There is no schedule D:\\Tools\\Schedule.txt, but there is the sample "
       "Schedule.example.txt beside it, which does nothing until it is copied or renamed. Make "
       "your schedule with SaverPlanEdit.exe, or from the sample with the command: copy "
       "\"D:\\Tools\\Schedule.example.txt\" "
       "\"D:\\Tools\\Schedule.txt\""},
      // The Japanese sample of the download, alone or after the English one in English.
      {{"Schedule.example-ja.txt"},
       "There is no schedule D:\\Tools\\Schedule.txt, but there is the sample "
       "Schedule.example-ja.txt beside it, which does nothing until it is copied or renamed. Make "
       "your schedule with SaverPlanEdit.exe, or from the sample with the command: copy "
       "\"D:\\Tools\\Schedule.example-ja.txt\" "
       "\"D:\\Tools\\Schedule.txt\""},
      {{"Schedule.example-ja.txt", "Schedule.example.txt"},
       "There is no schedule D:\\Tools\\Schedule.txt, but there is the sample "
       "Schedule.example.txt beside it, which does nothing until it is copied or renamed. Make "
       "your schedule with SaverPlanEdit.exe, or from the sample with the command: copy "
       "\"D:\\Tools\\Schedule.example.txt\" "
       "\"D:\\Tools\\Schedule.txt\""},
      {{"schedule.ini"},
       "There is no schedule D:\\Tools\\Schedule.txt, but there is schedule.ini beside it; "
       "SaverPlan reads only a file named Schedule.txt. If it is your schedule, rename it with "
       "the command: ren \"D:\\Tools\\schedule.ini\" Schedule.txt"},
  };
  for (const Case& c : cases) {
    Fixture fixture("");
    fixture.system.files.erase(kSchedule);
    CheckRequest request = Request(kSchedule, {7, 4});
    request.besides = c.besides;
    try {
      CheckSchedule(fixture.system, request);
      ADD_FAILURE() << "no failure";
    } catch (const CannotCheck& failure) {
      EXPECT_EQ(words::CannotCheckSentence(Lang::En, failure), c.reason);
    }
  }
  // In Japanese, the Japanese sample is the one named when both stand there.
  {
    Fixture fixture("");
    fixture.system.files.erase(kSchedule);
    CheckRequest request = Request(kSchedule, {7, 4});
    request.besides = {"Schedule.example.txt", "Schedule.example-ja.txt"};
    try {
      CheckSchedule(fixture.system, request);
      ADD_FAILURE() << "no failure";
    } catch (const CannotCheck& failure) {
      const std::string said = words::CannotCheckSentence(Lang::Ja, failure);
      EXPECT_NE(
          said.find("copy \"D:\\Tools\\Schedule.example-ja.txt\" \"D:\\Tools\\Schedule.txt\""),
          std::string::npos)
          << said;
    }
  }
  Fixture folder("");
  folder.system.files.erase(kSchedule);
  folder.system.failing[kSchedule] = platform::FileTestResult::Folder;
  try {
    folder.Check();
    ADD_FAILURE() << "no failure";
  } catch (const CannotCheck& failure) {
    EXPECT_EQ(words::CannotCheckSentence(Lang::En, failure),
              "D:\\Tools\\Schedule.txt is a folder, not a file, so SaverPlan reads no schedule and "
              "changes nothing. Remove or rename the folder, and save your schedule as the file "
              "D:\\Tools\\Schedule.txt.");
  }
}

TEST(Check, PoliciesAreProblemsNamingWhatTheyOverride) {
  Fixture fixture(kGood);
  const Report report = CheckSchedule(
      fixture.system,
      Request(kSchedule, {12, 25}, false, {{Setting::Timeout, "60"}, {Setting::File, "x.scr"}}));
  ASSERT_GE(report.problems.size(), 2u);
  EXPECT_EQ(report.problems[0].kind, ProblemKind::Policy);
  EXPECT_EQ(report.problems[0].line, 0u);
  EXPECT_NE(MessageOf(report.problems[0]).find("ScreenSaveTimeOut to \"60\""), std::string::npos);
  EXPECT_NE(MessageOf(report.problems[0]).find("the time-out that SaverPlan writes: 900"),
            std::string::npos);
  EXPECT_NE(MessageOf(report.problems[1]).find("D:\\Savers\\Snow.scr"), std::string::npos);
  EXPECT_EQ(check::ExitCodeOf(report), 1);
}

// What a policy overrides is told with its unit, and a day where SaverPlan writes nothing says so
// in a sentence of its own, in either language.
TEST(Check, APolicyRowTellsTheTimeOutWithItsUnitOrThatNothingIsWritten) {
  Fixture fixture("[Schedule]\r\n1225=D:\\Savers\\Snow.scr,900,1,0\r\n");
  const std::vector<Policy> policies = {{Setting::Timeout, "60"}};
  const auto message = [&](platform::LocalDate date, Lang lang = Lang::En) {
    const Report report = CheckSchedule(fixture.system, Request(kSchedule, date, false, policies));
    return report.problems.empty() ? std::string() : MessageOf(report.problems[0], lang);
  };
  EXPECT_EQ(message({12, 25}),
            "A policy sets ScreenSaveTimeOut to \"60\"; it takes precedence over the time-out "
            "that SaverPlan writes: 900 seconds (15 min).");
  EXPECT_EQ(message({7, 4}),
            "A policy sets ScreenSaveTimeOut to \"60\"; on 0704 no entry applies, so SaverPlan "
            "writes nothing and the policy's value stands.");
  EXPECT_EQ(
      message({12, 25}, Lang::Ja),
      "ポリシーで ScreenSaveTimeOut が \"60\" に設定されています。SaverPlan が書き込む待ち時間は "
      "900 秒 (15 分) ですが、ポリシーが優先されます。");
  EXPECT_EQ(
      message({7, 4}, Lang::Ja),
      "ポリシーで ScreenSaveTimeOut が \"60\" に設定されています。0704 には適用されるエントリが"
      "ないため、SaverPlan は何も書き込まず、ポリシーの値が使われます。");
}

TEST(Check, TheTaskIsToldAndACopyElsewhereIsANote) {
  struct Case {
    TaskStatus task;
    std::string text;  // the report's line on the task
    std::string json;  // its JSON
    bool note;         // a setup note names the other copy
  } cases[] = {
      {{true, {}, false, std::nullopt},
       "Task \"SaverPlan\": not registered. Register it with \"Register the task\" in "
       "SaverPlanEdit "
       "(or .\\SaverPlanCheck.exe /install-task) to keep SaverPlan current after midnight and "
       "sleep.",
       "\"task\":{\"registered\":false,\"program\":null,\"lastRun\":null,\"lastResult\":null,"
       "\"nextRun\":null,\"enabled\":null}",
       false},
      {{true, {}, true, "d:\\tools\\SAVERPLAN.EXE"},
       "Task \"SaverPlan\": registered; it starts d:\\tools\\SAVERPLAN.EXE.",
       "\"task\":{\"registered\":true,\"program\":\"d:\\\\tools\\\\SAVERPLAN.EXE\",\"lastRun\":"
       "null,\"lastResult\":null,\"nextRun\":null,\"enabled\":null}",
       false},
      {{true, {}, true, "C:\\Old\\SaverPlan.exe"},
       "Task \"SaverPlan\": registered; it starts C:\\Old\\SaverPlan.exe.",
       "\"task\":{\"registered\":true,\"program\":\"C:\\\\Old\\\\SaverPlan.exe\",\"lastRun\":null,"
       "\"lastResult\":null,\"nextRun\":null,\"enabled\":null}",
       true},
      {{true, {}, true, std::nullopt},
       "Task \"SaverPlan\": registered; the program it starts cannot be read.",
       "\"task\":{\"registered\":true,\"program\":null,\"lastRun\":null,\"lastResult\":null,"
       "\"nextRun\":null,\"enabled\":null}",
       false},
      {{false,
        {static_cast<long>(0x80041315u), "The Task Scheduler service is not running."},
        false,
        std::nullopt},
       "Task \"SaverPlan\": cannot be read: 0x80041315: The Task Scheduler service is not running.",
       "\"task\":{\"registered\":null,\"program\":null,\"reason\":\"0x80041315: The Task "
       "Scheduler service is not "
       "running.\",\"lastRun\":null,\"lastResult\":null,\"nextRun\":null,\"enabled\":null}",
       false},
  };
  for (const Case& c : cases) {
    Fixture fixture(kGood);
    const Report report =
        CheckSchedule(fixture.system, Request(kSchedule, {12, 25}, false, {}, c.task));
    EXPECT_NE(check::ReportText(Lang::En, report).find(c.text + "\n"), std::string::npos) << c.text;
    EXPECT_NE(check::ReportJson(Lang::En, report).find(c.json), std::string::npos) << c.json;
    EXPECT_EQ(report.notes.size(), c.note ? 1u : 0u) << c.text;
    EXPECT_EQ(check::ExitCodeOf(report), 0) << "the task is no problem";
  }
}

TEST(ReportJson, KeepsTheNamesScriptsRelyOn) {
  Fixture fixture(std::string(kGood) + "0704=D:\\Savers\\Gone.scr,1,1,1\n");
  const std::string json = check::ReportJson(
      Lang::En,
      CheckSchedule(fixture.system, Request(kSchedule, {12, 25}, true, {{Setting::Active, "0"}})));
  for (const char* name :
       {"{\"schedule\":\"D:\\\\Tools\\\\Schedule.txt\"",
        "\"day\":{\"key\":\"1225\",\"entry\":\"dated\"",
        "\"scrnsave\":\"D:\\\\Savers\\\\Snow.scr\"", "\"secure\":\"0\"", "\"timeout\":900",
        "\"active\":1", "\"problems\":[{\"line\":null,\"kind\":\"policy\"",
        "{\"line\":8,\"kind\":\"file-not-found\",\"message\":",
        "\"policies\":[{\"name\":\"ScreenSaveActive\",\"value\":\"0\"}]",
        "\"year\":[{\"key\":\"0101\",\"entry\":\"dated\",\"scrnsave\":\"D:\\\\Savers\\\\New "
        "Year.scr\"}",
        "{\"key\":\"0229\",\"entry\":\"default\",\"scrnsave\":\"D:\\\\Savers\\\\Plain.scr\"}",
        "{\"key\":\"0704\",\"entry\":\"default\",\"scrnsave\":\"D:\\\\Savers\\\\Plain.scr\","
        "\"flag\":"})
    EXPECT_NE(json.find(name), std::string::npos) << name;
  std::size_t days = 0;
  for (std::size_t at = json.find("\"year\":");
       (at = json.find("{\"key\":", at + 1)) != std::string::npos;)
    ++days;
  EXPECT_EQ(days, 366u);
}

// Code page 932 for the two characters of "Nihon" (0x93FA 0x967B), Latin-1 for any other byte.
std::string NihonToUtf8(std::string_view ansi) {
  std::string out;
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    if (ansi.substr(i, 2) == "\x93\xFA") {
      out += "\xE6\x97\xA5";
      ++i;
    } else if (ansi.substr(i, 2) == "\x96\x7B") {
      out += "\xE6\x9C\xAC";
      ++i;
    } else {
      out += platform::Latin1ToUtf8(ansi.substr(i, 1));
    }
  }
  return out;
}

TEST(ReportJson, NamesBeyondAsciiAreTheirUtf8Text) {
  const std::string nihon = "D:\\\x93\xFA\x96\x7B\\";
  struct Case {
    const char* name;
    std::string folder;  // of the schedule and the saver, ANSI
    std::string saver;
    platform::ToUtf8Fn toUtf8;
    bool cp932;            // the lead bytes of code page 932
    std::string schedule;  // in the JSON
    std::string file;
  } cases[] = {
      {"Caf\xC3\xA9.scr", "D:\\Tools\\", "Caf\xE9.scr", platform::Latin1ToUtf8, false,
       "D:\\\\Tools\\\\Schedule.txt", "D:\\\\Tools\\\\Caf\xC3\xA9.scr"},
      {"a Japanese folder", nihon, "Snow.scr", NihonToUtf8, true,
       "D:\\\\\xE6\x97\xA5\xE6\x9C\xAC\\\\Schedule.txt",
       "D:\\\\\xE6\x97\xA5\xE6\x9C\xAC\\\\Snow.scr"},
  };
  for (const Case& c : cases) {
    FakeSystem system;
    if (c.cp932) system.rules.leadBytes = platform::CodePage932LeadBytes();
    system.rules.toUtf8 = c.toUtf8;
    system.files[c.folder + "Schedule.txt"] =
        "[OPTION]\nDefEnabled=1\nDefScr=" + c.folder + c.saver + ",600,1,0\n";
    system.files[c.folder + c.saver] = "";
    const std::string json = check::ReportJson(
        Lang::En, CheckSchedule(system, Request(c.folder + "Schedule.txt", {7, 4})));
    EXPECT_NE(json.find("{\"schedule\":\"" + c.schedule + "\""), std::string::npos)
        << c.name << json;
    EXPECT_NE(json.find("\"file\":\"" + c.file + "\""), std::string::npos) << c.name << json;
  }
}

TEST(ErrorJson, OneObjectWithTheScheduleAndTheError) {
  EXPECT_EQ(
      check::ErrorJson(Lang::En, std::string("D:\\Tools\\Schedule.txt"), "no-schedule",
                       "There is no schedule D:\\Tools\\Schedule.txt."),
      "{\"schedule\":\"D:\\\\Tools\\\\Schedule.txt\",\"error\":{\"kind\":\"no-schedule\","
      "\"message\":\"There is no schedule D:\\\\Tools\\\\Schedule.txt.\"},\"lang\":\"en\"}\n");
  EXPECT_EQ(check::ErrorJson(Lang::En, std::nullopt, "bad-option", "Unknown option /x."),
            "{\"schedule\":null,\"error\":{\"kind\":\"bad-option\",\"message\":\"Unknown option "
            "/x.\"},\"lang\":\"en\"}\n");
  // The kind stays; the message is in the language the object names.
  EXPECT_EQ(check::ErrorJson(Lang::Ja, std::nullopt, "bad-option", "/x は不明なオプションです。"),
            "{\"schedule\":null,\"error\":{\"kind\":\"bad-option\",\"message\":\"/x "
            "は不明なオプションです。\"},\"lang\":\"ja\"}\n");
}

TEST(ErrorJson, EachScheduleThatCannotBeCheckedHasItsKind) {
  struct Case {
    platform::FileTestResult found;
    const char* kind;
  } cases[] = {
      {platform::FileTestResult::NotFound, "no-schedule"},
      {platform::FileTestResult::Folder, "schedule-is-folder"},
      {platform::FileTestResult::NoDosDate, "schedule-before-1980"},
  };
  for (const Case& c : cases) {
    FakeSystem system;
    system.failing[kSchedule] = c.found;
    CheckRequest request;
    request.scheduleFile = kSchedule;
    request.date = {1, 1};
    try {
      CheckSchedule(system, request);
      ADD_FAILURE() << c.kind;
    } catch (const CannotCheck& failure) {
      EXPECT_STREQ(failure.Kind(), c.kind);
    }
  }
}

// What a schedule line holds (a section named with '&', '<', '>', '"' and an apostrophe, a file
// name beyond ASCII) and what the catalogue says with quotes of its own come out right in every
// format: as they are in the text report and the calendar, escaped in JSON and on the page.
TEST(Views, ScheduleTextAndCatalogueTextEscapedInEveryFormat) {
  Fixture fixture(std::string(kGood) +
                  "[Tom & Jerry's <\"days\">]\r\n0704=D:\\Savers\\Caf\xE9.scr,600,1,0\r\n" +
                  "[Schedule]\r\n0704=D:\\Savers\\Caf\xE9.scr,600,1,0\r\n");
  CheckRequest request = Request(kSchedule, {7, 4}, true, {},
                                 {false, {5, "<denied> & \"gone\""}, false, std::nullopt});
  const Report report = CheckSchedule(fixture.system, request);
  const std::string section = "[Tom & Jerry's <\"days\">]";
  const std::string cafe = "D:\\Savers\\Caf\xC3\xA9.scr";  // Latin-1 0xE9 as UTF-8

  const std::string text = check::ReportText(Lang::En, report);
  EXPECT_NE(text.find("line 8: " + section + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find(cafe), std::string::npos);
  EXPECT_NE(text.find("Task \"SaverPlan\": cannot be read: 0x00000005: <denied> & \"gone\"\n"),
            std::string::npos);

  const std::string json = check::ReportJson(Lang::En, report);
  EXPECT_NE(json.find("\"text\":\"[Tom & Jerry's <\\\"days\\\">]\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"reason\":\"0x00000005: <denied> & \\\"gone\\\"\""), std::string::npos);
  EXPECT_NE(json.find("D:\\\\Savers\\\\Caf\xC3\xA9.scr"), std::string::npos);

  const std::string page = check::YearPageOf(Lang::En, report);
  EXPECT_NE(page.find("<code>[Tom &amp; Jerry&#39;s &lt;&quot;days&quot;&gt;]</code>"),
            std::string::npos);
  EXPECT_NE(
      page.find("Task &quot;SaverPlan&quot;: cannot be read: 0x00000005: &lt;denied&gt; &amp; "
                "&quot;gone&quot;"),
      std::string::npos);
  EXPECT_NE(page.find("Caf\xC3\xA9.scr"), std::string::npos);
  // Nothing from the schedule or the catalogue stands unescaped between the tags.
  for (const char* raw : {"<\"days\">", "Tom & Jerry", "<denied>", "\"SaverPlan\"", "day's"})
    EXPECT_EQ(page.find(raw), std::string::npos) << raw;

  const std::string year = check::YearTextOf(Lang::En, report);
  EXPECT_NE(year.find(cafe), std::string::npos) << year;
}

}  // namespace
}  // namespace analysis
