// U3CMOS25940KPA (internal name u3cmos25940kpar4): the fourth revision of
// U3CMOS25940KPA's board: the 6224 x 4168 sensor in three modes, with low
// noise; colour, 3.76 um pixels. It keeps the display name of the board it
// revises. Its camera is in u3cmos25940r4_camera.cpp; the sensor's
// readout programmes are known only in part, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos25940kpar4 {

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS25940KPA", "u3cmos25940kpar4")
    .Usb3(0x154C, 0x154D, u"U3CMOS25940KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw16 | f::kIsp | f::kDdr | f::kCg | f::kPreciseFrameRate | f::kLowNoise |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes6224x4168).Stills(3).IoLines(4).PixelSize(3.76f).Mosaic(kGBRG).Curve()
    .ConversionGain(1).Colour(kColour25940kpa).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos25940kpar4)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{650, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS25940KPA of the fourth board revision: chip 0x1291 in board register 0xFF00, the version
    // byte 56, bulk records to the board, the frame counter 0x0100 as the stream gate, crop at 0x0800
    // (units of 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; 68-byte trailer of
    // 104.727 MHz, lines and I/O ticks at 72 MHz.
    SonyBoardProfile(0x154C, 0x154D).Chip(simchip::kBoard, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(6224, 4168, false, 16)
        .Trailer(68).Ticks(104727).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos25940kpar4
