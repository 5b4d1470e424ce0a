// Mirror, pseudo colour, negative and rotation of a finished image.
#include "pipeline/core/geometry.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "pipeline/core/convert.h"
#include "pipeline/kernels/sample_ops.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

// Row length in samples, not bytes, with padding included. Memory sizes multiply it by sizeof(S).
template <typename S>
size_t Pitch(int width, uint8_t spp) {
  return PaddedPitch<S>(size_t(width) * spp);
}

template <typename S>
void SwapPixels(S* a, S* b, uint8_t spp) {
  for (uint8_t k = 0; k < spp; ++k) std::swap(a[k], b[k]);
}

// Swaps whole pixels, so the channel order within a pixel survives. At width 5, pixels 0 and 4 and
// pixels 1 and 3 trade places, and pixel 2 stays.
template <typename S>
void ReverseRow(S* row, int width, uint8_t spp) {
  for (int x = 0; x < width / 2; ++x) SwapPixels(row + size_t(x) * spp, row + size_t(width - 1 - x) * spp, spp);
}

// Turns by 90 degrees one way or the other: `dest(x, y)` gives the output
// row and column of source pixel (x, y).
template <typename S, typename Dest>
void RotateQuarter(S* image, S* work, int width, int height, uint8_t spp, Dest dest) {
  if (width < 1 || height < 1 || !work) return;
  // The turned image has rows of `height` pixels and therefore its own pitch. `image` needs room
  // for `width` rows of that pitch, which padding can make larger than the source.
  const size_t in = Pitch<S>(width, spp), out = Pitch<S>(height, spp);
  // The source is set aside first, because writing in the new layout overwrites pixels that are
  // still to be read.
  std::memcpy(work, image, in * size_t(height) * sizeof(S));
  for (int y = 0; y < height; ++y) {
    const S* src = work + size_t(y) * in;
    for (int x = 0; x < width; ++x) {
      const auto [row, column] = dest(x, y);
      std::copy_n(src + size_t(x) * spp, spp, image + size_t(row) * out + size_t(column) * spp);
    }
  }
}

// Memory positions of R, G and B.
struct Order {
  int r, g, b;
};
constexpr Order OrderOf(bool bgr) { return bgr ? Order{2, 1, 0} : Order{0, 1, 2}; }

template <typename S, typename Fn>
void ForEachPixel(S* image, int width, int height, uint8_t spp, Fn fn) {
  // The callbacks write three samples per pixel, so images with fewer are left as they are. A
  // fourth sample is stepped over unchanged.
  if (width < 1 || height < 1 || spp < 3) return;
  const size_t pitch = Pitch<S>(width, spp);
  for (int y = 0; y < height; ++y) {
    S* p = image + size_t(y) * pitch;
    for (int x = 0; x < width; ++x, p += spp) fn(p);
  }
}

// Reads the map without a bounds check: callers limit `level` to map.last first.
template <typename S>
void Paint(S* p, const ColourMapRef<S>& map, uint32_t level, Order o) {
  p[o.r] = map.rgb[0][level];
  p[o.g] = map.rgb[1][level];
  p[o.b] = map.rgb[2][level];
}

template <typename S>
void Negative(S* image, int width, int height, uint8_t spp, uint8_t depth, bool simd) {
  if constexpr (sizeof(S) == 1) {
    (void)depth;
    ApplyNegative8(image, width, height, spp, simd);
  } else {
    ApplyNegative16(image, width, height, spp, depth, simd);
  }
}

// Null planes mean that there is no usable map, which TransformImage checks before painting. The
// three 16-bit planes must have equal length because a single `last` bounds the index into all of
// them, and an empty plane would make size - 1 wrap round.
template <typename T, typename S>
ColourMapRef<S> PseudoMapOf(const Pipeline<T>* p) {
  if constexpr (sizeof(S) == 1) {
    return {{p->pseudo8[0].data(), p->pseudo8[1].data(), p->pseudo8[2].data()}, 255};
  } else {
    // The 8-bit pipeline keeps no 16-bit map.
    for (const auto& t : p->pseudo16)
      if (t.empty() || t.size() != p->pseudo16[0].size()) return {{nullptr, nullptr, nullptr}, 0};
    // clang-format off
    return {{p->pseudo16[0].data(), p->pseudo16[1].data(), p->pseudo16[2].data()},
            uint32_t(p->pseudo16[0].size()) - 1};
    // clang-format on
  }
}

// Measures both the upright and the turned layout, since their padding can differ, and also the
// model's largest frame, so that a later change of resolution need not grow the buffer again.
template <typename T>
size_t LargestImageBytes(const Pipeline<T>* p) {
  const auto bytes = [p](int32_t w, int32_t h) {
    if (w < 1 || h < 1) return size_t{0};
    const size_t a = Pitch<T>(w, p->channels) * size_t(h), b = Pitch<T>(h, p->channels) * size_t(w);
    return std::max(a, b) * sizeof(T);
  };
  size_t n = bytes(p->width, p->height);
  if (p->model) n = std::max(n, bytes(p->model->maxWidth, p->model->maxHeight));
  return n;
}

template <typename T, typename S>
void Rotate(Pipeline<T>* p, S* image, int width, int height) {
  const uint32_t flags = p->settings.flags;
  const uint8_t spp = p->channels;
  // One turn is made even if several flags are set: 90 goes before 180, and 180 before 270. The
  // flags do not add up, so 90 with 180 turns by 90.
  if (!(flags & kFlagRotate90) && (flags & kFlagRotate180)) return Rotate180(image, width, height, spp);
  if (!(flags & (kFlagRotate90 | kFlagRotate270))) return;
  const size_t bytes = Pitch<S>(width, spp) * size_t(height) * sizeof(S);
  S* work = nullptr;
  try {
    work = reinterpret_cast<S*>(EnsureRotateBuffer(p, bytes));
  } catch (const std::bad_alloc&) {
    return;  // no room to turn: the frame goes out unturned rather than lost
  }
  if (flags & kFlagRotate90)
    Rotate90(image, work, width, height, spp);
  else
    Rotate270(image, work, width, height, spp);
}

}  // namespace

template <typename S>
void FlipRowsVertical(int width, int height, S* image, uint8_t spp) {
  if (width < 1 || height < 2) return;
  const size_t pitch = Pitch<S>(width, spp);
  std::vector<S> row(pitch);
  // Rows are exchanged at full pitch, padding included. With an odd height the middle row stays
  // where it is.
  for (int i = 0; i < height / 2; ++i) {
    S* a = image + size_t(i) * pitch;
    S* b = image + size_t(height - 1 - i) * pitch;
    std::copy_n(a, pitch, row.data());
    std::copy_n(b, pitch, a);
    std::copy_n(row.data(), pitch, b);
  }
}

// The imaging kit's mirror computes the same image as these loops; this
// build carries no kit, so the switch changes nothing.
template <typename S>
void FlipImage(uint8_t direction, int width, int height, S* image, uint8_t spp, bool ipp) {
  (void)ipp;
  if (!image || width < 1 || height < 1) return;
  // Bit 0 mirrors left to right and bit 1 top to bottom; a direction of 3 does both, which equals
  // a turn by 180 degrees.
  if (direction & 1) {
    const size_t pitch = Pitch<S>(width, spp);
    for (int y = 0; y < height; ++y) ReverseRow(image + size_t(y) * pitch, width, spp);
  }
  if (direction & 2) FlipRowsVertical(width, height, image, spp);
}

// Takes the level from the first sample alone, as the samples of a grey pixel are equal. A level
// past the end of the map uses its last entry: 300 with a last of 255 reads entry 255.
template <typename S>
void PseudoColorGray(int width, int height, S* image, uint8_t spp, const ColourMapRef<S>& map, bool bgr) {
  const Order o = OrderOf(bgr);
  ForEachPixel(image, width, height, spp, [&](S* p) { Paint(p, map, std::min<uint32_t>(p[0], map.last), o); });
}

template <typename S>
void PseudoColorRgb(int width, int height, S* image, uint8_t spp, const ColourMapRef<S>& map, bool bgr) {
  const Order o = OrderOf(bgr);
  ForEachPixel(image, width, height, spp, [&](S* p) {
    // The level is worked out in full before Paint overwrites the pixel it comes from. Red 200,
    // green 100 and blue 50 give 59.8 + 58.7 + 5.7 = 124.2, so entry 124.
    const double l = p[o.r] * 0.299 + p[o.g] * 0.587 + p[o.b] * 0.114;
    Paint(p, map, ClampTrunc(l, map.last), o);
  });
}

template <typename S>
void Rotate90(S* image, S* work, int width, int height, uint8_t spp) {
  // Counter-clockwise as the rows lie in memory: in a 4 x 3 image the top right pixel (3, 0) goes
  // to row 0, column 0.
  RotateQuarter(image, work, width, height, spp, [width](int x, int y) { return std::pair{width - 1 - x, y}; });
}

template <typename S>
void Rotate270(S* image, S* work, int width, int height, uint8_t spp) {
  // Clockwise as the rows lie in memory: in a 4 x 3 image the top left pixel (0, 0) goes to row 0,
  // column 2.
  RotateQuarter(image, work, width, height, spp, [height](int x, int y) { return std::pair{x, height - 1 - y}; });
}

// Works in place without a buffer, since the size and pitch stay the same: a pixel trades places
// with the one opposite it through the centre.
template <typename S>
void Rotate180(S* image, int width, int height, uint8_t spp) {
  if (!image || width < 1 || height < 1) return;
  const size_t pitch = Pitch<S>(width, spp);
  for (int i = 0; i < height / 2; ++i) {
    S* a = image + size_t(i) * pitch;
    S* b = image + size_t(height - 1 - i) * pitch;
    for (int x = 0; x < width; ++x) SwapPixels(a + size_t(x) * spp, b + size_t(width - 1 - x) * spp, spp);
  }
  // The middle row of an odd height has no partner and is reversed within itself. At height 5 the
  // loop pairs rows 0 and 4 and rows 1 and 3, which leaves row 2.
  if (height % 2) ReverseRow(image + size_t(height - 1) / 2 * pitch, width, spp);
}

// The buffer grows but does not shrink here. Growing can move it, so a returned pointer holds only
// until the next call; a failed allocation throws, and Rotate catches it.
template <typename T>
uint8_t* EnsureRotateBuffer(Pipeline<T>* p, size_t bytes) {
  std::vector<uint8_t>& b = p->rotateWork;
  // Stills may be larger than any frame the pipeline was sized for.
  if (b.empty() || b.size() < bytes) b.resize(std::max(bytes, LargestImageBytes(p)));
  return b.data();
}

// The order matters. Negative follows pseudo colour, so it inverts the painted colours and not the
// level that selects them. Rotation comes last because a quarter turn swaps width and height and
// changes the pitch, while the steps before it use the source layout.
template <typename T, typename S>
void TransformImage(Pipeline<T>* p, S* image, int width, int height, bool grey) {
  if (!image || width < 1 || height < 1) return;
  const PipelineSettings& s = p->settings;
  const uint8_t spp = p->channels;
  FlipImage(s.MirrorDirection, width, height, image, spp, p->ipp);
  const ColourMapRef<S> map = PseudoMapOf<T, S>(p);
  if (p->pseudoActive && spp > 1 && map.rgb[0]) {
    if (grey)
      PseudoColorGray(width, height, image, spp, map, p->colorBgr);
    else
      PseudoColorRgb(width, height, image, spp, map, p->colorBgr);
  }
  if (s.flags & kFlagNegative) Negative(image, width, height, spp, p->bitDepth, p->simd);
  Rotate(p, image, width, height);
}

template <typename T>
void OutputTransform(Pipeline<T>* p, void* first, uint16_t* second, int width, int height, bool grey) {
  // In these modes a 16-bit pipeline delivers 16-bit samples in `first`, and `second` is not
  // touched. Otherwise `first` holds 8-bit samples and a 16-bit pipeline may deliver a 16-bit
  // image in `second` as well; TransformImage skips it when null.
  const bool sixteenOut = sizeof(T) == 2 && (p->rgbMode == 1 || p->rgbMode == 4 || p->rgbMode == 5);
  if (sixteenOut) return TransformImage(p, static_cast<uint16_t*>(first), width, height, grey);
  TransformImage(p, static_cast<uint8_t*>(first), width, height, grey);
  if (sizeof(T) == 2) TransformImage(p, second, width, height, grey);
}

template <typename T>
bool OutputGeometryOn(const Pipeline<T>* p) {
  const PipelineSettings& s = p->settings;
  // The mask matches FlipImage, which reads just these two bits of the direction.
  return (s.MirrorDirection & 3) != 0 || (p->pseudoActive && p->channels > 1) ||
         (s.flags & (kFlagRotate90 | kFlagRotate180 | kFlagRotate270)) != 0;
}

// Conversion comes before the transform, which then works in place on `out` and leaves `work` as
// it was. `convert` writes 8-bit samples, so it must not be set in the modes where OutputTransform
// treats `out` as 16-bit.
template <typename T>
void FinishFrame(Pipeline<T>* p, const T* work, void* out, uint16_t* out2, int width, int height, bool grey,
                 bool convert) {
  if constexpr (sizeof(T) == 2) {
    if (convert && out && work)
      Convert16To8(work, static_cast<uint8_t*>(out), width, height, p->channels, p->bitDepth, p->simd);
  } else {
    (void)work, (void)convert;
  }
  OutputTransform(p, out, out2, width, height, grey);
}

// Listed by sample type apart from the list by pipeline type, because a pipeline of either type
// has TransformImage for both sample sizes.
#define VANTREL_GEOMETRY_S(S)                                                            \
  template void FlipImage<S>(uint8_t, int, int, S*, uint8_t, bool);                      \
  template void FlipRowsVertical<S>(int, int, S*, uint8_t);                              \
  template void PseudoColorGray<S>(int, int, S*, uint8_t, const ColourMapRef<S>&, bool); \
  template void PseudoColorRgb<S>(int, int, S*, uint8_t, const ColourMapRef<S>&, bool);  \
  template void Rotate90<S>(S*, S*, int, int, uint8_t);                                  \
  template void Rotate270<S>(S*, S*, int, int, uint8_t);                                 \
  template void Rotate180<S>(S*, int, int, uint8_t);
VANTREL_GEOMETRY_S(uint8_t)
VANTREL_GEOMETRY_S(uint16_t)
#undef VANTREL_GEOMETRY_S

#define VANTREL_GEOMETRY_T(T)                                                         \
  template uint8_t* EnsureRotateBuffer<T>(Pipeline<T>*, size_t);                      \
  template void TransformImage<T, uint8_t>(Pipeline<T>*, uint8_t*, int, int, bool);   \
  template void TransformImage<T, uint16_t>(Pipeline<T>*, uint16_t*, int, int, bool); \
  template void OutputTransform<T>(Pipeline<T>*, void*, uint16_t*, int, int, bool);   \
  template bool OutputGeometryOn<T>(const Pipeline<T>*);                              \
  template void FinishFrame<T>(Pipeline<T>*, const T*, void*, uint16_t*, int, int, bool, bool);
VANTREL_GEOMETRY_T(uint8_t)
VANTREL_GEOMETRY_T(uint16_t)
#undef VANTREL_GEOMETRY_T

}  // namespace vantrel::pl
