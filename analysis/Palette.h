// The colours of the savers in the year, as numbers 0xRRGGBB: the checker's page writes them as
// CSS colours, SaverPlanEdit's year paints with them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace analysis {

// Colours far enough apart to tell savers by; past the last they repeat, and the letters in the
// cells still tell them apart. Each has its lighter tint for the default entry's days and the text
// colour that reads on it.
struct PaletteColour {
  std::uint32_t full;
  std::uint32_t light;
  std::uint32_t text;
};
inline constexpr PaletteColour kPalette[] = {
    {0x4e79a7, 0xb8c9dc, 0xffffff}, {0xf28e2b, 0xfad2aa, 0x000000}, {0x59a14f, 0xbdd9b9, 0xffffff},
    {0xb07aa1, 0xdfcad9, 0xffffff}, {0x76b7b2, 0xc8e2e0, 0x000000}, {0xedc948, 0xf8e9b6, 0x000000},
    {0x9c755f, 0xd7c8bf, 0xffffff}, {0xff9da7, 0xffd8dc, 0x000000}, {0x2f4b7c, 0xacb7ca, 0xffffff},
    {0x8cd17d, 0xd1edcb, 0x000000},
};
inline constexpr std::size_t kPaletteSize = sizeof kPalette / sizeof kPalette[0];
// The grey of a day where nothing applies.
inline constexpr std::uint32_t kNoSaverColour = 0xd4d4d4;

inline const PaletteColour& PaletteOf(std::size_t saver) {
  return kPalette[saver % kPaletteSize];
}

}  // namespace analysis
