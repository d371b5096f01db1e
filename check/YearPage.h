// The year as one HTML page, over the year's model (YearModel.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/YearModel.h"

namespace check {

// Colours far enough apart to tell savers by; past the last they repeat, and the letters in the
// cells still tell them apart. Each has its lighter tint for the default entry's days and the text
// colour that reads on it ("#rrggbb" or "#rgb"). The page and SaverPlanEdit's year paint with it.
struct PaletteColour {
  const char* full;
  const char* light;
  const char* text;
};
inline constexpr PaletteColour kPalette[] = {
    {"#4e79a7", "#b8c9dc", "#fff"}, {"#f28e2b", "#fad2aa", "#000"}, {"#59a14f", "#bdd9b9", "#fff"},
    {"#b07aa1", "#dfcad9", "#fff"}, {"#76b7b2", "#c8e2e0", "#000"}, {"#edc948", "#f8e9b6", "#000"},
    {"#9c755f", "#d7c8bf", "#fff"}, {"#ff9da7", "#ffd8dc", "#000"}, {"#2f4b7c", "#acb7ca", "#fff"},
    {"#8cd17d", "#d1edcb", "#000"},
};
inline constexpr std::size_t kPaletteSize = sizeof kPalette / sizeof kPalette[0];
// The grey of a day where nothing applies.
inline constexpr char kNoSaverColour[] = "#d4d4d4";

inline const PaletteColour& PaletteOf(std::size_t saver) {
  return kPalette[saver % kPaletteSize];
}

// The year as one HTML5 page in UTF-8 that loads nothing from elsewhere: the month rows coloured by
// saver, a legend, today outlined, each flagged day's reason on hover and listed, and the problems
// below. `checkedKey` is the day the check is of; `todayKey` the day it is, when known and another
// day: the checked day is then outlined as such and today gets a dashed outline. `status` is shown
// under the schedule's path: whether the schedule is in effect today, and the task.
std::string YearHtml(const std::vector<DayPlan>& year, const std::vector<Problem>& problems,
                     std::string_view checkedKey, std::string_view schedulePath,
                     std::string_view todayKey = {}, const std::vector<StatusLine>& status = {});

}  // namespace check
