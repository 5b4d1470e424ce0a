// Tables computed from the sums of a calibration. Pure functions over the
// sums, so tests can check the arithmetic without a pipeline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pipeline/calib/correction_state.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// The colour class (0..2) of a sample: from the Bayer site table for raw
// frames, always 0 for mono frames (sites null).
struct SampleClass {
  const uint8_t* sites = nullptr;
  uint8_t pattern = 0;
  unsigned Count() const { return sites ? 3 : 1; }
  unsigned At(size_t x, size_t y) const { return sites ? sites[pattern * 4 + (x & 1) * 2 + (y & 1)] : 0; }
};

// Gains 4096 x class sum / (class count x max(sum, 1)), capped at
// 0xFFFFFFFF >> bits. False, `out` untouched, when a class sums to 0.
bool ComputeGains(const uint32_t* sums, FrameSize size, SampleClass cls, uint8_t bits, uint32_t* out);
// Offsets: a sample's mean minus its class mean, truncated. False, `out`
// untouched, when a class sums to 0 or the target is 0.
bool ComputeOffsets(const uint32_t* sums, FrameSize size, SampleClass cls, uint8_t target, int32_t* out);
// Dark values: a sample's mean (integer division); target at least 1.
template <typename T>
void ComputeDark(const uint32_t* sums, size_t count, uint8_t target, T* out);
// Appends the hot pixels of a new dark table to `list`; nothing when the
// frame is too bright to be dark. `redClass` is the class that means red.
template <typename T>
void FindHotPixels(const T* dark, FrameSize size, SampleClass cls, bool mono, unsigned redClass, uint8_t bits,
                   std::vector<HotPixel>& list);

}  // namespace vantrel::pl
