// U3CMOS31360KMA: the 6464 x 4852 sensor of chip 0x342A behind the board's
// bridge, on the board with I/O lines; monochrome, 3.45 um pixels, read in
// full or binned to 3216 x 2426. The board's open and trailer, the
// catalogue row and the simulator's profile, shared with the colour camera
// U3CMOS31360KPA; the sensor's registers and the lists of its start-up are
// in sensor/u3cmos31360_desc.h. Of the start-up's 43 fixed settings only
// the first three and the last three are known, so both cameras run against
// the simulator only. Data only: the camera is in u3cmos31360_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/sensor/sensor_7425.h"
#include "models/sensor/u3cmos31360_desc.h"

namespace vantrel::group17::u3cmos31360kma {

inline constexpr double kIoClockMHz = 50.0;
// The chip answers within 3 s.
inline constexpr BoardChipCheck kOpen = WithTimeout(OpenThenByteAndWord(kChipId), 3000);
inline constexpr FrameRead kFrames = Frames68(103.846);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS31360KMA", "u3cmos31360kma")
    .Usb3(0x122F, 0x1230, u"U3CMOS31360KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6464x4852).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(32, 15000000, 10000).Factory(CreateU3cmos31360kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{660, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS31360KMA and U3CMOS31360KPA: chip 0x342A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x200), no frame memory; 68-byte trailer of 103.846 MHz; crop at 0xA200 (units of
    // 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's lines of 74.25 MHz in its own
    // registers.
    SonyBoardProfile(0x122F, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x1230, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos31360kma
