/*
 * Builds the denoise filter's coefficients by sampling two Gaussians, with a peak of 15, whose
 * widths come from a table stepped by strength.
 */
#include "usb/board_checks.h"

#include <cmath>

namespace vantrel {
namespace {

struct Widths {
  uint8_t s1, s2;
};
Widths WidthsOf(uint8_t strength) {
  constexpr struct {
    uint8_t upTo, s1, s2;
  } kSteps[] = {{10, 1, 1}, {20, 2, 1},  {30, 4, 1},  {40, 4, 2}, {50, 6, 2},
                {60, 8, 2}, {70, 10, 3}, {80, 20, 4}, {90, 35, 8}};
  // The first step whose limit reaches the strength wins, so the steps must stay ascending: 10
  // gives widths 1 and 1, 11 gives 2 and 1, and 91 or more falls through.
  for (const auto& s : kSteps)
    if (strength <= s.upTo) return {s.s1, s.s2};
  return {40, 14};
}

int16_t Gauss(double squared, double width) {
  return static_cast<int16_t>(std::trunc(15.0 * std::exp(-squared / (2.0 * width * width))));
}

}  // namespace

int CalcDenoiseTable(uint8_t strength, int16_t out1d[64], int16_t out2d[25]) {
  if (strength == 0) {
    out1d[0] = 15;
    out2d[0] = 15;
    return 8;
  }
  const Widths w = WidthsOf(strength);
  for (int i = 0; i < 64; ++i) out1d[i] = Gauss(double(i) * i, w.s1);
  for (int j = 0; j < 5; ++j)
    for (int k = 0; k < 5; ++k) out2d[5 * j + k] = Gauss(double(k) * k + double(j) * j, w.s2);
  return 0;
}

}  // namespace vantrel
