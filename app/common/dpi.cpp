/*
 * Keeps one shared scale: applyScreenDpi stores it, and dpiScaled reads it at each call, so sizes
 * computed earlier keep the old scale.
 */
#include "common/dpi.h"

#include <cstdint>

int g_dpi = 96;
int g_toolIconSize = 22;
int g_largeIconSize = 48;

int mulDivRound(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = int64_t(a) * b;
  // Adding half the divisor rounds the magnitude: 22 x 120 / 96 is (2640 + 48) / 96 = 28.
  const int64_t half = (c < 0 ? -int64_t(c) : int64_t(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  const int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -int64_t(c) : c);
  return int(negative ? -magnitude : magnitude);
}

int dpiScaled(int pixels) { return mulDivRound(pixels, g_dpi, 96); }

void applyScreenDpi(int dpi) {
  g_dpi = dpi > 0 ? dpi : 96;
  g_toolIconSize = mulDivRound(22, g_dpi, 96);
  g_largeIconSize = mulDivRound(48, g_dpi, 96);
}
