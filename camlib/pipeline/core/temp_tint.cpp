/*
 * Converts between a temperature/tint pair and integer gains through one white-point model. The
 * forward path evaluates TemperatureToRgb and takes reciprocals; the way back turns gains into a
 * white point and bisects that same function until its blue-to-red ratio matches. Both directions
 * pair 6503/1000 with equal gains, so neutral survives a round trip exactly.
 */
#include "pipeline/core/temp_tint.h"

#include <algorithm>

#include "pipeline/core/convert.h"

namespace vantrel::pl {

Rgb TemperatureToRgb(double t) {
  const double t2 = t * t, t3 = t2 * t;
  double x;
  if (t <= 4000)
    x = 2.7475e8 / t3 - 985980 / t2 + 1174.44 / t + 0.145986;
  else if (t <= 7000)
    x = -4.607e9 / t3 + 2967800 / t2 + 99.11 / t + 0.244063;
  else
    x = -2.0064e9 / t3 + 1901800 / t2 + 247.48 / t + 0.23704;
  const double y = 2.87 * x - 3 * x * x - 0.275;
  const double X = x / y, Z = (1 - x - y) / y;
  const double r = 3.24071 * X - 1.53726 - 0.498571 * Z;
  const double g = -0.969258 * X + 1.87599 + 0.0415557 * Z;
  const double b = 0.0556352 * X - 0.203996 + 1.05707 * Z;
  const double m = std::max({r, g, b, 0.0});
  return {r / m, g / m, b / m};
}

void TempTint2Gain(int temp, int tint, int gains[3]) {
  if (temp == 6503 && tint == 1000) {
    gains[0] = gains[1] = gains[2] = 256;
    return;
  }
  temp = std::clamp(temp, 2000, 15000);
  tint = std::clamp(tint, 200, 2500);
  const Rgb w = TemperatureToRgb(temp);
  gains[0] = TruncInt(256 / w.r);
  // Tint divides the white's green and so multiplies the green gain: 2000 doubles it, 1000 leaves
  // it alone.
  gains[1] = TruncInt(256 / (w.g / (tint * 0.001)));
  gains[2] = TruncInt(256 / w.b);
}

void RgbToTemperature(const double rgb[3], double* kelvin, double* tintRatio) {
  const double smallest = std::min({rgb[0], rgb[1], rgb[2]});
  const double w[3] = {rgb[0] / smallest, rgb[1] / smallest, rgb[2] / smallest};
  double lo = 2000, hi = 15000, t = 8500;
  Rgb c;
  do {
    c = TemperatureToRgb(t);
    // The model turns bluer as t rises, so a candidate bluer than the target lowers the upper
    // bound. The 13000 K bracket is halved 11 times, to about 6.3 K.
    if (c.b * w[0] > c.r * w[2])
      hi = t;
    else
      lo = t;
    t = (lo + hi) / 2;
  } while (!(hi - lo <= 10));
  *kelvin = t;
  *tintRatio = c.g * w[0] / (c.r * w[1]);
}

bool Gain2TempTint(const int gains[3], int* temp, int* tint) {
  if (gains[0] == gains[1] && gains[1] == gains[2]) {
    *temp = 6503;
    *tint = 1000;
    return true;
  }
  const double w[3] = {256.0 / gains[0], 256.0 / gains[1], 256.0 / gains[2]};
  double kelvin = 0, ratio = 0;
  RgbToTemperature(w, &kelvin, &ratio);
  *temp = TruncInt(kelvin);
  *tint = TruncInt(ratio * 1000);
  return *temp >= 2000 && *temp <= 15000 && *tint >= 200 && *tint <= 2500;
}

}  // namespace vantrel::pl
