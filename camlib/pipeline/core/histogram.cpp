/*
 * Counts image samples into histograms and hands the results to the host's callbacks.
 * HistogramPoint serves a whole image: it takes the pending request, counts into callerCounts,
 * publishes under histogramMutex and then calls the host. For an image counted in bands, the same
 * steps are separate functions: take the request, count each band without publishing, let
 * PublishBandHistograms add up the sets, then call the hook. The full-depth counts of
 * CalcHistogramV2 share neither the request nor the lock.
 */
#include "pipeline/core/histogram.h"

#include <vector>

#include "pipeline/core/convert.h"
#include "pipeline/kernels/simd.h"

namespace vantrel::pl {
namespace {

// Samples of depth d above 8 bits fall into 256 bins by a shift.
template <typename T>
uint32_t BinShift(const Pipeline<T>* p) {
  // At 12 bits the shift is 4, so the highest code, 4095, falls into bin 255.
  return p->bitDepth > 8 ? p->bitDepth - 8u : 0u;
}

// The luma weights of the pipeline's tables, the same products for the
// codes beyond 255 of 16-bit samples.
template <typename T>
double Weight(const Pipeline<T>* p, int k, uint32_t v) {
  // The table has 256 entries per channel, so a larger code would read past its end and is
  // multiplied directly instead.
  static constexpr double kWeights[3] = {0.299, 0.587, 0.114};
  return v < 256 ? p->lumaWeight[k][v] : v * kWeights[k];
}

template <typename T, typename Fn>
void ForEachPixel(const Pipeline<T>* p, const T* image, int width, int rows, Fn fn) {
  // A negative width must not reach the cast below, which would turn it into a huge size.
  if (width <= 0 || rows <= 0) return;
  const uint8_t spp = p->channels;
  // The pitch counts samples, not bytes: 5 pixels of 3 8-bit samples are 15 samples, and the next
  // row starts at sample 16.
  const size_t pitch = PaddedPitch<T>(size_t(width) * spp);
  for (int r = 0; r < rows; ++r) {
    const T* px = image + size_t(r) * pitch;
    for (int c = 0; c < width; ++c, px += spp) fn(px);
  }
}

}  // namespace

template <typename T>
void PublishHistogram(Pipeline<T>* p, const HistogramCounts& a, const HistogramCounts& b, bool grey) {
  std::lock_guard<std::mutex> lock(p->histogramMutex);
  for (int h = 0; h < 4; ++h)
    for (int i = 0; i < 256; ++i) {
      // A grey count fills only bins[0]; the other three may hold an earlier colour frame's
      // counts, so set 0 is published four times.
      const int from = grey ? 0 : h;
      p->histogram[h][i] = static_cast<float>(a.bins[from][i] + b.bins[from][i]);
    }
}

template <typename T>
void CalcHistogram(Pipeline<T>* p, bool grey, const T* image, int width, int rows, bool publish,
                   HistogramCounts& counts, bool bgr) {
  const uint32_t sh = BinShift(p);
  constexpr uint32_t kMask = sizeof(T) == 1 ? 0xFF : 0xFFFF;
  if (grey) {
    for (uint32_t& bin : counts.bins[0]) bin = 0;
    // The mask keeps the index inside the 256 bins even for a sample above the pipeline's depth.
    ForEachPixel(p, image, width, rows, [&](const T* px) { ++counts.bins[0][(px[0] >> sh) & 0xFF]; });
  } else {
    counts.Clear();
    const int ir = bgr ? 2 : 0, ib = bgr ? 0 : 2;
    ForEachPixel(p, image, width, rows, [&](const T* px) {
      const uint32_t r = px[ir], g = px[1], b = px[ib];
      // The sum is truncated, not rounded: R 200, G 100, B 50 give 59.8 + 58.7 + 5.7 = 124.2,
      // counted as 124.
      const uint32_t luma = ClampTrunc(Weight(p, 0, r) + Weight(p, 1, g) + Weight(p, 2, b), kMask);
      ++counts.bins[0][((luma & kMask) >> sh) & 0xFF];
      ++counts.bins[1][(r >> sh) & 0xFF];
      ++counts.bins[2][(g >> sh) & 0xFF];
      ++counts.bins[3][(b >> sh) & 0xFF];
    });
  }
  // One image has one set of counters, so the second summand is all zeros.
  if (publish) PublishHistogram(p, counts, HistogramCounts{}, grey);
}

template <typename T>
void CalcHistogramV2(Pipeline<T>* p, const T* image, int width, int rows, bool grey, bool bgr) {
  const HistogramV2Hook hook = p->histogramV2Hook;
  if (!hook.fn) return;
  const size_t bins = size_t(1) << p->bitDepth;
  const uint32_t top = uint32_t(bins - 1);
  // One block holds the arrays back to back: at 12 bits grey takes 4096 counters and colour 12288,
  // with G from 4096 and B from 8192 whatever the byte order of the image.
  std::vector<uint32_t> counts((grey ? 1 : 3) * bins, 0);
  // Samples above the depth (a stray value of a 16-bit stage) count in the
  // top bin rather than past the buffer.
  const auto bin = [top](uint32_t v) { return v < top ? v : top; };
  if (grey) {
    ForEachPixel(p, image, width, rows, [&](const T* px) { ++counts[bin(px[0])]; });
  } else {
    const int ir = bgr ? 2 : 0, ib = bgr ? 0 : 2;
    ForEachPixel(p, image, width, rows, [&](const T* px) {
      ++counts[bin(px[ir])];
      ++counts[bins + bin(px[1])];
      ++counts[2 * bins + bin(px[ib])];
    });
  }
  // Bit 15 of the depth argument tells the host that there is a single grey array: 12 bits arrive
  // as 0x800C for grey and 0x000C for colour.
  hook.fn(counts.data(), grey ? (p->bitDepth | 0x8000u) : p->bitDepth, hook.ctx);
}

template <typename T>
bool TakeHistogramRequest(Pipeline<T>* p) {
  // Reading and clearing are one atomic step, so a request set by another thread meanwhile is not
  // lost. A value of 1 returns true and leaves 0; a value of 2 returns true on every call.
  return p->histogramRequest.fetch_and(~1u) != 0;
}

template <typename T>
void PublishBandHistograms(Pipeline<T>* p, bool grey) {
  HistogramCounts workers{};
  // The counters are read without a lock, so the bands must have finished. Every running worker's
  // set is added, including one left over from an earlier frame unless it was cleared or refilled.
  for (unsigned k = 0; k < p->workers.count(); ++k) workers.Add(p->workerCounts[k]);
  PublishHistogram(p, p->callerCounts, workers, grey);
}

// Called outside the histogram lock: the host may read anything it likes.
template <typename T>
void CallHistogramHook(Pipeline<T>* p) {
  const HistogramHook hook = p->histogramHook;
  // The host gets pointers to the pipeline's own arrays, which the next publication overwrites.
  if (hook.fn) hook.fn(p->histogram[0], p->histogram[1], p->histogram[2], p->histogram[3], hook.ctx);
}

template <typename T>
void HistogramPoint(Pipeline<T>* p, const T* image, int width, int rows, bool grey) {
  if (TakeHistogramRequest(p)) {
    CalcHistogram(p, grey, image, width, rows, true, p->callerCounts, p->colorBgr);
    CallHistogramHook(p);
  }
  CalcHistogramV2(p, image, width, rows, grey, p->colorBgr);
}

#define VANTREL_HISTOGRAM(T)                                                                             \
  template void CalcHistogram<T>(Pipeline<T>*, bool, const T*, int, int, bool, HistogramCounts&, bool);  \
  template void CalcHistogramV2<T>(Pipeline<T>*, const T*, int, int, bool, bool);                        \
  template void PublishHistogram<T>(Pipeline<T>*, const HistogramCounts&, const HistogramCounts&, bool); \
  template void HistogramPoint<T>(Pipeline<T>*, const T*, int, int, bool);                               \
  template bool TakeHistogramRequest<T>(Pipeline<T>*);                                                   \
  template void PublishBandHistograms<T>(Pipeline<T>*, bool);                                            \
  template void CallHistogramHook<T>(Pipeline<T>*);
VANTREL_HISTOGRAM(uint8_t)
VANTREL_HISTOGRAM(uint16_t)
#undef VANTREL_HISTOGRAM

}  // namespace vantrel::pl
