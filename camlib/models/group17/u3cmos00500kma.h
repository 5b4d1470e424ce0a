// U3CMOS00500KMA: the 800 x 620 sensor of chip 0x433A behind the board's
// bridge, on the board with I/O lines; monochrome, 9 um pixels. The
// board's I/O clock and open, the catalogue row and the simulator's
// profile, shared with the colour camera U3CMOS00500KPA; the sensor's
// registers and the lists of its start-up are in sensor/u3cmos00500_desc.h.
// Of the start-up's 111 default settings only the first and last are
// known, so both cameras run against the simulator only. Data only: the
// camera is in u3cmos00500_camera.cpp.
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
#include "models/sensor/u3cmos00500_desc.h"

namespace vantrel::group17::u3cmos00500kma {

// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 48.001;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS00500KMA", "u3cmos00500kma")
    .Usb3(0x1264, 0x1265, u"U3CMOS00500KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes800x620).IoLines(4).PixelSize(9.0f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos00500kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS00500KMA and U3CMOS00500KPA: chip 0x433A in board register 0xFFFF, FPGA version word 0x200
    // in 0xFEFF; the monochrome camera's frames followed by a 12-byte trailer, the colour one's ending in
    // the 60-byte trailer; crop at 0xA200 (units of 2, of 4 in colour)/0xA400; I/O ticks at 48.001 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1264, 0x1265)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, true, 12).CountedShortTrailer(12).Crop(0xA200, 0xA400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2, reg::kFrameLength, 3).SensorShutter(reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos00500kma
