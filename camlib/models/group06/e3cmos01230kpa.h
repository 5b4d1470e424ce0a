// E3CMOS01230KPA in its two revisions: the colour 1280 x 960 sensor of
// identifier 0x67 on the first-generation board (common/sensor_1280x960_desc.h),
// full frame or 640 x 480. The first reads 12 bits and bins or skips its
// 640 x 480 mode (skipping by default); the second reads 10 bits, one way
// only, with other clocks, line lengths and a few register values. Boards
// of version word 0x0500 to 0x0FFF end each frame in 12 bytes, others in 4.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos01230kpa {

namespace s = sensor1280x960;

using s::Fixed;
using s::QuarterWidth;
using s::ScaledWidth;

// clang-format off
inline constexpr Sensor1280x960Desc kSensor = s::kBinOrSkip;

inline constexpr Sensor1280x960Desc kSensorR2 = {
    {{{{{QuarterWidth(656), QuarterWidth(332), QuarterWidth(174)},
        {QuarterWidth(656), QuarterWidth(332), QuarterWidth(174)}},
       {{Fixed(448), Fixed(296), Fixed(224)}, {Fixed(448), Fixed(296), Fixed(224)}}},
      {{{Fixed(4200, true), Fixed(3152, true), Fixed(2100, true)},
        {Fixed(4200, true), Fixed(3152, true), Fixed(2100, true)}},
       {{Fixed(1920, true), Fixed(1440, true), Fixed(960, true)},
        {Fixed(1920, true), Fixed(1440, true), Fixed(960, true)}}}}},
    59.05, 29.525, 29.525,
    Rows(s::kSetUp<0x20>), Rows(s::kClockRows<0xE0>),
    {{0, 0, 0x40, 0x10}}, {{0, 0x33, 0, 0x10}}, {{0, 0x33, 0, 0x10}},
    false, false, 0};
// clang-format on

inline constexpr ResolutionRow kRes[] = {{1280, 960, 60, 1, 1}, {640, 480, 120, 2, 1}};
inline constexpr uint64_t kRow = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kRaw8;
inline constexpr ColourData kColour = {
    {456, 256, 456}, {0.943121, -0.212810, 0.269689, -0.236240, 1.170420, 0.065819, 0.077788, -0.445289, 1.367502}};
constexpr Model Colour1280(const Model& m) {
  return m.Speed(2, 2).Resolutions(kRes).PixelSize(3.75f).Mosaic(kRGGB).Curve().MaxGain(30000).Colour(kColour);
}

// clang-format off
inline constexpr Model kEntry =
    Colour1280(Model(u"E3CMOS01230KPA", "e3cmos01230kpa").Usb3(0x110D, 0x110E, u"E3CMOS01230KPA(USB2.0)"))
        .Flags(kRow | f::kBinSkip | f::kRaw12).Skipping().Exposure(14, 15000000, 10000)
        .Factory(Sensor1280x960Factory<kSensor>);
inline constexpr Model kEntryR2 =
    Colour1280(Model(u"E3CMOS01230KPA", "e3cmos01230kpa_r2").Usb3(0x11F8, 0x11F9, u"E3CMOS01230KPA(USB2.0)"))
        .Flags(kRow | f::kRaw10).Exposure(8, 15000000, 10000).Factory(Sensor1280x960Factory<kSensorR2>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{440, kEntry}, {450, kEntryR2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS01230KPA on both revisions: the colour 1280 x 960 sensor over the board's I2C master, its
    // identifier 0x67 in its register 0x3054, the version word in 0xFEFF (12 bytes after each frame from
    // 0x0500 to 0x0FFF, else 4; the first revision's board 0x0500, the second's 0x1000), crop at 0xA200
    // (units of 4)/0xA400, lines of the full frame's clock in 0x8000 and the frame in 0x4000/0x5000; the
    // sensor's window corner in 0x303C/0x3038, forgotten by its reset 0x3003; the binned mode's lines at
    // a quarter of the first revision's clock while it bins (0x3006 = 0x22), at half the second's.
    SonyBoardProfile(0x110D, 0x110E).Chip(simchip::kI2c, 0x3054, 0x67).VersionWord(0xFEFF, 0x0500)
        .Sensor(1280, 960, false, 12).TrailerByVersion(0x0500, 0x0FFF, 12, 4).Crop(0xA200, 0xA400, 4)
        .Timing(24610, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x22, 4)
        .SensorShutter({sensor1280x960::kShutter, 3, {true, 1}, true}),
    SonyBoardProfile(0x11F8, 0x11F9).Chip(simchip::kI2c, 0x3054, 0x67).VersionWord(0xFEFF, 0x1000)
        .Sensor(1280, 960, false, 10).TrailerByVersion(0x0500, 0x0FFF, 12, 4).Crop(0xA200, 0xA400, 4)
        .Timing(59050, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x33, 2)
        .SensorShutter({sensor1280x960::kShutter, 3, {true, 1}, true}),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos01230kpa
