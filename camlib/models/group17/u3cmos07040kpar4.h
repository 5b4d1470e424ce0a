// U3CMOS07040KPA (internal name u3cmos07040kpar4): the fourth revision of
// U3CMOS07040KPA's board: the 3200 x 2200 sensor with conversion gain;
// colour, 4.5 um pixels. It keeps the display name of the board it revises.
// The monochrome revision's board (u3cmos07040kmar4.h) with the board's
// processor, off while a raw still is read; runs against the simulator
// only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos07040kmar4.h"

namespace vantrel::group17::u3cmos07040kpar4 {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KPA", "u3cmos07040kpar4")
    .Usb3(0x1489, 0x148A, u"U3CMOS07040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kCg | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour02300kpa).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<u3cmos07040kmar4::kColourBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{610, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS07040KMA and U3CMOS07040KPA of the fourth board revision: chip 0x428A in board register
    // 0xFF00, FPGA version word in 0xFE00 (0x100 and 0x700: the board alike on both), bulk records to
    // the board, crop at 0x0800/0x0900 in both readouts, 68-byte trailer of 100 MHz; I/O ticks at
    // 50 MHz, the sensor's lines of 74.0371 MHz.
    SonyBoardProfile(0x1489, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x700)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
    SonyBoardProfile(0x148A, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x100)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kpar4
