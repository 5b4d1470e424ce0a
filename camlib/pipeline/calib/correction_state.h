// What each of the three per-pixel corrections (flat field, dark field,
// fixed-pattern noise) keeps besides its flags and lock: the running
// calibration and the table planes, each bound to the frame size it was
// made for so that a region of interest or another resolution never meets
// planes of a different geometry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::pl {

enum class CorrectionKind : uint8_t { kFfc, kDfc, kFpnc };

struct FrameSize {
  int32_t w = 0, h = 0;
  size_t Pixels() const { return size_t(w) * size_t(h); }
  bool operator==(const FrameSize& o) const { return w == o.w && h == o.h; }
  bool operator!=(const FrameSize& o) const { return !(*this == o); }
};

// A running calibration: sums of one sample (raw, mono) or of three
// interleaved channels (RGB) per pixel of `size`.
struct Calibration {
  uint8_t target = 0, count = 0;
  FrameSize size;
  uint8_t channels = 0;
  std::vector<uint32_t> sums;
};

// Planes of table samples; `size` is the frame they apply to, empty when
// the planes hold nothing usable. Memory is kept for reuse.
template <typename S>
struct TablePlanes {
  std::vector<S> data;
  FrameSize size;
  bool Holds() const { return size.w > 0 && size.h > 0; }
};

// One correction's table: a plane for raw and mono frames, three planes
// (red, green, blue) for RGB frames.
template <typename S>
struct CorrectionTable {
  TablePlanes<S> one, rgb;
};

template <typename T>
struct CorrectionStore {
  Calibration ffcCal, dfcCal, fpncCal;
  CorrectionTable<uint32_t> ffc;  // gains, 12 fraction bits
  CorrectionTable<T> dfc;         // dark values
  CorrectionTable<int32_t> fpnc;  // offsets
  FrameSize hotSize;              // the frame the hot-pixel list was found on
};

}  // namespace vantrel::pl
