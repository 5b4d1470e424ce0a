// White and black balance measurements over the AWB and ABB rectangles.
// Rectangle rows count from the top of the picture while the frame buffer
// holds the bottom row first; a sample's Bayer site follows its buffer row.
#include "pipeline/isp/balance.h"

#include <algorithm>
#include <cstring>

#include "base/trace.h"
#include "host/clock.h"
#include "pipeline/core/convert.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/isp/balance_window.h"

namespace vantrel::pl {
namespace {

// Offsets of the camera's own sums behind the pixels of a frame, 64 bits
// each.
constexpr size_t kIspWhiteSums = 24, kIspBlackSums = 48, kIspMonoSum = 24, kSumBytes = 8;

int64_t ReadSum(const uint8_t* at) {
  int64_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

BalanceSums IspSums(const uint8_t* stats, size_t pixelBytes, size_t offset, const Window& w, int channels) {
  BalanceSums s{};
  const uint32_t count = uint32_t(w.bottom - w.top) * uint32_t(w.right - w.left);
  for (int k = 0; k < 3; ++k) {
    s.sum[k] = double(ReadSum(stats + pixelBytes + offset + (channels == 1 ? 0 : 8 * size_t(k))));
    s.count[k] = count;
  }
  return s;
}

void TraceSums(const char* name, const char* path, const BalanceSums& s, bool mono) {
  if (mono)
    LOG_DEBUG("%s: %s, %.1f", name, path, s.sum[0]);
  else
    LOG_DEBUG("%s: %s, %.1f, %.1f, %.1f", name, path, s.sum[0], s.sum[1], s.sum[2]);
}

// Bayer samples of the window per colour R, G, B; `black` (R, G, B) is
// subtracted first, saturating at 0, when given.
template <typename T>
BalanceSums SumRaw(const Pipeline<T>* p, const T* frame, const Window& w, uint8_t pattern, const uint16_t* black) {
  uint64_t sum[3] = {};
  uint32_t count[3] = {};
  const uint8_t* sites = p->bayerSites + (pattern & 3) * 4;
  for (int y = w.top; y < w.bottom; ++y) {
    const int row = w.h - 1 - y;
    const T* line = frame + size_t(row) * size_t(w.w);
    for (int x = w.left; x < w.right; ++x) {
      const uint8_t site = sites[(x & 1) * 2 + (row & 1)];
      const int k = p->colorBgr ? 2 - site : site;
      uint32_t v = line[x];
      if (black) v = v > black[k] ? v - black[k] : 0;
      sum[k] += v;
      ++count[k];
    }
  }
  BalanceSums s{};
  for (int k = 0; k < 3; ++k) s.sum[k] = double(sum[k]), s.count[k] = count[k];
  return s;
}

template <typename T>
BalanceSums SumMono(const T* frame, const Window& w) {
  uint64_t sum = 0;
  for (int y = w.top; y < w.bottom; ++y) {
    const T* line = frame + size_t(w.h - 1 - y) * size_t(w.w);
    for (int x = w.left; x < w.right; ++x) sum += line[x];
  }
  const uint32_t count = uint32_t(std::max(0, w.bottom - w.top)) * uint32_t(std::max(0, w.right - w.left));
  return BalanceSums{{double(sum), double(sum), double(sum)}, {count, count, count}};
}

BalanceSums SumBmp(const Pipeline<uint8_t>* p, const uint8_t* image, const Window& w, const uint16_t* black) {
  const size_t pitch = (size_t(w.w) * p->channels + 3) & ~size_t{3};
  uint64_t sum[3] = {};
  for (int y = w.top; y < w.bottom; ++y) {
    const uint8_t* line = image + size_t(w.h - 1 - y) * pitch;
    for (int x = w.left; x < w.right; ++x)
      for (int c = 0; c < 3; ++c) {
        const int k = p->colorBgr ? 2 - c : c;
        uint32_t v = line[size_t(x) * p->channels + c];
        if (black) v = v > black[k] ? v - black[k] : 0;
        sum[k] += v;
      }
  }
  const uint32_t count = uint32_t(std::max(0, w.bottom - w.top)) * uint32_t(std::max(0, w.right - w.left));
  return BalanceSums{{double(sum[0]), double(sum[1]), double(sum[2])}, {count, count, count}};
}

// Bytes of one pixel in the frames that carry the camera's sums.
size_t StatsPixelBytes(uint8_t format) {
  switch (format) {
    case kRgb888:
      return 3;
    case kYuv411:
    case kVuyy:
    case kYuv444:
    case kUyvy:
      return 2;
    default:
      return 1;
  }
}

template <typename T>
bool IspBlack(const Pipeline<T>* p) {
  return p->ispSubtractsBlack;
}
template <typename T>
bool IspWhite(const Pipeline<T>* p) {
  return p->model && p->model->isp();
}

// The black-balance offsets subtracted before white balance, or null.
template <typename T>
const uint16_t* SubtractedBlack(const Pipeline<T>* p, uint16_t out[3]) {
  const uint32_t mask = sizeof(T) == 1 ? 0xFF : 0xFFFF;
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    out[k] = uint16_t(uint16_t(p->settings.blackOffsets[k]) & mask);
    any = any || p->settings.blackOffsets[k] != 0;
  }
  return !p->ispSubtractsBlack && any ? out : nullptr;
}

// The black-balance result callback gets the offsets whatever the
// measurement gave.
template <typename T>
void ReportBlack(Pipeline<T>* p) {
  const uint16_t levels[3] = {uint16_t(p->settings.blackOffsets[0]), uint16_t(p->settings.blackOffsets[1]),
                              uint16_t(p->settings.blackOffsets[2])};
  if (p->callbacks.BlackLevelProc) p->callbacks.BlackLevelProc(levels);
}

// One measurement: its trace name, whether the camera measures it itself,
// where the camera's sums lie behind the pixels, and whether it is mono.
struct Measurement {
  const char* name;
  bool isp;
  size_t ispOffset;
  bool mono;
  // The sums lie within the bytes of the frame that can hold them.
  bool Sent(size_t sumsBytes) const { return ispOffset + (mono ? 1 : 3) * kSumBytes <= sumsBytes; }
};

template <typename T>
const uint8_t* Bytes(const T* frame) {
  return reinterpret_cast<const uint8_t*>(frame);
}

// The window of the rectangle, then the camera's sums (behind `stats`, whose
// pixels are `pixelBytes` each) or the software sums of the binned window.
// The camera's sums are taken only where the frame has room for them ahead
// of its trailer's own fields; otherwise the pixels are measured, as for a
// camera without them. False when the rectangle leaves nothing to measure.
template <typename T, typename Soft>
bool Measure(const Pipeline<T>* p, const Measurement& m, const Rect& r, const int32_t* roi, uint8_t bin,
             const uint8_t* stats, size_t pixelBytes, Soft soft, BalanceSums& out) {
  Window w;
  if (!OpenWindow(m.name, r, roi, p->width, p->height, w)) return false;
  if (m.isp && stats && m.Sent(p->frameSumsBytes)) {
    out = IspSums(stats, pixelBytes * size_t(w.w) * size_t(w.h), m.ispOffset, w, m.mono ? 1 : 3);
    TraceSums(m.name, "isp", out, m.mono);
    return true;
  }
  BinWindow(w, bin);
  out = soft(w);
  TraceSums(m.name, "software", out, m.mono);
  return true;
}

}  // namespace

template <typename T>
void BBInitRaw(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin, uint8_t pattern) {
  BalanceSums s;
  const auto soft = [&](const Window& w) { return SumRaw(p, frame, w, pattern, nullptr); };
  if (Measure(p, {"BBInitRaw", IspBlack(p), kIspBlackSums, false}, p->abbRect, roi, bin, Bytes(frame), sizeof(T), soft,
              s))
    FinishBlackBalance(p, s);
}

template <typename T>
void WBInitRaw(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin, uint8_t pattern) {
  BalanceSums s;
  uint16_t black[3];
  const auto soft = [&](const Window& w) { return SumRaw(p, frame, w, pattern, SubtractedBlack(p, black)); };
  if (Measure(p, {"WBInitRaw", IspWhite(p), kIspWhiteSums, false}, p->awbRect, roi, bin, Bytes(frame), sizeof(T), soft,
              s))
    FinishWhiteBalance(p, s);
}

template <typename T>
void BBInitMono(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin) {
  BalanceSums s;
  const auto soft = [&](const Window& w) { return SumMono(frame, w); };
  if (Measure(p, {"BBInitMono", IspBlack(p), kIspMonoSum, true}, p->abbRect, roi, bin, Bytes(frame), sizeof(T), soft,
              s))
    FinishBlackBalance(p, s);
}

void BBInitBmp(Pipeline<uint8_t>* p, const uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* stats) {
  BalanceSums s;
  const auto soft = [&](const Window& w) { return SumBmp(p, image, w, nullptr); };
  if (Measure(p, {"BBInitBmp", IspBlack(p), kIspBlackSums, false}, p->abbRect, roi, bin, stats,
              StatsPixelBytes(p->pixelFormat), soft, s))
    FinishBlackBalance(p, s);
}

void WBInitBmp(Pipeline<uint8_t>* p, const uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* stats) {
  BalanceSums s;
  uint16_t black[3];
  const auto soft = [&](const Window& w) { return SumBmp(p, image, w, SubtractedBlack(p, black)); };
  if (Measure(p, {"WBInitBmp", IspWhite(p), kIspWhiteSums, false}, p->awbRect, roi, bin, stats,
              StatsPixelBytes(p->pixelFormat), soft, s))
    FinishWhiteBalance(p, s);
}

template <typename T>
void RawBalanceSteps(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin, uint8_t pattern) {
  if (p->bbOnce.exchange(false)) {
    BBInitRaw(p, frame, roi, bin, pattern);
    ReportBlack(p);
  }
  if (IsAwbDue(p, host::MonotonicMs())) {
    WBInitRaw(p, frame, roi, bin, pattern);
    NotifyWhiteBalance(p);
  }
}

template <typename T>
void MonoBalanceSteps(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin) {
  if (!p->bbOnce.exchange(false)) return;
  BBInitMono(p, frame, roi, bin);
  ReportBlack(p);
}

void RgbBalanceSteps(Pipeline<uint8_t>* p, const uint8_t* image, const int32_t* roi, uint8_t bin,
                     const uint8_t* stats) {
  if (p->bbOnce.exchange(false)) {
    BBInitBmp(p, image, roi, bin, stats);
    ReportBlack(p);
  }
  if (IsAwbDue(p, host::MonotonicMs())) {
    WBInitBmp(p, image, roi, bin, stats);
    NotifyWhiteBalance(p);
  }
}

#define VANTREL_BALANCE_MEASURE(T)                                                            \
  template void BBInitRaw<T>(Pipeline<T>*, const T*, const int32_t*, uint8_t, uint8_t);       \
  template void WBInitRaw<T>(Pipeline<T>*, const T*, const int32_t*, uint8_t, uint8_t);       \
  template void BBInitMono<T>(Pipeline<T>*, const T*, const int32_t*, uint8_t);               \
  template void RawBalanceSteps<T>(Pipeline<T>*, const T*, const int32_t*, uint8_t, uint8_t); \
  template void MonoBalanceSteps<T>(Pipeline<T>*, const T*, const int32_t*, uint8_t);
VANTREL_BALANCE_MEASURE(uint8_t)
VANTREL_BALANCE_MEASURE(uint16_t)
#undef VANTREL_BALANCE_MEASURE

}  // namespace vantrel::pl
