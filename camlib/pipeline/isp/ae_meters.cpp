/*
 * Reduces the pixels inside a metering rectangle to one brightness number. Each public meter first
 * clips the rectangle to the frame and leaves with -1 if nothing remains, so the later division by
 * Count never meets a zero. The plain meters sum the samples and divide, while the peak meters
 * fill a histogram in the caller's buffer and average its bright end. GetAverageIntensityIsp looks
 * at no pixels and takes ready-made sums from behind them. Nothing is remembered between calls.
 */
#include "pipeline/isp/ae_meters.h"

#include <algorithm>
#include <cstring>

#include "base/trace.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::pl {
namespace {

// The rectangle clipped to the frame, or false when nothing is left.
bool Clip(int32_t w, int32_t h, const Rect& rc, Rect& out) {
  // In a frame 1920 wide, left -10 and right 5000 become 0 and 1920. A rectangle wholly to the
  // right, say left 2000, gives 2000 and 1920, which the test below rejects.
  out = {std::max(rc.left, 0), std::max(rc.top, 0), std::min(rc.right, w), std::min(rc.bottom, h)};
  return out.left < out.right && out.top < out.bottom;
}

bool ClipTraced(const char* name, int32_t w, int32_t h, const Rect& rc, Rect& out) {
  if (Clip(w, h, rc, out)) return true;
  LOG_DEBUG("%s: bad, w = %d, h = %d, rc = [%d, %d, %d, %d]", name, w, h, rc.left, rc.top, rc.right, rc.bottom);
  return false;
}

// Takes a clipped, non-empty rectangle; a negative side would wrap to a huge count. Both sides are
// widened before multiplying, so the product cannot overflow 32 bits.
uint64_t Count(const Rect& c) { return uint64_t(c.right - c.left) * uint64_t(c.bottom - c.top); }

// Limits in 64 bits before narrowing, so a large value ends as 255 and not as its low bits.
int32_t Cap(uint64_t v) { return int32_t(std::min<uint64_t>(v, 255)); }

// Row y of the picture, counted from the top, in a bottom-up buffer.
template <typename T>
const T* PictureRow(const T* data, size_t pitch, int32_t h, int32_t y) {
  // The pitch counts elements of T, not bytes. With h = 4, picture row 0 is buffer row 3 and
  // picture row 3 is buffer row 0.
  return data + size_t(h - 1 - y) * pitch;
}

template <typename T>
uint64_t SumSamples(int32_t w, int32_t h, const Rect& c, const T* data) {
  // Full-scale 16-bit samples would overflow a 32-bit sum after 65537 of them.
  uint64_t sum = 0;
  for (int32_t y = c.top; y < c.bottom; ++y) {
    const T* row = PictureRow(data, size_t(w), h, y);
    for (int32_t x = c.left; x < c.right; ++x) sum += row[x];
  }
  return sum;
}

// Mean of the brightest K samples counted in `histogram` (bins 0..last).
uint64_t PeakMean(const uint32_t* histogram, uint32_t last, uint64_t n, uint32_t percent) {
  // At least one sample is used, so a tiny rectangle or a percentage of 0 cannot cause a division
  // by zero. Example: n = 1000 and 5 per cent give k = 50; with 30 samples at 255 and 40 at 254,
  // all 30 and then 20 are taken, and 12730 / 50 gives 254.
  const uint64_t k = std::max<uint64_t>(n * percent / 100, 1);
  uint64_t taken = 0, sum = 0;
  // The test comes before the decrement, so bin 0 is still visited and the unsigned index is not
  // used after wrapping.
  for (uint32_t v = last + 1; v-- > 0 && taken < k;) {
    const uint64_t use = std::min<uint64_t>(histogram[v], k - taken);
    sum += uint64_t(v) * use;
    taken += use;
  }
  return sum / k;
}

template <typename T>
uint64_t PeakOf(uint32_t percent, int32_t w, int32_t h, const Rect& c, const T* data, uint32_t* histogram,
                uint32_t last) {
  // The buffer is reused from frame to frame, so old counts must go first. It needs room for last
  // + 1 counters.
  std::fill(histogram, histogram + last + 1, 0u);
  for (int32_t y = c.top; y < c.bottom; ++y) {
    const T* row = PictureRow(data, size_t(w), h, y);
    // A sample above the nominal depth lands in the top bin; without the limit it would write past
    // the histogram.
    for (int32_t x = c.left; x < c.right; ++x) ++histogram[std::min<uint32_t>(row[x], last)];
  }
  return PeakMean(histogram, last, Count(c), percent);
}

uint64_t YuvSum(int32_t w, int32_t h, const Rect& c, const uint8_t* data, const int32_t luma[256], uint8_t format) {
  const size_t pitch = size_t(w) * 2;
  int64_t sum = 0;
  for (int32_t y = c.top; y < c.bottom; ++y) {
    const uint8_t* row = PictureRow(data, pitch, h, y);
    if (format == kVuyy) {
      // Two pixels share four bytes, with their luma in bytes 2 and 3. For left = 4 the pointer
      // starts at byte 10, the first luma of the third group.
      const uint8_t* p = row + 2 * size_t(c.left) + 2;
      for (int32_t g = 0, n = ((c.right - c.left - 1) >> 1) + 1; g < n; ++g, p += 4) sum += luma[p[0]] + luma[p[1]];
    } else if (format == kUyvy) {
      // Here luma sits in each odd byte, so one step of two bytes is one pixel.
      const uint8_t* p = row + 2 * size_t(c.left) + 1;
      for (int32_t i = 0; i < c.right - c.left; ++i, p += 2) sum += luma[p[0]];
    }
  }
  return sum > 0 ? uint64_t(sum) : 0;  // luma below 16 counts as 0, never wraps
}

}  // namespace

int32_t AvgIntensityByte(int32_t w, int32_t h, const Rect& rc, const uint8_t* data) {
  Rect c;
  if (!ClipTraced("AvgIntensityByte", w, h, rc, c)) return -1;
  const int32_t mean = Cap(SumSamples(w, h, c, data) / Count(c));
  LOG_DEBUG("%s: %u", "AvgIntensityByte", unsigned(mean));
  return mean;
}

int32_t AvgIntensityUshort(int32_t w, int32_t h, const Rect& rc, const uint16_t* data, uint8_t depth) {
  Rect c;
  if (!ClipTraced("AvgIntensityUshort", w, h, rc, c)) return -1;
  uint64_t mean = SumSamples(w, h, c, data) / Count(c);
  // Brings the mean to the 8-bit scale: at 12 bits, 2048 becomes 128.
  if (depth > 8) mean >>= (depth - 8);
  LOG_DEBUG("%s: %lld", "AvgIntensityUshort", static_cast<long long>(mean));
  return Cap(mean);
}

int32_t PeakAverageIntensityByte(uint32_t percent, int32_t w, int32_t h, const Rect& rc, const uint8_t* data,
                                 uint32_t* histogram) {
  Rect c;
  if (!ClipTraced("PeakAverageIntensityByte", w, h, rc, c)) return -1;
  const int32_t result = Cap(PeakOf(percent, w, h, c, data, histogram, 255));
  LOG_DEBUG("%s: %u", "PeakAverageIntensityByte", unsigned(result));
  return result;
}

int32_t PeakAverageIntensityUshort(uint32_t percent, int32_t w, int32_t h, const Rect& rc, const uint16_t* data,
                                   uint32_t* histogram, uint8_t depth) {
  Rect c;
  if (!ClipTraced("PeakAverageIntensityUshort", w, h, rc, c)) return -1;
  // Keeps the histogram within 65536 counters and the shift below from going negative.
  depth = std::clamp<uint8_t>(depth, 8, 16);
  uint64_t result = PeakOf(percent, w, h, c, data, histogram, (1u << depth) - 1);
  if (depth > 8) result >>= (depth - 8);
  LOG_DEBUG("%s: %u", "PeakAverageIntensityUshort", unsigned(Cap(result)));
  return Cap(result);
}

int32_t AvgIntensityYuv(int32_t w, int32_t h, const Rect& rc, const uint8_t* data, const int32_t luma[256],
                        uint8_t format) {
  Rect c;
  if (!Clip(w, h, rc, c)) return -1;
  const uint64_t mean = YuvSum(w, h, c, data, luma, format) / Count(c);
  LOG_DEBUG("%s = %llu", "AvgIntensityYuv", static_cast<unsigned long long>(mean));
  return Cap(mean);
}

int32_t AvgIntensityGmcy(int32_t w, int32_t h, const Rect& rc, const uint8_t* data) {
  Rect c;
  if (!Clip(w, h, rc, c)) return -1;
  // Multiplying before dividing keeps the fraction: a sum of 7 over 2 pixels gives 10 / 2 = 5,
  // while dividing first would give 4.
  const int32_t result = Cap(((3 * SumSamples(w, h, c, data)) >> 1) / Count(c));
  LOG_DEBUG("%s = %u", "AvgIntensityGmcy", unsigned(result));
  return result;
}

int32_t GetAverageIntensityIsp(int32_t w, int32_t h, const Rect& rc, uint8_t ispDepth, const uint8_t* data,
                               uint8_t format, bool wide) {
  Rect c;
  if (!ClipTraced("GetAverageIntensityIsp", w, h, rc, c)) return -1;
  const uint64_t pixels = uint64_t(w) * uint64_t(h);
  const FormatKind kind = FormatInfo(format) ? FormatInfo(format)->kind : FormatKind::kOther;
  const uint64_t k = format == kRgb888 ? 3 : kind == FormatKind::kYuv ? 2 : 1;
  // The sums lie behind the whole frame, so the offset comes from w and h; the rectangle supplies
  // only the divisor.
  uint64_t offset = pixels * k * (wide ? 2 : 1);
  // Packed 12-bit frames take three bytes for two pixels, rounded up to 16: 1010 pixels need 1515
  // bytes and the sums start at 1520.
  if (format == kRaw12Pack) offset = (pixels * 3 / 2 + 15) & ~uint64_t{15};
  int64_t rgb[3];
  // Copied because the offset need not be aligned for 64-bit reads. The caller must have made sure
  // that 24 bytes exist there.
  std::memcpy(rgb, data + offset, sizeof rgb);
  const double luma = 0.299 * double(rgb[0]) + 0.587 * double(rgb[1]) + 0.114 * double(rgb[2]);
  // Whole part of the weighted sum (negative sums count as 0), then the mean.
  const uint64_t whole = !(luma > 0) ? 0 : luma >= 9.0e18 ? uint64_t{9000000000000000000u} : uint64_t(luma);
  int64_t result = int64_t(whole / Count(c));
  // The shift is capped because moving a 64-bit value by 64 or more is undefined.
  if (ispDepth >= 9) result >>= std::min<uint8_t>(ispDepth - 8, 63);
  LOG_DEBUG("%s: %lld, rgb = %lld, %lld, %lld", "GetAverageIntensityIsp", static_cast<long long>(result),
            static_cast<long long>(rgb[0]), static_cast<long long>(rgb[1]), static_cast<long long>(rgb[2]));
  return Cap(uint64_t(result));
}

}  // namespace vantrel::pl
