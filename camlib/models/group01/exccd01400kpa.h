// EXCCD01400KPA: a progressive 1360 x 1024 CCD with four line lengths at
// 28.6364 MHz, longer still for 12-bit samples, and its frame gate in FPGA
// register 0x000D. An unforced speed change to the index in force writes
// nothing.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/group01/tables.h"

namespace vantrel::group01::exccd01400kpa {

inline constexpr CcdTiming kFastest = {474, 1834, 392, 30, 1054};
inline constexpr CcdSpeedTiming kSpeeds = {kFastest, 3, 100, 1466};

inline constexpr CcdSensor kExccd01400kpa = [] {
  CcdSensor s;
  s.afe = &kAfe1360;
  s.timing = kFastest;
  s.speeds = &kSpeeds;
  s.speedRowZeroAt = 3;
  s.slowClockMHz = s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kLineTime;
  s.gainOutOfRange = 225;
  s.trigger = CcdTrigger::kGateOrHold;
  s.gate = ccdreg::kGateProgressive;
  s.start = CcdStart::kSpeed;
  s.unchangedSpeedIsNoop = true;
  s.frame = CcdFrame::kPerSample;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPA", "exccd01400kpa").Usb(0x814D)
    .Flags(f::kVariant1 | f::kRaw12 | f::kTriggerSoftware | f::kRaw8).Speed(3, 3).Resolutions(kRes1360)
    .PixelSize(6.45f).Mosaic(kRGGB).Curve().Colour(kColour28).MaxGain(500).Exposure(126, 240000000, 12000)
    .Factory(CcdFactory<kExccd01400kpa>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

}  // namespace vantrel::group01::exccd01400kpa
