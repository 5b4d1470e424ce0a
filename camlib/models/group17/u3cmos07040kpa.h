// U3CMOS07040KPA: the 3200 x 2200 sensor; colour, 4.5 um pixels: the
// monochrome camera U3CMOS07040KMA's sensor and lists (u3cmos07040kma.h)
// with the board's colour processing, runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos07040kma.h"

namespace vantrel::group17::u3cmos07040kpa {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KPA", "u3cmos07040kpa")
    .Usb3(0x1284, 0x1285, u"U3CMOS07040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve()
    .Colour(kColour02300kpa).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos07040kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{600, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS07040KMA and U3CMOS07040KPA: chip 0x428A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x700 on the monochrome USB 3 row and the colour USB 2.0 row (frame memory of whole
    // frames, the trailer's 100 MHz), 0x6FF on the monochrome USB 2.0 row (half-size frames, the
    // trailer's 103.846 MHz), 0x205 on the colour USB 3 row (no frame memory, 103.846 MHz); 68-byte
    // trailer; crop at 0xA200 (units of 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's
    // lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1284, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x205)
        .Sensor(3200, 2200, false, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3)
        .SensorShutter(vantrel::group17::u3cmos07040kma::reg::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x1285, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, false, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3)
        .SensorShutter(vantrel::group17::u3cmos07040kma::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kpa
