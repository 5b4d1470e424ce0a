/*
 * Turns a typed length and a drawn pixel length into pixels per metre, with 0 as the shared sign
 * of failure from parsing, unit lookup and result.
 */
#include "measure/calibration.h"

#include <cmath>

#include "measure/measure_vocabulary.h"

double calibrationUnitScale(int unitIndex) {
  switch (unitIndex) {
    case 0:
      return 1e9;
    case 1:
      return 1e6;
    case 2:
      return 1000;
    case 3:
      return 100;
    case 4:
      return 1;
    case 5:
      return 1 / 0.0254;
    default:
      return 0;
  }
}

double readTypedNumber(const QString& text) {
  bool ok = false;
  const double v = fullWidthToAscii(text).trimmed().toDouble(&ok);
  return ok ? v : 0;
}

bool validCalibrationLength(double length) { return std::isfinite(length) && length > 0; }

double calibrationResolution(double pixels, double length, int unitIndex) {
  const double scale = calibrationUnitScale(unitIndex);
  if (!validCalibrationLength(pixels) || !validCalibrationLength(length) || scale <= 0) return 0;
  // 200 pixels over 50 µm give 4e6. The quotient can still overflow or underflow, hence the second
  // check.
  const double r = pixels / length * scale;
  return validCalibrationLength(r) ? r : 0;
}
