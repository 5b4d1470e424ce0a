// Conversion between a colour temperature/tint pair and white-balance gains
// (256 = unity). Temperature 2000..15000 K, tint 200..2500 (1000 = none).
#pragma once

namespace vantrel::pl {

struct Rgb {
  double r, g, b;
};

// The daylight-locus white point as linear sRGB, largest component 1.
Rgb TemperatureToRgb(double kelvin);
void TempTint2Gain(int temp, int tint, int gains[3]);
// Inverts TemperatureToRgb by bisection for a measured white point.
void RgbToTemperature(const double rgb[3], double* kelvin, double* tintRatio);
// Writes both outputs always; true when both lie in their ranges.
bool Gain2TempTint(const int gains[3], int* temp, int* tint);

}  // namespace vantrel::pl
