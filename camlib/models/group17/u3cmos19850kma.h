// U3CMOS19850KMA: the 5440 x 3648 sensor of chip 0x183A behind the board's
// bridge, on the board with I/O lines, read in full or binned by 2 or 3;
// monochrome, 2.4 um pixels. The sensor's lists (common/sensor_5440.h) and
// the board's registers the camera writes by name
// (common/u3cmos19850_desc.h), shared with the colour camera U3CMOS19850KPA.
// Data only: the camera is the generic one with the sensor of
// common/sensor_183a.h (u3cmos19850_camera.cpp).
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/u3cmos19850_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos19850kma {

using board183a::kChipId;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);
inline constexpr FrameRead kFrames = Frames68(102.094);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS19850KMA", "u3cmos19850kma")
    .Usb3(0x1227, 0x1228, u"U3CMOS19850KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes5440x3648).Stills(3).IoLines(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(53, 15000000, 2000).Factory(CreateU3cmos19850kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{530, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS19850KMA and U3CMOS19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x600 on the monochrome USB 3 row, 0x400 on its USB 2.0 row, 0x601 on the colour rows),
    // 68-byte trailer of 102.094 MHz, the stream gate 0x0A00, the readout mode in 0x2000 (5440 x 3648,
    // 2736 x 1824, 1824 x 1216), crop at 0xA200 (units of 4)/0xA400, lines of 49.005 MHz at 0x8000 and
    // the frame length at 0x4000/0x5000, I/O ticks at 49.005 MHz.
    SonyBoardProfile(0x1227, 0).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x600)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).SensorShutter(0x000B, 2, {true, 0}),
    SonyBoardProfile(0x1228, 0).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x400)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos19850kma
