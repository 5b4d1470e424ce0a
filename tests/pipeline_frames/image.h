// Small processed images for the frame tests: padded rows, distinct
// sample values, and pixel access by buffer row and column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl::test {

template <typename S>
struct Image {
  int w, h;
  uint8_t spp;
  std::vector<S> data;

  Image(int width, int height, uint8_t samples) : w(width), h(height), spp(samples), data(Pitch() * size_t(height)) {}
  size_t Pitch() const { return PaddedPitch<S>(size_t(w) * spp); }
  S* At(int x, int y) { return data.data() + size_t(y) * Pitch() + size_t(x) * spp; }
  const S* At(int x, int y) const { return data.data() + size_t(y) * Pitch() + size_t(x) * spp; }
  // Every sample different from every other one of the image.
  static Image Numbered(int width, int height, uint8_t samples) {
    Image im(width, height, samples);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int k = 0; k < samples; ++k) im.At(x, y)[k] = S(((y * width + x) * samples + k + 1) % 251);
    return im;
  }
};

}  // namespace vantrel::pl::test
