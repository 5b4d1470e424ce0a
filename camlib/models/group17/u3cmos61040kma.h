// U3CMOS61040KMA: the 9568 x 6380 sensor of chip 0x1291 behind the board's
// bridge (models/common/sensor_9568.h), on the board with I/O lines, read
// in full or reduced by 2, 3 or 9, one readout mode a resolution;
// monochrome, 3.76 um pixels. Lines and the I/O unit run at 72 MHz; the
// exposure goes out as the sensor's shutter with the board's exposure,
// delay and trigger-frame clocks; frames pass the stream gate 0x0A00. The
// board's registers, the readout tables and the rules shared with the
// colour camera U3CMOS61040KPA (common/u3cmos61040_desc.h). The readout
// tables are known only by their first and last rows, so both cameras run
// against the simulator only. Data only: the camera is the generic one with
// the sensor of common/sensor_1291_gated.h (u3cmos61040_camera.cpp).
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/u3cmos61040_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos61040kma {

inline constexpr BoardChipCheck kOpen = OpenThenByte(sensor9568::kChipId);
inline constexpr FrameRead kFrames = Frames68(sensor9568::kTickMHz);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS61040KMA", "u3cmos61040kma")
    .Usb3(0x128F, 0x1290, u"U3CMOS61040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw16 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes9568x6380).Stills(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateU3cmos61040kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{680, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS61040KMA and U3CMOS61040KPA: chip 0x1291 in board register 0xFFFF, the version byte 56,
    // FPGA version word 0x100 in 0xFEFF, 68-byte trailer of 104.727 MHz, the stream gate 0x0A00, crop
    // at 0xA200 (units of 4)/0xA400, lines of 72 MHz at 0x8000 and the frame length at 0x4000/0x5000,
    // I/O ticks at 72 MHz.
    SonyBoardProfile(0x128F, 0x1290).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00)
        .SensorShutter(0x0016, 2, {true, 0, 2}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos61040kma
