// A small year for the year views: the default entry on most days, a few dated days, a flagged
// 0229, days where nothing applies, and a file name that needs escaping in HTML.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Plan.h"
#include "app/Calendar.h"

namespace testing_support {

// The days of each month, and the months as the year views name them.
using app::kMonthDays;
inline constexpr const char* kMonthNames[app::kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The plan of the day `key` of `year`, which holds it.
inline analysis::DayPlan& Day(std::vector<analysis::DayPlan>& year, const std::string& key) {
  return *std::find_if(year.begin(), year.end(),
                       [&](const analysis::DayPlan& d) { return d.key == key; });
}

inline analysis::Writes SaverWrites(std::string scrnsave, std::int32_t timeout, std::uint8_t active,
                                    std::string secure) {
  analysis::Writes writes;
  writes[analysis::Setting::File].text = std::move(scrnsave);
  writes[analysis::Setting::Secure].text = std::move(secure);
  writes[analysis::Setting::Timeout].number = timeout;
  writes[analysis::Setting::Active].number = active;
  return writes;
}

inline constexpr char kNewYearFile[] = "D:\\Savers\\New Year.scr";
inline constexpr char kPlainFile[] = "D:\\Savers\\Plain.scr";
inline constexpr char kOddFile[] = "D:\\Savers\\<Snow & \"Ice\">'s.scr";
// Why 0229's and 0402's own entries are unusable, and those reasons as the views say them.
inline const analysis::EntryFault kLeapDayFault{analysis::Fault::FileNotFound, 0,
                                                "D:\\Savers\\Leap.scr"};
inline const analysis::EntryFault kFolderFault{analysis::Fault::FileIsFolder, 0,
                                               "D:\\Savers & <More>"};
inline constexpr char kLeapDayReason[] = "its file \"D:\\Savers\\Leap.scr\" is not found";
inline constexpr char kFolderReason[] = "\"D:\\Savers & <More>\" is a folder, not a file";

// A: New Year on 0101 (dated, written in its short form); B: Plain, the default entry, also dated
// on 0704 with the same values; C: the odd name on 1225. 0229's own entry is unusable and the
// default applies; nothing applies on 0401 and 0402, and 0402's own entry is unusable.
inline std::vector<analysis::DayPlan> FixtureYear() {
  std::vector<analysis::DayPlan> year;
  for (const std::string& key : app::DayKeys()) {
    analysis::DayPlan day;
    day.key = key;
    day.entry = analysis::Choice::Default;
    day.fileName = kPlainFile;
    day.writes = SaverWrites(kPlainFile, 600, 1, "0");
    if (key == "0101") {
      day.entry = analysis::Choice::Dated;
      day.fileName = kNewYearFile;
      day.writes = SaverWrites("D:\\Savers\\NEWYEA~1.SCR", 300, 1, "1");
    } else if (key == "0704") {
      day.entry = analysis::Choice::Dated;
    } else if (key == "1225") {
      day.entry = analysis::Choice::Dated;
      day.fileName = kOddFile;
      day.writes = SaverWrites(kOddFile, 90, 0, "0");
    } else if (key == "0229") {
      day.unusable = kLeapDayFault;
    } else if (key == "0401" || key == "0402") {
      day.entry = analysis::Choice::None;
      day.fileName.clear();
      day.writes = {};
      if (key == "0402") day.unusable = kFolderFault;
    }
    year.push_back(std::move(day));
  }
  return year;
}

// A day's file not found, a comment behind a value that holds markup, and a policy (no line).
inline std::vector<analysis::Finding> FixtureProblems() {
  std::vector<analysis::Finding> problems(3);
  analysis::Finding& missing = problems[0];
  missing.line = 7;
  missing.kind = analysis::ProblemKind::FileNotFound;
  missing.text = "0229=D:\\Savers\\Leap.scr,600,1,0";
  missing.key = "0229";
  missing.message = analysis::Message::CannotUseDated;
  missing.values = {"0229"};
  missing.fault = kLeapDayFault;
  analysis::Finding& comment = problems[1];
  comment.line = 9;
  comment.kind = analysis::ProblemKind::SemicolonInValue;
  comment.text = "0301=<b>\"x\"</b>,1,1,1 ;note";
  comment.key = "0301";
  comment.message = analysis::Message::SemicolonInValue;
  comment.fix = analysis::Fix::WithoutComment;
  comment.fixValues = {"0301=<b>\"x\"</b>,1,1,1"};
  analysis::Finding& policy = problems[2];
  policy.kind = analysis::ProblemKind::Policy;
  policy.message = analysis::Message::Policy;
  policy.values = {"60", "0704"};
  policy.setting = analysis::Setting::Timeout;
  policy.written = analysis::SettingValue{{}, 600};
  return problems;
}

}  // namespace testing_support
