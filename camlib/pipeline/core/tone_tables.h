// Builders of the per-sample tables: the tone table (contrast, brightness,
// gamma, optionally a curve), the fixed and computed tone-mapping curves, the
// level-range and white-balance gain tables, the hue/saturation matrix with
// its product tables, and the small geometry helpers the settings use.
// Tables have 2^depth entries; T is uint8_t (depth 8) or uint16_t.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl {

// out[i] = curve[gamma[bright[con[i]]]] (no curve stage when curve is null).
template <typename T>
void CalcLut(T* out, uint8_t depth, uint8_t contrastMode, int contrast, int brightness, int gamma, const T* curve);

// The built-in fixed curve: 256 bytes, and its 65,536-entry 16-bit form
// (monotone cubic through the 256 knots).
const uint8_t* FixedCurve8();
const uint16_t* FixedCurve16();

double SrgbEncode(double x);
// The computed (logarithmic) tone-mapping curve of 256 or 2^depth entries.
void CalcToneCurve(double a, double b, double c, uint8_t* out);
void CalcToneCurve(double a, double b, double c, uint8_t depth, uint16_t* out);
// out[i] = in[i << (16 - depth)] >> (16 - depth); returns 2^depth.
size_t ResampleCurve16(uint16_t* out, const uint16_t* in, uint8_t depth);

// One level-range table for a black point `low` and white point `high`
// (8-bit levels, scaled to the depth).
template <typename T>
void CalcLevelTable(T* out, uint8_t depth, uint8_t low, uint8_t high);

// Gain tables of R, G, B; the channel of the smallest gain keeps the
// identity, and gains <= 0 give identity tables.
template <typename T>
void CalcWBGainLut(const int gains[3], T* out0, T* out1, T* out2, uint8_t depth);

// Hue/saturation matrix H, its product with the colour-correction matrix M in
// fixed point (x 16384) and the per-coefficient product tables (entries
// 0..max, j x C saturated to int32).
struct HsbTables {
  double hsb[9];
  int32_t combined[9];
};
void CalcHsbMatrix(int hue, int saturation, const double matrix[9], HsbTables& out);
void FillProductTables(const int32_t combined[9], uint32_t entries, int32_t* const tables[9]);

bool IsIdentityMatrix(const double m[9]);

// Rectangle {left, top, right, bottom} between units of 1/10,000,000 of the
// frame and pixels.
struct Rect {
  int32_t left, top, right, bottom;
};
Rect RelativeToRect(const Rect& in, int32_t width, int32_t height);
Rect RectToRelative(const Rect& in, int32_t width, int32_t height);

// Vignetting: n = rounded half diagonal; `distance` has width x height
// entries, `gain` n + 1.
int VignetGainCount(int width, int height);
void CalcVignetTable(double amount, double midpoint, int width, int height, int32_t* distance, double* gain);

}  // namespace vantrel::pl
