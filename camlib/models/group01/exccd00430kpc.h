// EXCCD00430KPC: the two-field GMCY CCD of EXCCD00430KPA with four line
// lengths, longer still for 12-bit samples (two bytes each, 1496-byte lines).
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/group01/tables.h"

namespace vantrel::group01::exccd00430kpc {

inline constexpr CcdTiming kFastest = {212, 960, 134, 26, 314};
inline constexpr CcdSpeedTiming kSpeeds = {kFastest, 3, 100, 700};

inline constexpr CcdSensor kExccd00430kpc = [] {
  CcdSensor s = TwoFieldSensor(kFastest, 288);
  s.speeds = &kSpeeds;
  s.speedRowZeroAt = -1;  // the program's own row
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.trigger = CcdTrigger::kGateOrHold;
  s.start = CcdStart::kSpeed;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KPB", "exccd00430kpc").Usb(0x805A)
    .Flags(f::kVariant2 | f::kTriggerSoftware | f::kGmcy8 | f::kGmcy12).Speed(3, 3).Resolutions(kRes748x576)
    .PixelSize(8.6f, 8.3f).FrameBytes(925952).BlockSize(95744).PixelFormat(9).Mosaic(kRGGB).Fields(2)
    .Colour(kNeutral).MaxGain(500).Exposure(203, 3600000000u, 50000).Factory(CcdFactory<kExccd00430kpc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

}  // namespace vantrel::group01::exccd00430kpc
