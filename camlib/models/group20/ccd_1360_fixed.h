// The 1360 x 1024 progressive CCD boards of this group on one fixed line of
// 1834 clocks at 14.3182 or 28.6364 MHz, without a frame gate: the 1360
// program in the alternate AFE form, the exposure in whole lines of
// 1834 / f us, a frame at least 1054 lines long. The boards differ in
// whether their open sends the legacy steps.
#pragma once

#include "models/ccd/ccd_afe.h"
#include "models/ccd/ccd_sensor.h"

namespace vantrel::group20 {

inline constexpr CcdSensor Ccd1360Fixed(bool legacyOpenSteps) {
  CcdSensor s;
  s.afe = &kAfe1360;
  s.timing = {474, 1834, 392, 30, 1054};
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kLineTime;
  s.gainOutOfRange = 225;
  s.runMode = 1;
  s.legacyOpenSteps = legacyOpenSteps;
  return s;
}

}  // namespace vantrel::group20
