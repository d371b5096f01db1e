// The year's colours as people with the common colour-vision deficiencies see them: each pair of
// savers' colours, a default's tint beside the grey of no saver and beside its own full colour,
// stay apart under a simulation of protanopia and deuteranopia (Machado, Oliveira and Fernandes
// 2009, severity 1) by a distance in CIELAB; and each letter reads on its fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "analysis/Palette.h"

namespace {

using Linear = std::array<double, 3>;
using Matrix = std::array<Linear, 3>;

double Channel(std::uint32_t byte) {
  const double c = static_cast<double>(byte) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Linear LinearOf(std::uint32_t rgb) {
  return {Channel((rgb >> 16) & 0xFF), Channel((rgb >> 8) & 0xFF), Channel(rgb & 0xFF)};
}

Linear Seen(const Linear& colour, const Matrix* vision) {
  if (!vision) return colour;
  Linear seen{};
  for (std::size_t i = 0; i < 3; ++i) {
    double sum = 0;
    for (std::size_t j = 0; j < 3; ++j) sum += (*vision)[i][j] * colour[j];
    seen[i] = std::clamp(sum, 0.0, 1.0);
  }
  return seen;
}

Linear Lab(const Linear& c) {
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(std::uint32_t a, std::uint32_t b, const Matrix* vision) {
  const Linear la = Lab(Seen(LinearOf(a), vision));
  const Linear lb = Lab(Seen(LinearOf(b), vision));
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// WCAG's contrast ratio.
double Contrast(std::uint32_t a, std::uint32_t b) {
  const auto luminance = [](std::uint32_t rgb) {
    const Linear c = LinearOf(rgb);
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};

struct Vision {
  const char* name;
  const Matrix* matrix;
};
constexpr Vision kVisions[] = {
    {"typical", nullptr}, {"protanopia", &kProtanopia}, {"deuteranopia", &kDeuteranopia}};

// A noticeable difference is about 2.3; cells are small, so far more is asked.
constexpr double kSaversApart = 15.0;
constexpr double kTintApart = 8.0;
constexpr double kTextContrast = 4.5;  // WCAG AA for text

std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(rgb));
  return text;
}

TEST(Palette, SaversColoursStayApartForCommonColourBlindness) {
  ASSERT_GE(analysis::kPaletteSize, 7u);
  for (const Vision& vision : kVisions)
    for (std::size_t a = 0; a < analysis::kPaletteSize; ++a) {
      const analysis::PaletteColour& one = analysis::kPalette[a];
      EXPECT_GE(Distance(one.full, analysis::kNoSaverColour, vision.matrix), kSaversApart)
          << vision.name << " " << Hex(one.full) << " and no saver's grey";
      // A default's day beside a day with nothing, and beside a day of its own entry.
      EXPECT_GE(Distance(one.light, analysis::kNoSaverColour, vision.matrix), kTintApart)
          << vision.name << " " << Hex(one.light) << " and no saver's grey";
      EXPECT_GE(Distance(one.light, one.full, vision.matrix), kTintApart)
          << vision.name << " " << Hex(one.light) << " and " << Hex(one.full);
      for (std::size_t b = a + 1; b < analysis::kPaletteSize; ++b)
        EXPECT_GE(Distance(one.full, analysis::kPalette[b].full, vision.matrix), kSaversApart)
            << vision.name << " " << Hex(one.full) << " and " << Hex(analysis::kPalette[b].full);
    }
}

TEST(Palette, EachLetterReadsOnItsFill) {
  for (const analysis::PaletteColour& colour : analysis::kPalette) {
    EXPECT_GE(Contrast(colour.text, colour.full), kTextContrast) << Hex(colour.full);
    EXPECT_GE(Contrast(0x000000, colour.light), kTextContrast) << Hex(colour.light);
  }
}

// The distance itself: what the properties above rest on. Red and green, far apart to most eyes,
// come close under deuteranopia; black and white are as far apart as colours go.
TEST(Palette, TheSimulationMergesRedAndGreenAsDeuteranopiaDoes) {
  EXPECT_GT(Distance(0xd00000, 0x00a000, nullptr), 60.0);
  EXPECT_LT(Distance(0xd00000, 0x00a000, &kDeuteranopia),
            Distance(0xd00000, 0x00a000, nullptr) / 2);
  EXPECT_NEAR(Distance(0x000000, 0xffffff, &kDeuteranopia), 100.0, 0.5);
  EXPECT_NEAR(Contrast(0x000000, 0xffffff), 21.0, 0.01);
}

}  // namespace
