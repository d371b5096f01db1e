// The colours of the savers in the year, as numbers 0xRRGGBB: the checker's page writes them as
// CSS colours, SaverPlanEdit's year paints with them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace analysis {

// Okabe and Ito's colours for people with every common colour-vision deficiency (black left out:
// the hatch and the marks would not show on it); past the last they repeat, and the letters in the
// cells still tell them apart. Each has its lighter tint (40 % of the way to white) for the default
// entry's days, and the text colour that reads on the full colour (black reads on every tint).
struct PaletteColour {
  std::uint32_t full;
  std::uint32_t light;
  std::uint32_t text;
};
inline constexpr PaletteColour kPalette[] = {
    {0xe69f00, 0xf0c566, 0x000000},  // orange
    {0x56b4e9, 0x9ad2f2, 0x000000},  // sky blue
    {0x009e73, 0x66c5ab, 0x000000},  // bluish green
    {0xf0e442, 0xf6ef8e, 0x000000},  // yellow
    {0x0072b2, 0x66aad1, 0xffffff},  // blue
    {0xd55e00, 0xe69e66, 0x000000},  // vermillion
    {0xcc79a7, 0xe0afca, 0x000000},  // reddish purple
};
inline constexpr std::size_t kPaletteSize = sizeof kPalette / sizeof kPalette[0];
// The grey of a day where nothing applies.
inline constexpr std::uint32_t kNoSaverColour = 0xd4d4d4;

inline const PaletteColour& PaletteOf(std::size_t saver) {
  return kPalette[saver % kPaletteSize];
}

}  // namespace analysis
