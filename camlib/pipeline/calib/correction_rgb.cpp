/*
 * Calibrates and applies the three corrections on 8-bit colour frames. While a correction
 * calibrates, each frame is added to 32-bit sums per pixel and channel; the frame that reaches the
 * target turns them into a table, which the apply functions then use on live frames of the same
 * size. Two layouts meet here: images have interleaved samples in padded rows, while sums and
 * tables are packed planes in the order red, green, blue. Sums, tables and the hot pixel list are
 * shared between threads and are touched under the mutex of their correction.
 */
#include "pipeline/calib/correction_rgb.h"

#include <algorithm>

#include "base/dllcfg.h"
#include "pipeline/calib/correction_slot.h"
#include "pipeline/calib/correction_tables.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

using P = Pipeline<uint8_t>;

// Memory position of the red, green and blue sample of a pixel.
struct Channels {
  unsigned at[3];
};
// For a BGR frame red is the third sample, so at[0] is 2.
Channels RgbPositions(const P* p) { return p->colorBgr ? Channels{{2, 1, 0}} : Channels{{0, 1, 2}}; }

// Visits every pixel with its packed index.
template <typename Fn>
void ForEachPixel(const P* p, int w, int h, Fn fn) {
  // The first index addresses the image, the second a plane. With 5 pixels of 3 samples, a row of
  // 15 bytes is padded to 16, so the pixel at x = 1, y = 2 starts at byte 35 and has plane index
  // 11.
  const size_t spp = p->channels, pitch = PaddedPitch8(size_t(w) * spp);
  for (size_t y = 0; y < size_t(h); ++y)
    for (size_t x = 0; x < size_t(w); ++x) fn(y * pitch + x * spp, y * size_t(w) + x);
}

bool Fits(const P* p, int w, int h) { return p->channels >= 3 && w >= 1 && h >= 1 && w <= p->width && h <= p->height; }

// Sums kept as three planes red, green, blue. They restart when a
// calibration begins or the frame size changes.
void AddFrame(const P* p, Calibration& cal, const uint8_t* image, FrameSize size) {
  const size_t n = size.Pixels();
  // The planes start at multiples of n, so sums of another size or channel count cannot be
  // continued. The one-plane stages use the same Calibration, with channels set to 1.
  if (cal.count == 0 || cal.size != size || cal.channels != 3) {
    if (cal.sums.size() < 3 * n) cal.sums.resize(3 * n);
    std::fill(cal.sums.begin(), cal.sums.begin() + std::ptrdiff_t(3 * n), 0u);
    cal.size = size;
    cal.channels = 3;
    cal.count = 0;
  }
  const Channels c = RgbPositions(p);
  ForEachPixel(p, size.w, size.h, [&](size_t at, size_t i) {
    for (size_t k = 0; k < 3; ++k) cal.sums[k * n + i] += image[at + c.at[k]];
  });
  // The count stops at 255 instead of wrapping to 0, which would make the next frame start the
  // sums afresh.
  cal.count = uint8_t(std::min(cal.count + 1, 255));
}

template <typename Finish>
void Accumulate(P* p, CorrectionKind kind, const uint8_t* image, int w, int h, Finish finish) {
  const CorrectionSlot s = SlotOf(p, kind);
  if (!image || !Fits(p, w, h)) return;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    // Read under the lock, as another thread may have ended the calibration. A frame that comes
    // outside a calibration is dropped without a notification.
    if (!s.calibrating) return;
    AccumulateLocked(s, kind, [&] {
      AddFrame(p, s.cal, image, FrameSize{w, h});
      // The calibration ends here whether or not a table results. A target of 0 ends it at the
      // first frame without a table, and present keeps its earlier value.
      if (s.cal.count >= s.cal.target) {
        if (s.cal.target > 0 && finish(s.cal)) s.present = true;
        s.calibrating = false;
      }
    });
  }
  s.Notify();
}

// Computes each plane with `one` into a scratch table first: a channel
// that yields nothing leaves the stored table as it was.
template <typename S, typename One>
bool ComputePlanes(TablePlanes<S>& table, const Calibration& cal, One one) {
  // If memory runs out here or in the resize below, the exception passes to AccumulateLocked with
  // the stored table unchanged, since the copy comes after both.
  const size_t n = cal.size.Pixels();
  std::vector<S> planes(3 * n);
  for (size_t k = 0; k < 3; ++k)
    if (!one(cal.sums.data() + k * n, planes.data() + k * n)) return false;
  if (table.data.size() < planes.size()) table.data.resize(planes.size());
  std::copy(planes.begin(), planes.end(), table.data.begin());
  table.size = cal.size;
  return true;
}

template <typename S>
const S* TableFor(const TablePlanes<S>& t, int w, int h) {
  return t.size == FrameSize{w, h} ? t.data.data() : nullptr;
}

// Applies `fn(sample, plane value)` to every red, green and blue sample,
// under the correction's lock: the host may replace the table meanwhile.
template <typename S, typename Fn>
void ApplyPlanes(P* p, uint8_t* image, int w, int h, std::mutex& lock, const TablePlanes<S>& table, Fn fn) {
  // Taken before the table is looked up: a resize by another thread could move the samples and
  // leave the pointer dangling.
  const std::lock_guard<std::mutex> guard(lock);
  const S* planes = image && p->channels >= 3 ? TableFor(table, w, h) : nullptr;
  if (!planes) return;
  const size_t n = size_t(w) * size_t(h);
  const Channels c = RgbPositions(p);
  ForEachPixel(p, w, h, [&](size_t at, size_t i) {
    for (size_t k = 0; k < 3; ++k) image[at + c.at[k]] = fn(image[at + c.at[k]], planes[k * n + i]);
  });
}

}  // namespace

void FfcAccumulateRgb(P* p, const uint8_t* image, int w, int h) {
  Accumulate(p, CorrectionKind::kFfc, image, w, h, [&](const Calibration& cal) {
    return ComputePlanes(p->corrections->store.ffc.rgb, cal, [&](const uint32_t* sums, uint32_t* out) {
      // Each plane holds a single colour, so it goes in with the default SampleClass, as a mono
      // frame does.
      return ComputeGains(sums, cal.size, SampleClass{}, 8, out);
    });
  });
}

void DfcAccumulateRgb(P* p, const uint8_t* image, int w, int h) {
  Accumulate(p, CorrectionKind::kDfc, image, w, h, [&](const Calibration& cal) {
    return ComputePlanes(p->corrections->store.dfc.rgb, cal, [&](const uint32_t* sums, uint8_t* out) {
      ComputeDark(sums, cal.size.Pixels(), cal.target, out);
      // ComputeDark reports no failure, so every channel yields a plane.
      return true;
    });
  });
}

void FpncAccumulateRgb(P* p, const uint8_t* image, int w, int h) {
  Accumulate(p, CorrectionKind::kFpnc, image, w, h, [&](const Calibration& cal) {
    return ComputePlanes(p->corrections->store.fpnc.rgb, cal, [&](const uint32_t* sums, int32_t* out) {
      return ComputeOffsets(sums, cal.size, SampleClass{}, cal.target, out);
    });
  });
}

void ApplyFfcRgb(P* p, uint8_t* image, int w, int h) {
  Corrections<uint8_t>& c = *p->corrections;
  // Gains have 12 fractional bits, so 4096 leaves a sample as it is. A sample of 200 with gain
  // 6144 gives 300 and is limited to 255; narrowing it without the limit would give 44.
  ApplyPlanes(p, image, w, h, c.ffcMutex, c.store.ffc.rgb,
              [](uint8_t v, uint32_t gain) { return uint8_t(std::min<uint32_t>(255, (uint32_t(v) * gain) >> 12)); });
}

void ApplyDfcRgb(P* p, uint8_t* image, int w, int h) {
  Corrections<uint8_t>& c = *p->corrections;
  // The comparison keeps the result from wrapping: 10 with a dark value of 12 gives 0, not 254.
  ApplyPlanes(p, image, w, h, c.dfcMutex, c.store.dfc.rgb,
              [](uint8_t v, uint8_t dark) { return v > dark ? uint8_t(v - dark) : uint8_t(0); });
}

void ApplyFpncRgb(P* p, uint8_t* image, int w, int h) {
  Corrections<uint8_t>& c = *p->corrections;
  // Offsets are signed, so both ends need the clamp: 250 with offset -20 gives 270 and becomes
  // 255, while 20 with offset 30 becomes 0. In 64 bits the subtraction cannot overflow for any
  // offset.
  ApplyPlanes(p, image, w, h, c.fpncMutex, c.store.fpnc.rgb,
              [](uint8_t v, int32_t offset) { return uint8_t(std::clamp<int64_t>(int64_t{v} - offset, 0, 255)); });
}

// Each channel of a listed pixel becomes the mean of the same channel of
// its four neighbours; pixels at the border have no four and are kept.
void RepairHotPixelsRgb(P* p, uint8_t* image, int w, int h) {
  if (!image || p->channels < 3 || !Cfg().EnableDefect || !(p->settings.flags & kFlagDefect)) return;
  Corrections<uint8_t>& c = *p->corrections;
  // The hot pixel list is guarded by the dark correction's mutex; it has none of its own.
  const std::lock_guard<std::mutex> lock(c.dfcMutex);
  if (c.store.hotSize != FrameSize{w, h}) return;
  // Signed, because the neighbours above and to the left are reached through negative offsets.
  const ptrdiff_t spp = p->channels, pitch = ptrdiff_t(PaddedPitch8(size_t(w) * p->channels));
  for (const HotPixel& hp : c.hotPixels) {
    const int x = hp.column, y = hp.row;
    if (x < 1 || y < 1 || x + 1 >= w || y + 1 >= h) continue;
    uint8_t* at = image + y * pitch + x * spp;
    for (int k = 0; k < 3; ++k) {
      // The first operand is widened, and four samples add to at most 1020. The shift rounds down:
      // 10, 11, 11 and 11 give 43 and thus 10.
      const uint32_t sum = uint32_t(at[k - pitch]) + at[k + pitch] + at[k - spp] + at[k + spp];
      at[k] = uint8_t(sum >> 2);
    }
  }
}

}  // namespace vantrel::pl
