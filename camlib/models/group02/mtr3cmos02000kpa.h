// MTR3CMOS02000KPA: the colour twin of MTR3CMOS02000KMA whose board ISP
// also sends RGB888 frames: board 0x1F01 switches the output, which triples
// the frame bytes and the line time. Its start program is known only by its
// length and its ends: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group02/board_1616.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02000kpa {

// 97 records; the 95 between these are not known here.
inline constexpr RegRow kStartProgram[] = {Page(2, 0x05, 0x55), Unknown(95), Page(0x19, 0x28, 0x01)};

// The ISP demosaics with method 1.
inline constexpr IoBoard74Desc kBoard = Board1616(kStartProgram, static_cast<uint16_t>(std::size(kStartProgram)), 1);

inline constexpr ResolutionRow kResolutions[] = {{1616, 1240, 89, 1, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS02000KPA", "MTR3CMOS02000KPA").Usb3(0x1552, 0x1553, u"MTR3CMOS02000KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kCg | f::kRgb888 | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kResolutions).IoLines(3).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
        .Colour({{448, 256, 493}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.5546, 0.145297, -0.739285,
               1.593988}})
        .MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS02000KMA's board and shutter with a colour sensor whose ISP sends RGB888 while board
    // register 0x1F01 = 1.
    SonyBoardProfile(0x1552, 0x1553).Chip(simchip::kBoard, 0xFF00, 0x432A).Sensor(1616, 1240, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
        .RgbAt(0x1F01).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos02000kpa
