// U3CMOS01760KMA: the 1600 x 1100 sensor of chip 0x432A behind the board's
// bridge, on the board with I/O lines; monochrome, 9 um pixels. The
// sensor's registers the camera writes by name and the lists of its
// start-up (common/u3cmos01760_desc.h), shared with the colour camera
// U3CMOS01760KPA. Of the start-up's 164 fixed settings only the first three
// and the last two are known, so both cameras run against the simulator
// only. Data only: the camera is the generic one with the sensor of
// common/u3cmos01760_sensor.h (u3cmos01760_camera.cpp).
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/u3cmos01760_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01760kma {

using board432a::kChipId;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);
// The monochrome board's trailer counts 100 MHz from FPGA version 0x700 on,
// 103.846 MHz before; the colour board's always 103.846 MHz.
inline constexpr double kEarlyTickMHz = 103.846;
inline constexpr FrameRead kFrames = Frames68From700(kEarlyTickMHz);
inline constexpr FrameRead kColourFrames = Frames68(kEarlyTickMHz);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01760KMA", "u3cmos01760kma")
    .Usb3(0x128A, 0x128B, u"U3CMOS01760KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes1600x1100).IoLines(4).PixelSize(9.0f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos01760kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{510, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01760KMA and U3CMOS01760KPA: chip 0x432A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x705 on the monochrome USB 3 row (its frame memory, the trailer's 100 MHz), 0x6FF on its
    // USB 2.0 row (the trailer's 103.846 MHz), 0x400 on the colour rows (103.846 MHz always); 68-byte
    // trailer; crop at 0xA200 (units of 4, one more than the width)/0xA400; I/O ticks at 50 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x128A, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x705)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x128B, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01760kma
