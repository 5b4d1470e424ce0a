/*
 * Fills caller-owned buffers with values computed once per setting, so that pixel code can index
 * instead of calculate. CalcLut composes three temporary stage tables and an optional curve into
 * one; ToneCurve passes each sample through Filmic, a logarithmic rescale and SrgbEncode.
 * CalcHsbMatrix produces the fixed-point coefficients that FillProductTables expands, and
 * CalcVignetTable writes distances that serve as indices into its gain table. No state is kept
 * between calls, so each buffer must already have its full size.
 */
#include "pipeline/core/tone_tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trace.h"
#include "pipeline/core/convert.h"

namespace vantrel::pl {
namespace {

uint32_t MaxOf(uint8_t depth) { return (1u << depth) - 1; }

void ContrastTable(uint32_t* con, uint32_t max, uint8_t mode, int contrast) {
  const double mid = (max + 1) * 0.5;
  for (uint32_t i = 0; i <= max; ++i) {
    if (contrast == 0) {
      con[i] = i;
      continue;
    }
    // Mode 0 pivots on mid, which maps to itself. With max 255 and contrast 51 the slope is 1.2,
    // so 138 becomes 128 + 10 * 1.2 = 140.
    const double v = mode != 0 ? (i - mid * contrast) / 255 + i : (i - mid) * contrast / 255 + i;
    con[i] = ClampTrunc(v, max);
  }
}

void BrightnessTable(uint32_t* bright, uint32_t max, int brightness) {
  for (uint32_t i = 0; i <= max; ++i) {
    if (brightness > 0) {
      // Brightness 255 makes the factor infinite: code 0 gives NaN (stored
      // as 0) and every other code max.
      const double v = (255.0 / (255 - brightness) - 1) * i + i;
      bright[i] = ClampTrunc(v, max);
    } else {
      // Integer division truncates toward zero, so the darkening is rounded down: at brightness
      // -51 code 100 loses 20 and becomes 80, while code 1 loses nothing. The signed 64-bit
      // product keeps the negative value from wrapping.
      const int64_t q = int64_t{i} * brightness / 255;
      bright[i] = static_cast<uint32_t>(std::min<int64_t>(max, std::max<int64_t>(0, i + q)));
    }
  }
}

void GammaTable(uint32_t* gam, uint32_t max, int gamma) {
  const double g = gamma / 100.0;
  // Normalising by max keeps both end codes in place for a positive gamma. Gamma 200 takes code
  // 128 of 255 to 64; 100 bypasses pow, so truncation cannot disturb the identity.
  for (uint32_t j = 0; j <= max; ++j) gam[j] = gamma == 100 ? j : ClampTrunc(max * std::pow(double(j) / max, g), max);
}

template <typename T>
void TraceLut(const T* out, uint8_t depth, int contrast, int brightness, int gamma, bool curve) {
  const uint32_t max = MaxOf(depth);
  if (LogOn(kTraceDebug) && LogOn(kLogRegister))
    log_print("%s: bitdepth = %hhu, con = %d, bri = %d, gmm = %d, curve = %d, max = %u", "CalcLut", depth, contrast,
              brightness, gamma, curve ? 1 : 0, max);
  if (!LogOn(kLogLut)) return;
  // Each row reads 16 entries, so the table length must be a multiple of 16: max 255 gives 271 /
  // 16 = 16 rows. The verbose switch is tested again before every row.
  for (uint32_t row = 0; row < (max + 16) / 16 && LogOn(kLogVerbose); ++row) {
    const T* e = out + row * 16;
    log_print("%s: %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu, %hu", "CalcLut",
              uint16_t(e[0]), uint16_t(e[1]), uint16_t(e[2]), uint16_t(e[3]), uint16_t(e[4]), uint16_t(e[5]),
              uint16_t(e[6]), uint16_t(e[7]), uint16_t(e[8]), uint16_t(e[9]), uint16_t(e[10]), uint16_t(e[11]),
              uint16_t(e[12]), uint16_t(e[13]), uint16_t(e[14]), uint16_t(e[15]));
  }
}

}  // namespace

template <typename T>
void CalcLut(T* out, uint8_t depth, uint8_t contrastMode, int contrast, int brightness, int gamma, const T* curve) {
  const uint32_t max = MaxOf(depth);
  std::vector<uint32_t> con(max + 1), bright(max + 1), gam(max + 1);
  ContrastTable(con.data(), max, contrastMode, contrast);
  BrightnessTable(bright.data(), max, brightness);
  GammaTable(gam.data(), max, gamma);
  for (uint32_t i = 0; i <= max; ++i) {
    // Each stage's output indexes the next table, so every stage has to stay within 0..max. A
    // curve needs max + 1 entries for the same reason.
    const uint32_t v = gam[bright[con[i]]];
    out[i] = curve ? curve[v] : static_cast<T>(v);
  }
  TraceLut(out, depth, contrast, brightness, gamma, curve != nullptr);
}
template void CalcLut<uint8_t>(uint8_t*, uint8_t, uint8_t, int, int, int, const uint8_t*);
template void CalcLut<uint16_t>(uint16_t*, uint8_t, uint8_t, int, int, int, const uint16_t*);

double SrgbEncode(double x) {
  // Inputs within 2^-52 of 1 return exactly 1. ToneCurve truncates after scaling, so a result a
  // rounding error below 1 would store 254 instead of 255.
  if (x + 0x1p-52 >= 1) return 1;
  const double y = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 0.4166666666666667) - 0.055;
  return std::clamp(y, 0.0, 1.0);
}

namespace {

double Filmic(double x) { return std::clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }

template <typename T>
void ToneCurve(double a, double b, double c, size_t n, T* out) {
  const double lo = a * c / 255;
  const double top = std::log10(Filmic(a)), bottom = std::log10(Filmic(lo));
  const double m = std::log10(0.0003035269835488375);
  for (size_t i = 0; i < n; ++i) {
    const double x = lo + double(i) / double(n - 1) * (a - lo);
    const double l = std::log10(Filmic(x));
    // The fraction runs from 1 at lo to 0 at a, so the last entry is 10^0 = 1 and stores full
    // scale. For b = 1 the first entry starts at 0.0003035, which SrgbEncode raises to about
    // 1/255.
    const double o = std::clamp(std::pow(10.0, (top - l) / (top - bottom) * m * b), 0.0, 1.0);
    out[i] = static_cast<T>(ClampTrunc(SrgbEncode(o) * double(n - 1), uint32_t(n - 1)));
  }
}

}  // namespace

void CalcToneCurve(double a, double b, double c, uint8_t* out) { ToneCurve(a, b, c, 256, out); }
void CalcToneCurve(double a, double b, double c, uint8_t depth, uint16_t* out) {
  ToneCurve(a, b, c, size_t{1} << depth, out);
}

size_t ResampleCurve16(uint16_t* out, const uint16_t* in, uint8_t depth) {
  const unsigned shift = 16u - depth;
  const size_t n = size_t{1} << depth;
  // The input needs 65,536 entries whatever the depth. At depth 12 entry 1 reads in[16] and drops
  // 4 bits; at depth 16 this is a plain copy.
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint16_t>(in[i << shift] >> shift);
  return n;
}

template <typename T>
void CalcLevelTable(T* out, uint8_t depth, uint8_t low, uint8_t high) {
  const uint32_t max = MaxOf(depth);
  // Needs a depth of at least 8, since a negative shift is undefined. Only the black point scales
  // with depth; the slope 255 / (high - low) does not. At depth 8 with levels 16 and 235, code 126
  // becomes 110 * 255 / 219, stored as 128.
  const int64_t black = int64_t{low} << (depth - 8);
  const int denominator = int{high} - int{low};
  for (uint32_t i = 0; i <= max; ++i) {
    const int64_t s = std::max<int64_t>(i - black, 0);
    // high == low divides by zero: +infinity stores max, NaN (s = 0) stores 0.
    out[i] = static_cast<T>(ClampTrunc(double(s) * 255.0 / denominator, max));
  }
}
template void CalcLevelTable<uint8_t>(uint8_t*, uint8_t, uint8_t, uint8_t);
template void CalcLevelTable<uint16_t>(uint16_t*, uint8_t, uint8_t, uint8_t);

template <typename T>
void CalcWBGainLut(const int gains[3], T* out0, T* out1, T* out2, uint8_t depth) {
  const uint32_t max = MaxOf(depth);
  const int m = std::min({gains[0], gains[1], gains[2]});
  T* const outs[3] = {out0, out1, out2};
  for (int k = 0; k < 3; ++k) {
    // Dividing by the smallest gain keeps every factor at 1 or more, so no channel gets darker.
    // Gains 512, 256, 384 give 2, 1 and 1.5; an 8-bit red of 200 then saturates at 255. One gain
    // at or below zero makes all three tables the identity.
    const double factor = m > 0 ? double(gains[k]) / m : 1.0;
    for (uint32_t i = 0; i <= max; ++i) outs[k][i] = static_cast<T>(m > 0 ? ClampTrunc(factor * i, max) : i);
  }
}
template void CalcWBGainLut<uint8_t>(const int[3], uint8_t*, uint8_t*, uint8_t*, uint8_t);
template void CalcWBGainLut<uint16_t>(const int[3], uint16_t*, uint16_t*, uint16_t*, uint8_t);

void CalcHsbMatrix(int hue, int saturation, const double m[9], HsbTables& out) {
  const double theta = hue * 3.141592653589793 / 180;
  // Saturation 128 is unity: with hue 0 it makes h the identity, while saturation 0 turns each row
  // into the luma weights and so gives grey. The rows sum to about 1 at any setting, which leaves
  // neutral colours neutral.
  const double s = saturation * 0.0078125;
  const double cs = s * std::cos(theta), sn = s * std::sin(theta);
  // clang-format off
  const double h[9] = {
      0.299 + 0.701 * cs + 0.16774 * sn,  0.587 - 0.587 * cs + 0.329309 * sn,  0.114 - 0.114 * cs - 0.497049 * sn,
      0.299 - 0.299 * cs - 0.328113 * sn, 0.587 + 0.413 * cs + 0.035467 * sn,  0.114 - 0.114 * cs + 0.292646 * sn,
      0.299 - 0.299 * cs + 1.249547 * sn, 0.587 - 0.587 * cs - 1.046339 * sn,  0.114 + 0.886 * cs - 0.203207 * sn,
  };
  // clang-format on
  std::copy(h, h + 9, out.hsb);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      out.combined[r * 3 + c] = TruncInt(16384 * (h[r * 3] * m[c] + h[r * 3 + 1] * m[3 + c] + h[r * 3 + 2] * m[6 + c]));
}

void FillProductTables(const int32_t combined[9], uint32_t entries, int32_t* const tables[9]) {
  for (int k = 0; k < 9; ++k)
    for (uint32_t j = 0; j < entries; ++j) {
      // A coefficient above 2 times a 16-bit code leaves int32: saturate.
      const int64_t p = int64_t{j} * combined[k];
      tables[k][j] = static_cast<int32_t>(std::clamp<int64_t>(p, INT32_MIN, INT32_MAX));
    }
}

bool IsIdentityMatrix(const double m[9]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!(std::fabs(m[3 * i + j] - (i == j ? 1.0 : 0.0)) <= 1.1920928955078125e-7)) return false;
  return true;
}

namespace {

int32_t ToPixel(int32_t p, int32_t size) {
  // Adds half a unit to round to nearest: 5,000,000 of 1920 gives 960. A negative p wraps to a
  // huge unsigned value and ends as 0, and 10,000,000 is held at the last pixel, 1919.
  const uint64_t q = (static_cast<uint64_t>(int64_t{p} * size) + 5000000u) / 10000000u;
  const int32_t v = q > 0xFFFFFFFFu ? 0 : static_cast<int32_t>(static_cast<uint32_t>(q));
  if (v < 0) return 0;
  return v >= size ? size - 1 : v;
}

int32_t ToRelative(int32_t p, int32_t size) {
  if (size == 0) return 0;
  // Rounds to nearest so that pixels survive the trip back: 1919 of 1920 gives 9,994,792, which
  // ToPixel returns to 1919. Negative positions wrap and give 0 here too.
  const uint64_t q = (static_cast<uint64_t>(int64_t{p}) * 10000000u + uint64_t(uint32_t(size)) / 2) / uint32_t(size);
  return q > 0xFFFFFFFFu ? 0 : static_cast<int32_t>(static_cast<uint32_t>(q));
}

}  // namespace

Rect RelativeToRect(const Rect& in, int32_t width, int32_t height) {
  Rect r{ToPixel(in.left, width), ToPixel(in.top, height), ToPixel(in.right, width), ToPixel(in.bottom, height)};
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

Rect RectToRelative(const Rect& in, int32_t width, int32_t height) {
  return {ToRelative(in.left, width), ToRelative(in.top, height), ToRelative(in.right, width),
          ToRelative(in.bottom, height)};
}

int VignetGainCount(int width, int height) {
  return TruncInt(std::sqrt((width * 0.5) * (width * 0.5) + (height * 0.5) * (height * 0.5)) + 0.5);
}

void CalcVignetTable(double amount, double midpoint, int width, int height, int32_t* distance, double* gain) {
  if (width < 1 || height < 1) return;
  // Even a 1 x 1 frame gives n = 1, so the division by n below is defined. The farthest pixel is
  // (0, 0), whose truncated distance cannot exceed n, so every distance is a valid index into the
  // n + 1 gains.
  const int n = VignetGainCount(width, height);
  const int cx = width / 2, cy = height / 2;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const double dy = cy - r, dx = cx - c;
      distance[size_t(r) * width + c] = TruncInt(std::sqrt(dy * dy + dx * dx));
    }
  for (int i = 0; i <= n; ++i) {
    // The angle stays 0, and the gain 1, up to n * midpoint, then grows linearly to (1 - midpoint)
    // * amount. Amount 0.5 with midpoint 0.5 ends at angle 0.25 and a gain of about 1.135; a
    // negative amount uses cos^4 itself and darkens.
    const double angle = std::max(i - n * midpoint, 0.0) / n * amount;
    const double c4 = std::pow(std::cos(angle), 4);
    gain[i] = amount >= 0 ? 1 / c4 : c4;
  }
}

}  // namespace vantrel::pl
