// U3CMOS00500KPA: U3CMOS00500KMA's board with the colour sensor; colour,
// 9 um pixels. Its board counts the window's width in 4s, its frames end in
// the 60-byte trailer and its start-up sets up the board's colour
// processing (u3cmos00500_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/group17/u3cmos00500kma.h"

namespace vantrel::group17::u3cmos00500kpa {

inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.54139, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS00500KPA", "u3cmos00500kpa")
    .Usb3(0x1266, 0x1267, u"U3CMOS00500KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes800x620).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos00500kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS00500KMA and U3CMOS00500KPA: chip 0x433A in board register 0xFFFF, FPGA version word 0x200
    // in 0xFEFF; the monochrome camera's frames followed by a 12-byte trailer, the colour one's ending in
    // the 60-byte trailer; crop at 0xA200 (units of 2, of 4 in colour)/0xA400; I/O ticks at 48.001 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1266, 0x1267)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos00500kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos00500kma::reg::kLineLength, 2, vantrel::group17::u3cmos00500kma::reg::kFrameLength, 3)
        .SensorShutter(vantrel::group17::u3cmos00500kma::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos00500kpa
