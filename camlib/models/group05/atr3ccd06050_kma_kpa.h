// ATR3CCD06050KMA and ATR3CCD06050KPA: the cooled 2748 x 2200 Sony CCD
// (4.54 um pixels) on the 32-bit board, read whole or as 2748 x 1092, a
// cooler, a fan of four levels and the sensor's temperature. The two differ
// in their mode word, their line stretches and their 2748 x 1092 timing.
// Descriptions read by the cooled CCD camera (common/cooled_ccd.cpp).
#pragma once

#include <cstdint>

#include "models/common/cooled_ccd_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3ccd06050 {

// Stretches by speed 0 and 1: USB 3 link, USB 2.0 link at 14 bits, at 8 bits.
inline constexpr CooledCcdDesc kSensorKma = {
    0xA2003, {{800, 5000, 1400}, {0, 4000, 900}}, 119, 1211, {0x4601E, 0xB402B, 0x9CC4D0}};
inline constexpr CooledCcdDesc kSensorKpa = {
    0xA2504, {{800, 4900, 1450}, {30, 3990, 800}}, 140, 1301, {0xA001, 0x7400D, 0xA164F7}};

inline constexpr ResolutionRow kRes2748x2200at7[] = {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}};
inline constexpr uint64_t kCcdRow = kCooledRow | f::kVariant1 | f::kRaw14 | f::kTriggerExternal;
constexpr Model CooledCcd(const Model& m) {
  return m.Flags(kCcdRow | f::kMono)
      .Speed(1, 1)
      .Resolutions(kRes2748x2200at7)
      .Fan(4)
      .IoLines(4)
      .PixelSize(4.54f)
      .PixelFormat(NX_PIXELFORMAT_RAW14)
      .Tec(true, 106)
      .MaxGain(4700)
      .Exposure(60, 3600000000, 100000);
}

inline constexpr Model kEntryKma =
    CooledCcd(Model(u"ATR3CCD06050KMA", "atr3ccd06050kma").Usb3(0x103A, 0x104E, u"ATR3CCD06050KMA(USB2.0)"))
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(CooledCcdFactory<kSensorKma>);
inline constexpr Model kEntryKpa =
    CooledCcd(Model(u"ATR3CCD06050KPA", "atr3ccd06050kpa").Usb3(0x1039, 0x104D, u"ATR3CCD06050KPA(USB2.0)"))
        .Flags(kCcdRow)
        .Mosaic(kGRBG)
        .Colour(kNeutral)
        .Factory(CooledCcdFactory<kSensorKpa>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntryKma}, {20, kEntryKpa}};

}  // namespace vantrel::group05::atr3ccd06050
