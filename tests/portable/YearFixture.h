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
inline constexpr char kLeapDayReason[] =
    "the file \"D:\\Savers\\Leap.scr\" is not found: the entry is skipped";
inline constexpr char kFolderReason[] = "D:\\Savers & <More> is a folder, not a file";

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
      day.unusable = kLeapDayReason;
    } else if (key == "0401" || key == "0402") {
      day.entry = analysis::Choice::None;
      day.fileName.clear();
      day.writes = {};
      if (key == "0402") day.unusable = kFolderReason;
    }
    year.push_back(std::move(day));
  }
  return year;
}

inline std::vector<analysis::Finding> FixtureProblems() {
  return {
      {7, "file-not-found", "0229=D:\\Savers\\Leap.scr,600,1,0", "The file is not found.",
       "Correct the path."},
      {9, "comment-in-value", "0301=<b>\"x\"</b>,1,1,1 ;note", "The ';' belongs to the value.",
       "Put the comment on a line of its own."},
      {0, "policy", "", "A policy sets \"ScreenSaveTimeOut\" to 60.", "Ask your administrator."},
  };
}

}  // namespace testing_support
