// EXCCD00300KMC and EXCCD00300KPA (mono and colour, the same code): the
// 640 x 480 CCD with four line lengths at one 28.6364 MHz clock, longer still
// for 12-bit samples, and the exposure resolved to single clocks: whole lines
// and the position of the shutter inside the last one.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/group01/tables.h"

namespace vantrel::group01::exccd00300kmc {

inline constexpr CcdTiming kFastest = {205, 845, 116, 25, 505};
inline constexpr CcdSpeedTiming kSpeeds = {kFastest, 3, 100, 600};

inline constexpr CcdSensor kExccd00300kmc = [] {
  CcdSensor s;
  s.afe = &kAfe640;
  s.timing = kFastest;
  s.speeds = &kSpeeds;
  s.slowClockMHz = s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kClocks;
  s.exposureOffset = 520;
  s.shortestTail = 125;
  s.tailReplacement = 107;
  s.gainOutOfRange = 225;
  s.trigger = CcdTrigger::kGate;
  s.start = CcdStart::kSpeed;
  s.frame = CcdFrame::kFixed;
  s.frameBytes = 640 * 480;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00300KMA", "exccd00300kmc").Usb(0x8309)
    .Flags(f::kVariant1 | f::kMono | f::kRaw12 | f::kTriggerSoftware | f::kRaw8).Speed(3, 3)
    .Resolutions(kRes640).PixelSize(5.6f).Mosaic(kMono).MaxGain(500).Exposure(19, 240000000, 12000)
    .Factory(CcdFactory<kExccd00300kmc>);
// clang-format on

// clang-format off
inline constexpr Model kEntryKpa = Model(u"EXCCD00300KPA", "exccd00300kpa").Usb(0x830A)
    .Flags(f::kVariant1 | f::kRaw12 | f::kTriggerSoftware | f::kRaw8).Speed(3, 3).Resolutions(kRes640)
    .PixelSize(5.6f).Mosaic(kGBRG).Curve().Colour(kNeutral).MaxGain(500).Exposure(19, 240000000, 12000)
    .Factory(CcdFactory<kExccd00300kmc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}, {220, kEntryKpa}};

}  // namespace vantrel::group01::exccd00300kmc
