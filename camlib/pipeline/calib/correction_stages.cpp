// Accumulation and application stages of the three corrections for raw
// and mono frames (one sample per pixel, packed rows).
#include <algorithm>
#include <new>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "pipeline/calib/correction.h"
#include "pipeline/calib/correction_slot.h"
#include "pipeline/calib/correction_tables.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

// With both sides within the pipeline's, a frame has at most width x height pixels, so buffers of
// that capacity hold any frame let through here.
template <typename T>
bool FitsPipeline(const Pipeline<T>* p, int w, int h) {
  return w >= 1 && h >= 1 && w <= p->width && h <= p->height;
}

// Adds a frame to the running sums. The sums restart when a calibration
// begins or the frame size changes: sums of two geometries would mix pixels.
template <typename T>
void AddFrame(Calibration& cal, const T* frame, FrameSize size, size_t capacity) {
  const size_t n = size.Pixels();
  if (cal.count == 0 || cal.size != size || cal.channels != 1) {
    // Sized for the largest frame at once, so a later change of frame size needs no new memory.
    // Only the part this frame uses is cleared.
    if (cal.sums.size() < capacity) cal.sums.resize(capacity);
    std::fill(cal.sums.begin(), cal.sums.begin() + std::ptrdiff_t(n), 0u);
    cal.size = size;
    cal.channels = 1;
    cal.count = 0;
  }
  // 255 frames of 65535 add to 16711425, well within the 32 bits of a sum.
  for (size_t i = 0; i < n; ++i) cal.sums[i] += frame[i];
  cal.count = uint8_t(std::min(cal.count + 1, 255));
}

template <typename S>
S* PlaneFor(TablePlanes<S>& t, size_t capacity) {
  // Gives room for the largest frame but does not set the table's size; the caller does so once
  // the plane is filled. The pointer holds until the vector next grows.
  if (t.data.size() < capacity) t.data.resize(capacity);
  return t.data.data();
}

// Runs one accumulation under the correction's lock; `finish` computes the
// table when the target is reached. The notification follows the unlock.
template <typename T, typename Finish>
void Accumulate(Pipeline<T>* p, CorrectionKind kind, const T* frame, int w, int h, Finish finish) {
  const CorrectionSlot s = SlotOf(p, kind);
  if (!FitsPipeline(p, w, h)) return;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.calibrating) return;
    AccumulateLocked(s, kind, [&] {
      AddFrame(s.cal, frame, FrameSize{w, h}, size_t(p->width) * size_t(p->height));
      // With a target of 4, the first three frames only add to the sums; the fourth computes the
      // table and ends the calibration. A finish that returns false leaves present as it was.
      if (s.cal.count >= s.cal.target) {
        if (s.cal.target > 0 && finish(s.cal)) s.present = true;
        s.calibrating = false;
      }
    });
  }
  // Both flags are already settled here, so a callback that looks at them sees the outcome of this
  // frame.
  s.Notify();
}

template <typename T>
SampleClass RawClass(const Pipeline<T>* p, uint8_t pattern) {
  // Only the two low bits of the pattern count, so the class receives a value from 0 to 3.
  return SampleClass{p->bayerSites, uint8_t(pattern & 3)};
}

template <typename T>
size_t Capacity(const Pipeline<T>* p) {
  return size_t(p->width) * size_t(p->height);
}

// The sums are kept per pixel and do not depend on the sample class. Only the class passed with
// the frame that reaches the target enters the table.
template <typename T>
void FfcAccumulate(Pipeline<T>* p, const T* frame, int w, int h, SampleClass cls) {
  Accumulate(p, CorrectionKind::kFfc, frame, w, h, [&](const Calibration& cal) {
    TablePlanes<uint32_t>& t = p->corrections->store.ffc.one;
    if (!ComputeGains(cal.sums.data(), cal.size, cls, p->bitDepth, PlaneFor(t, Capacity(p)))) return false;
    // Set only after success, because TableFor hands out a table on the strength of its size.
    t.size = cal.size;
    return true;
  });
}

template <typename T>
void FpncAccumulate(Pipeline<T>* p, const T* frame, int w, int h, SampleClass cls) {
  Accumulate(p, CorrectionKind::kFpnc, frame, w, h, [&](const Calibration& cal) {
    TablePlanes<int32_t>& t = p->corrections->store.fpnc.one;
    if (!ComputeOffsets(cal.sums.data(), cal.size, cls, cal.target, PlaneFor(t, Capacity(p)))) return false;
    t.size = cal.size;
    return true;
  });
}

// The table applies only to frames of the size it was made for.
template <typename S>
const S* TableFor(const TablePlanes<S>& t, int w, int h) {
  return t.size == FrameSize{w, h} ? t.data.data() : nullptr;
}

template <typename T>
T SampleLimit(const Pipeline<T>* p) {
  // At 12 bits, 0xFFFF >> 4 gives 4095. The depth is capped at 16 so that the shift count cannot
  // turn negative; one-byte samples have the limit 255 whatever the depth.
  return sizeof(T) == 1 ? T(0xFF) : T(0xFFFF >> (16 - std::min<uint8_t>(p->bitDepth, 16)));
}

}  // namespace

template <typename T>
void FfcAccumulateRaw(Pipeline<T>* p, const T* frame, int w, int h, uint8_t pattern) {
  FfcAccumulate(p, frame, w, h, RawClass(p, pattern));
}

template <typename T>
void FfcAccumulateMono(Pipeline<T>* p, const T* frame, int w, int h) {
  FfcAccumulate(p, frame, w, h, SampleClass{});
}

template <typename T>
void FpncAccumulateRaw(Pipeline<T>* p, const T* frame, int w, int h, uint8_t pattern) {
  FpncAccumulate(p, frame, w, h, RawClass(p, pattern));
}

template <typename T>
void FpncAccumulateMono(Pipeline<T>* p, const T* frame, int w, int h) {
  FpncAccumulate(p, frame, w, h, SampleClass{});
}

template <typename T>
void DfcAccumulateRaw(Pipeline<T>* p, const T* frame, int w, int h, uint8_t pattern) {
  // Without a model the frame counts as a mosaic, not as mono.
  const bool mono = p->model && p->model->mono();
  const SampleClass cls = mono ? SampleClass{} : RawClass(p, pattern);
  Accumulate(p, CorrectionKind::kDfc, frame, w, h, [&](const Calibration& cal) {
    Corrections<T>& c = *p->corrections;
    T* dark = PlaneFor(c.store.dfc.one, Capacity(p));
    ComputeDark(cal.sums.data(), cal.size.Pixels(), cal.target, dark);
    // Set before the hot pixel search, so the dark table is complete even if the search runs out
    // of memory.
    c.store.dfc.one.size = cal.size;
    // The list describes the new dark table only. The dark table is made
    // whatever the list costs: a list there is no memory for leaves it
    // empty, without repairs, rather than holding pixels of an older table.
    c.hotPixels.clear();
    c.store.hotSize = cal.size;
    // Caught here rather than in AccumulateLocked, which would end the calibration without marking
    // the table present. This way finish still returns true.
    try {
      FindHotPixels(dark, cal.size, cls, mono, p->colorBgr ? 2u : 0u, p->bitDepth, c.hotPixels);
    } catch (const std::bad_alloc&) {
      LOG_ERROR("%s: E_OUTOFMEMORY, hot pixels", "DfcAccumulate");
      c.hotPixels.clear();
    }
    return true;
  });
}

// The host may replace a table while frames run: each application holds
// its correction's lock.
template <typename T>
void ApplyFfc(Pipeline<T>* p, T* frame, int w, int h) {
  std::lock_guard<std::mutex> lock(p->corrections->ffcMutex);
  const uint32_t* gains = TableFor(p->corrections->store.ffc.one, w, h);
  if (!gains) return;
  // A SIMD routine that returns false has declined the frame, and the loop below then corrects it
  // from the first sample. That relies on a refusal leaving the frame untouched. The if constexpr
  // is needed because each routine takes one sample type only.
  if (p->simd) {
    if constexpr (sizeof(T) == 1) {
      if (ApplyFlatGain8Simd(w, h, frame, gains)) return;
    } else {
      if (ApplyFlatGain16Simd(w, h, frame, p->bitDepth, gains)) return;
    }
  }
  // At 12 bits a sample of 3000 with gain 8192, which is 2.0 in 12 fractional bits, gives 6000 and
  // is limited to 4095. The limit applies before the cast to T, which would cut off high bits.
  const uint32_t limit = SampleLimit(p);
  for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
    frame[i] = T(std::min(limit, (uint32_t(frame[i]) * gains[i]) >> 12));
}

template <typename T>
void ApplyDfc(Pipeline<T>* p, T* frame, int w, int h) {
  std::lock_guard<std::mutex> lock(p->corrections->dfcMutex);
  const T* dark = TableFor(p->corrections->store.dfc.one, w, h);
  if (!dark) return;
  if (p->simd) {
    if constexpr (sizeof(T) == 1) {
      if (SubtractDark8Simd(w, h, frame, dark)) return;
    } else {
      // Takes no bit depth, unlike the gain: subtracting a dark value cannot raise a sample above
      // its limit.
      if (SubtractDark16Simd(w, h, frame, dark)) return;
    }
  }
  for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
    frame[i] = frame[i] > dark[i] ? T(frame[i] - dark[i]) : T(0);
}

template <typename T>
void RepairHotPixels(Pipeline<T>* p, T* frame, int w, int h) {
  // Both the configuration and the pipeline's own flag must allow the repair; it is settled before
  // the lock is taken.
  if (!Cfg().EnableDefect || !(p->settings.flags & kFlagDefect)) return;
  Corrections<T>& c = *p->corrections;
  const std::lock_guard<std::mutex> lock(c.dfcMutex);
  if (c.store.hotSize != FrameSize{w, h}) return;
  // In a Bayer mosaic the nearest samples of the same colour in a row or column are two away, in a
  // mono frame one. The border that is skipped grows with this distance: at d = 2 and a width of
  // 10, columns 2 to 7 can be repaired.
  const int d = p->model && p->model->mono() ? 1 : 2;
  const size_t pitch = size_t(w);
  for (const HotPixel& hp : c.hotPixels) {
    const int x = hp.column, y = hp.row;
    if (x < d || y < d || x + d >= w || y + d >= h) continue;
    T* at = frame + size_t(y) * pitch + size_t(x);
    // The row distance is signed so that it can be negated. Four 16-bit samples add to at most
    // 262140, so the sum needs the 32 bits, and the mean rounds down.
    const uint32_t sum = uint32_t(at[-d * std::ptrdiff_t(pitch)]) + at[d * std::ptrdiff_t(pitch)] + at[-d] + at[d];
    *at = T(sum >> 2);
  }
}

template <typename T>
void ApplyFpnc(Pipeline<T>* p, T* frame, int w, int h) {
  std::lock_guard<std::mutex> lock(p->corrections->fpncMutex);
  const int32_t* offsets = TableFor(p->corrections->store.fpnc.one, w, h);
  if (!offsets) return;
  if constexpr (sizeof(T) == 2) {
    // The depth goes along because a negative offset raises the sample. In the 8-bit branch the
    // upper bound is simply 255.
    SubtractFpn16(w, h, frame, offsets, p->bitDepth);
  } else {
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
      frame[i] = T(std::clamp<int64_t>(int64_t{frame[i]} - offsets[i], 0, 255));
  }
}

// A stage called from another file needs its line here for both sample types; without it the call
// compiles but does not link.
#define VANTREL_STAGES(T)                                                        \
  template void FfcAccumulateRaw<T>(Pipeline<T>*, const T*, int, int, uint8_t);  \
  template void FfcAccumulateMono<T>(Pipeline<T>*, const T*, int, int);          \
  template void DfcAccumulateRaw<T>(Pipeline<T>*, const T*, int, int, uint8_t);  \
  template void FpncAccumulateRaw<T>(Pipeline<T>*, const T*, int, int, uint8_t); \
  template void FpncAccumulateMono<T>(Pipeline<T>*, const T*, int, int);         \
  template void ApplyFfc<T>(Pipeline<T>*, T*, int, int);                         \
  template void ApplyDfc<T>(Pipeline<T>*, T*, int, int);                         \
  template void RepairHotPixels<T>(Pipeline<T>*, T*, int, int);                  \
  template void ApplyFpnc<T>(Pipeline<T>*, T*, int, int);
VANTREL_STAGES(uint8_t)
VANTREL_STAGES(uint16_t)
#undef VANTREL_STAGES

}  // namespace vantrel::pl
