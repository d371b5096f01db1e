// Whether a file is a program Windows can start, from its first bytes alone: a screen saver is one,
// and an empty file or one that is no Windows program (a text, an old DOS program) is not, though
// the file test SaverPlan makes passes it. For Browse and Preview in SaverPlanEdit.
#pragma once

#include <cstddef>
#include <string_view>

namespace edit {

// How many of a file's first bytes the window reads for ExamineProgramHead: enough for the "MZ"
// header and a PE header where linkers put it.
inline constexpr std::size_t kProgramHeadBytes = 4096;

enum class ProgramHead : unsigned char {
  Program,    // "MZ", and "PE\0\0" at the offset the MZ header gives
  Empty,      // no bytes at all
  NoProgram,  // anything else: no MZ header, or no PE header where it points (or beyond `head`)
};

// The verdict on `head`, the file's first bytes (up to kProgramHeadBytes, fewer for a short file).
ProgramHead ExamineProgramHead(std::string_view head);

}  // namespace edit
