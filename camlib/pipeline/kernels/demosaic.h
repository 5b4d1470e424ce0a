// Demosaicing of a raw Bayer frame into a colour image of 3 or 4 samples
// per pixel. One template per method over uint8_t / uint16_t samples; the
// site table decides where red and blue go, so one kernel serves BGR and
// RGB output. Only samples 0..2 of a pixel are written: a fourth sample
// keeps whatever the buffer held.
//
// Bilinear, VNG and each PPG pass read only values that their own pass
// does not write, so they may be split into row bands run on several
// threads with a result identical to the single-threaded one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

enum class DemosaicMethod : uint8_t { kBilinear = 0, kVng = 1, kPpg = 2, kAhd = 3, kCfa = 4 };

// One demosaic job: the raw frame (packed rows of `width` samples) and the
// output (rows padded to 4 bytes, top-down when `topDown`, else bottom-up).
template <typename T>
struct BayerFrame {
  uint8_t pattern;       // 0..3: G R / B G, R G / G B, B G / G R, G B / R G
  const uint8_t* sites;  // 16 entries: output channel of each site's own colour, 1 = green
  int width, height;
  const T* src;
  T* dst;
  uint8_t bits;      // significant bits of a sample
  uint8_t channels;  // 3 or 4
  bool topDown;
  // The first output row (memory order) that `dst` holds: a caller may have
  // a few rows at a time written into a small buffer of its own.
  int dstFirst = 0;

  size_t Pitch() const { return PaddedPitch<T>(size_t(width) * channels); }
  T* Row(int y) const { return dst + size_t((topDown ? y : height - 1 - y) - dstFirst) * Pitch(); }
  const T* Raw(int y) const { return src + size_t(y) * size_t(width); }
  uint8_t Site(int x, int y) const { return sites[(pattern & 3) * 4 + (x & 1) * 2 + (y & 1)]; }
  int Max() const { return int(SampleMax<T>(bits)); }
};

// Runs body(first, count) over bands covering rows [0, rows) and returns
// when all are done. Empty: one band on the calling thread.
using RowBody = std::function<void(int first, int count)>;
using RowBands = std::function<void(int rows, const RowBody& body)>;

// The pattern of the sub-image whose first sample is at column x, row y.
uint8_t BayerPatternAt(uint8_t pattern, int x, int y);

// The frame of two pixels that the 5x5 kernels cannot reach; nothing when
// width or height is below 4.
template <typename T>
void DemosaicBorder(const BayerFrame<T>& f);
// The same for image rows [first, first + count) only.
template <typename T>
void DemosaicBorderRows(const BayerFrame<T>& f, int first, int count);

template <typename T>
void DemosaicBilinear(const BayerFrame<T>& f, const RowBands& bands = {});
template <typename T>
void DemosaicBilinearAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands = {});
// Output rows [first, first + count) (memory order) of the bilinear kernel,
// their border fill included: each row depends on the raw frame alone, so a
// caller may fill a few rows and use them while cached.
template <typename T>
void DemosaicBilinearOutputRows(SimdLevel level, const BayerFrame<T>& f, int first, int count);
// One interior image row y of the 8-bit bilinear kernel in two parts, for a
// caller that takes most of the row's pixels while cached without their
// interleaved form: DemosaicBilinearRowPlanes writes the channels of the
// pixels from column 2 on as separate rows (channel c of pixel 2 + i at
// planes[c][i], each plane of width bytes) where the processor's vector
// form can, and returns how many it did (every interior pixel of the row
// when there are 64 or more, else 0; 0 for a border row or without that
// form). DemosaicBilinearRowAfter then writes the rest
// of row y into the frame: its border and the pixels from column x on.
// Together they store what DemosaicBilinearOutputRows does for that row.
size_t DemosaicBilinearRowPlanes(SimdLevel level, const BayerFrame<uint8_t>& f, int y, uint8_t* const planes[3]);
void DemosaicBilinearRowAfter(SimdLevel level, const BayerFrame<uint8_t>& f, int y, int x);
template <typename T>
void DemosaicVng(const BayerFrame<T>& f, const RowBands& bands = {});
template <typename T>
void DemosaicVngAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands = {});
template <typename T>
void DemosaicPpg(const BayerFrame<T>& f, const RowBands& bands = {});
// PPG in a given form: kScalar is the plain reference, every other level the
// fast rows, equal to it sample for sample.
template <typename T>
void DemosaicPpgAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands = {});

// Runs `body` over the interior rows [first, first + count) in bands.
void RunRows(const RowBands& bands, int first, int count, const RowBody& body);

}  // namespace vantrel::pl
