// Adaptive homogeneity-directed demosaic: a horizontal and a vertical
// candidate image, each pixel taken from the candidate whose neighbourhood
// is more homogeneous in YCbCr, then a median refinement of the colour
// differences. Every pass but the refinement reads only what earlier passes
// wrote, so those run in chunks of rows that the band workers claim in turn;
// the refinement reads pixels it has already refined, so its rows run at
// once as a wavefront, each a little behind the row above, a run of pixels
// at a time on whichever worker is free, and a run whose worker is slow is
// done again by another rather than waited for.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {

// Work images kept between frames so that no frame allocates once they have
// grown to the largest frame; their contents carry nothing across frames.
// All are top-down with 3 samples per pixel or one value per pixel.
template <typename T>
struct AhdBuffers {
  std::vector<T> h, v, yh, yv;  // candidates and their YCbCr images
  std::vector<T> lumaLimit;
  std::vector<uint32_t> chromaLimit;  // up to about 1.25 x max: wider than a sample
  std::vector<uint8_t> homoH, homoV;  // 1..5 per pixel
  // The refinement on several workers: each row's count of runs done (a
  // cache line a row, so that the workers of neighbouring rows don't write
  // one line), and each run's published slot of refined pixels (-1 before)
  // and how many workers have started it.
  struct alignas(64) RowDone {
    std::atomic<int32_t> done{0};
  };
  struct RunDone {
    std::atomic<int32_t> slot{-1};
    std::atomic<int32_t> tries{0};
  };
  std::unique_ptr<RowDone[]> refined;
  int refinedRows = 0;
  std::unique_ptr<RunDone[]> runs;
  size_t runCount = 0;
};

struct Ycc {
  uint32_t y, cb, cr;
};
// BT.601 studio range scaled to the sample range of `depth` bits.
template <typename T>
Ycc RgbToYcc601(uint32_t r, uint32_t g, uint32_t b, uint8_t depth);

// With the library's SIMD switch; ...At with a given form, kScalar being
// the plain reference that every other form equals sample for sample.
template <typename T>
void DemosaicAhd(const BayerFrame<T>& f, AhdBuffers<T>& work, const RowBands& bands = {});
template <typename T>
void DemosaicAhdAt(SimdLevel level, const BayerFrame<T>& f, AhdBuffers<T>& work, const RowBands& bands = {});

}  // namespace vantrel::pl
