/*
 * Gathers the histogram arrays into one block, scales it for display and maps channel codes to
 * level pairs.
 */
#include "imagepro/histogram_levels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

HistogramBlock histogramBlock(const float* grey, const float* red, const float* green, const float* blue) {
  HistogramBlock block{};
  const float* parts[] = {red, green, blue, grey};
  for (int i = 0; i < kHistPairs; ++i)
    if (parts[i]) std::memcpy(block.data() + i * kHistBins, parts[i], kHistBins * sizeof(float));
  return block;
}

namespace {
void scaleRange(float* bins, int count) {
  double m = 0;
  for (int i = 0; i < count; ++i) m = std::max(m, double(bins[i]));
  const double smallest = double(std::numeric_limits<float>::min());
  // An empty range is divided by the smallest normal float, so its zeros stay 0 instead of
  // becoming NaN.
  if (std::fabs(m) < smallest) m = smallest;
  for (int i = 0; i < count; ++i) bins[i] = float(double(bins[i]) / m);
}
}  // namespace

void normaliseHistogram(HistogramBlock& bins) {
  scaleRange(bins.data(), 3 * kHistBins);
  scaleRange(bins.data() + 3 * kHistBins, kHistBins);
}

// RGB (3) lands on pair 2 and grey (4) on pair 3. Pair 2 can stand for RGB once mergeColourLevels
// has made the three colour pairs equal.
int levelPairOf(int channel) { return channel < 3 ? channel : channel - 1; }

void mergeColourLevels(LevelPairs& levels) {
  uint16_t low = levels.low[0], high = levels.high[0];
  for (int i = 1; i < 3; ++i) {
    low = std::min(low, levels.low[i]);
    high = std::max(high, levels.high[i]);
  }
  low &= 0xFF;
  high &= 0xFF;
  for (int i = 0; i < 3; ++i) {
    levels.low[i] = low;
    levels.high[i] = high;
  }
}
