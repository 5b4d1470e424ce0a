// MTR3CMOS02810KPA: the colour counterpart of MTR3CMOS02830KMA, a 1920 x
// 1464 sensor (chip 0x428A) on the same 74.25 MHz I/O-line board, whose
// 960 x 732 mode always bins (the board crops it, from the top), and whose
// board ISP also sends RGB888 frames as MTR3CMOS02000KPA's does. Into
// trigger mode its sensor switches only from video mode. Its start program
// is known only by its length and its ends: the camera runs against the
// simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02810kpa {

// 87 records; the 85 between these (among them sensor 0x0400 = 0x24 and
// 0x0430 = 0x41, at places not known here) are not known.
inline constexpr RegRow kStartProgram[] = {Page(2, 0x10, 0x81), Unknown(85), Page(0x19, 0x28, 0x01)};

// The ISP demosaics with method 2.
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true,
                     board74::Sensor(0x428A),
                     1920,
                     1464,
                     401,
                     16,
                     64,
                     796,
                     64,
                     796,
                     {{401, 220}, {716, 354}},
                     {4256, 2078},
                     2,
                     16,
                     2,
                     24,
                     {{0x08, 0x08}, {0x10, 0x0C}},
                     kStartProgram,
                     static_cast<uint16_t>(std::size(kStartProgram))};
  d.pulseAsWrites = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = 74.25;
  d.floorInTest = true;
  d.rgbDemosaic = 2;
  d.firstMinFrame = 1524;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS02810KPA", "MTR3CMOS02810KPA").Usb3(0x150B, 0x150C, u"MTR3CMOS02810KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kCg | f::kRgb888 | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kResolutions).IoLines(3).PixelSize(4.5f).Mosaic(kRGGB).Curve()
        .ConversionGain(1)
        .Colour({{457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316,
               -0.67096, 1.538644}})
        .MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS02830KMA's board and shutter with a colour 1920 x 1464 sensor whose ISP sends RGB888
    // while board register 0x1F01 = 1.
    SonyBoardProfile(0x150B, 0x150C).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(1920, 1464, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz))
        .RgbAt(0x1F01).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos02810kpa
