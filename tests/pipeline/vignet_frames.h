// Vignetting tables of real frame sizes, for the tests of the vector forms:
// rows through the centre (distance codes under a vector's width), both
// halves of a frame (codes falling, then rising) and the corners (the gain
// table's last entry), under gains that stay near 1, darken and overflow.
#pragma once

#include <cstdint>
#include <vector>

#include "pipeline/core/tone_tables.h"

namespace vantrel::test {

struct VignetFrame {
  int width, height;
  uint8_t spp;
  double amount;
  std::vector<int32_t> distance;
  std::vector<double> gain;
};

inline std::vector<VignetFrame> VignetFrames() {
  struct Size {
    int width, height;
    uint8_t spp;
  };
  std::vector<VignetFrame> frames;
  for (const Size s : {Size{300, 9, 3}, Size{301, 40, 4}, Size{37, 37, 3}})
    for (const double amount : {0.8, -0.6, 100.0}) {
      VignetFrame f{s.width,
                    s.height,
                    s.spp,
                    amount,
                    std::vector<int32_t>(size_t(s.width) * s.height),
                    std::vector<double>(size_t(pl::VignetGainCount(s.width, s.height)) + 1)};
      pl::CalcVignetTable(amount, 0.1, s.width, s.height, f.distance.data(), f.gain.data());
      frames.push_back(std::move(f));
    }
  return frames;
}

}  // namespace vantrel::test
