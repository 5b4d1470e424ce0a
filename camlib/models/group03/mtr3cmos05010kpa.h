// MTR3CMOS05010KPA: the colour 2448 x 2048 sensor on the fourth I/O-line
// board, with three I/O lines and a packed 12-bit format. Boards whose
// version word has a low byte of 100 or more start the sensor in another
// mode, demosaic on the board in their own way and take a region's height as
// it is. The sensor program is known only in part: the camera runs against
// the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group03/board_2448_desc.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos05010kpa {

inline constexpr Board2448Desc kBoard = {0, 9, 13, 0x26, true};

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 70, 1, 1}, {1224, 1024, 140, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS05010KPA", "mtr3cmos05010kpa")
    .Usb3(0x153D, 0x153E, u"MTR3CMOS05010KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate |
           f::kRaw12Pack)
    .Speed(9, 0).Resolutions(kResolutions).IoLines(3).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(board2448::kColour).MaxGain(2510).Exposure(15, 15000000, 2000)
    .Factory(Board2448Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS05010KPA: chip 0x304A in board register 0xFF00, a colour 2448 x 2048 sensor behind the
    // bridge, bulk records to the board, crop at 0x0800/0x0900, packed 12-bit samples while 0x0C00 = 1,
    // a board of the later generation (low byte of the version word 100 or more); I/O ticks at 50 MHz.
    SonyBoardProfile(0x153D, 0x153E).Chip(simchip::kBoard, 0xFF00, 0x304A).Versions(56, 0x0164).Sensor(2448, 2048, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).PackedAt(0x0C00, 1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board2448Lines()).SensorShutter(vantrel::board2448::sensor::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos05010kpa
