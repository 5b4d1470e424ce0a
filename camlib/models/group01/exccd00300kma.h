// EXCCD00300KMA (and its triggered twin, internal name exccd00300kmb): the
// 640 x 480 CCD on one fixed line of 845 clocks, its pixel clock halved at
// speed index 0. Only the twin has a frame gate, so only it triggers.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/group01/tables.h"

namespace vantrel::group01::exccd00300kma {

inline constexpr CcdTiming kVga = {205, 845, 116, 25, 505};
inline constexpr AfeReplacement kRowsKma[] = {{0x006, 0x1EC}, {0x037, 0x2A}, {0x038, 0x420}};
inline constexpr AfeReplacement kRowsKmb[] = {{0x006, 0x1EC}, {0x038, 0x420}};

inline constexpr CcdSensor Vga(const AfeReplacement* rows, size_t count, CcdTrigger trigger) {
  CcdSensor s;
  s.afe = &kAfe640;
  s.afeRows.rows = rows;
  s.afeRows.count = count;
  s.timing = kVga;
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kLineTime;
  s.gainOutOfRange = 225;
  s.trigger = trigger;
  s.frame = CcdFrame::kPerSample;
  return s;
}

inline constexpr CcdSensor kExccd00300kma = Vga(kRowsKma, 3, CcdTrigger::kNone);
inline constexpr CcdSensor kExccd00300kmb = Vga(kRowsKmb, 2, CcdTrigger::kGate);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00300KMA", "exccd00300kma")
    .Usb(0x8306).Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1)
    .Resolutions(kRes640).PixelSize(5.6f).Mosaic(kMono).MaxGain(500).Exposure(126, 240000000, 12000)
    .Factory(CcdFactory<kExccd00300kma>);
// clang-format on

// clang-format off
inline constexpr Model kEntryKmb = Model(u"EXCCD00300KMA", "exccd00300kmb").Usb(0x8307)
    .Flags(f::kVariant1 | f::kMono | f::kTriggerSoftware | f::kRaw8).Speed(1, 1).Resolutions(kRes640)
    .PixelSize(5.6f).Mosaic(kMono).MaxGain(500).Exposure(126, 240000000, 12000).Factory(CcdFactory<kExccd00300kmb>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}, {200, kEntryKmb}};

}  // namespace vantrel::group01::exccd00300kma
