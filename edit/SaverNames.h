// The names SaverPlanEdit gives the screen savers it offers, so that two files never read the same:
// the description Windows shows alone when no other saver has it; with the file's name when
// others share it ("Test Snowfall (snow2.scr)"); and, when the file's name is shared too, the
// folders that tell them apart first, whole ("…\Two\snow2.scr (Test Snowfall)"), so that cutting
// the end of a long name never cuts what tells it apart. Pure: the window finds the descriptions.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace edit {

// A screen saver the window offers.
struct OfferedSaver {
  std::string path;                        // UTF-8, its long path
  std::optional<std::string> description;  // UTF-8, as Windows shows it; none when it has none
  bool systemFolder = false;               // it is in the system folder (Windows' own list)
  // The path as the schedule writes it (UTF-8), when that is another form of `path` (its short
  // name); empty when it is `path`.
  std::string written;
};

struct SaverLabel {
  std::string shown;    // the name the lists and the legend show
  std::string tooltip;  // the full path
};

// One label for each saver offered, in their order. Paths are compared as Windows compares them
// (ASCII letters in either case, '\' or '/'): the same file offered twice gets the same label
// both times. A system saver whose description no other system saver shares keeps it alone, as
// Windows' own dialog shows it; the others that share it get the longer forms.
std::vector<SaverLabel> NameSavers(const std::vector<OfferedSaver>& savers);

// Whether `a` and `b` (UTF-8 paths) name the same file as Windows compares names.
bool SamePath(std::string_view a, std::string_view b);

}  // namespace edit
