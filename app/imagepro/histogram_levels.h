#pragma once
// The live histogram as the histogram panel keeps it: 4 x 256 bins in the
// order red, green, blue, grey, and one (low, high) level pair per channel.

#include <array>
#include <cstdint>

constexpr int kHistBins = 256;
constexpr int kHistPairs = 4;
using HistogramBlock = std::array<float, kHistBins * kHistPairs>;

// The library's callback hands grey, red, green and blue (256 bins each);
// the block holds them as red, green, blue, grey. A missing array stays zero.
HistogramBlock histogramBlock(const float* grey, const float* red, const float* green, const float* blue);

// Scales the three colour channels by their common maximum and grey by its
// own, so that the tallest bin reaches 1; an all-zero histogram stays zero.
void normaliseHistogram(HistogramBlock& bins);

struct LevelPairs {
  uint16_t low[kHistPairs] = {0, 0, 0, 0};
  uint16_t high[kHistPairs] = {255, 255, 255, 255};
};

// The pair a channel code (0 red, 1 green, 2 blue, 3 RGB, 4 grey) shows.
int levelPairOf(int channel);

// Joins the colour pairs for the RGB channel: the lowest low and the highest
// high (low 8 bits), written into all three.
void mergeColourLevels(LevelPairs& levels);
