// U3CMOS07040KMA: the 3200 x 2200 sensor of chip 0x428A behind the board's
// bridge, on the board with I/O lines; monochrome, 4.5 um pixels, read in
// full or binned 2 x 2 to 1584 x 1100 (the board crops the binned frame).
// The board's open and trailer, the catalogue row and the simulator's
// profile, shared with the colour camera U3CMOS07040KPA; the sensor's
// registers and the lists of its start-up are in
// sensor/u3cmos07040_desc.h. The start-up's 152 fixed settings are the
// sensor's list that ITCMOS07040KMA sends (itcmos07040kma_desc.h), known
// there only in part, so both cameras run against the simulator only. Data
// only: the camera is in u3cmos07040_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/itcmos07040kma_desc.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/sensor/sensor_7425.h"
#include "models/sensor/u3cmos07040_desc.h"

namespace vantrel::group17::u3cmos07040kma {

// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 50.0;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);
// The trailer counts 100 MHz from FPGA version 0x700 on, 103.846 MHz before.
inline constexpr double kEarlyTickMHz = 103.846;
inline constexpr FrameRead kFrames = Frames68From700(kEarlyTickMHz);

// The 152 fixed settings, then 5 ms.
using itcmos07040kma_desc::kMain07040;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KMA", "u3cmos07040kma")
    .Usb3(0x1286, 0x1287, u"U3CMOS07040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos07040kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{580, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS07040KMA and U3CMOS07040KPA: chip 0x428A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x700 on the monochrome USB 3 row and the colour USB 2.0 row (frame memory of whole
    // frames, the trailer's 100 MHz), 0x6FF on the monochrome USB 2.0 row (half-size frames, the
    // trailer's 103.846 MHz), 0x205 on the colour USB 3 row (no frame memory, 103.846 MHz); 68-byte
    // trailer; crop at 0xA200 (units of 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's
    // lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1286, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x1287, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kma
