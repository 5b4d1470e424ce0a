// U3CMOS31360KPA: the 6464 x 4852 sensor; colour, 3.45 um pixels: the
// monochrome camera U3CMOS31360KMA's sensor and lists (u3cmos31360kma.h)
// with the board's colour processing, runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos31360kma.h"

namespace vantrel::group17::u3cmos31360kpa {

inline constexpr ColourData kColour = {
    {470, 256, 499}, {1.625763, -0.273301, -0.352462, -0.435219, 1.982779, -0.54756, 0.031073, -0.480665, 1.449592}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS31360KPA", "u3cmos31360kpa")
    .Usb3(0x1231, 0x1232, u"U3CMOS31360KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6464x4852).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(32, 15000000, 10000).Factory(CreateU3cmos31360kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{670, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS31360KMA and U3CMOS31360KPA: chip 0x342A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x200), no frame memory; 68-byte trailer of 103.846 MHz; crop at 0xA200 (units of
    // 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's lines of 74.25 MHz in its own
    // registers.
    SonyBoardProfile(0x1231, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3)
        .SensorShutter(vantrel::group17::u3cmos31360kma::reg::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x1232, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3)
        .SensorShutter(vantrel::group17::u3cmos31360kma::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos31360kpa
