// ITCMOS01760KPA: the colour 1600 x 1100 sensor of chip 0x432A on the I/O-line
// board with frame memory, one resolution, the board's ISP sending RGB888
// besides raw frames at 8 and 12 bits; the sensor's horizontal window is
// counted from the right edge. Its main program is known only by its length
// and ends, so it runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos01760kpa {

// 164 sensor records and the board's wait; the 162 between the ends are not
// known here.
inline constexpr RegRow kMain[] = {Page(4, 0x00, 0x05), Unknown(162), Page(0x13, 0xF8, 0xFB), Pause(5)};

inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = Sensor1760Board(0x432A, 100, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.sensor.open.boardVersionAfter = true;
  d.rgbDemosaic = 1;
  d.capsFromBoard = true;
  d.widthAfterFailedDelay = true;
  d.applyAsAsked = true;
  d.firstMinFrame = 1172;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01760KPA", "itcmos01760kpa")
    .Usb3(0x1483, 0x1484, u"ITCMOS01760KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRgb888 | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01760KPA: chip 0x432A in board register 0xFF00, the version byte 56 and word 0x0102, the
    // colour 1600 x 1100 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, 68-byte trailer, I/O ticks at 50 MHz, RGB888 while 0x1F01 = 1; its pause holds the frames.
    SonyBoardProfile(0x1483, 0x1484).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(56, 0x0102).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kBoard.clockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter).RgbAt(0x1F01).PauseHoldsFrames(),
};
// clang-format on

}  // namespace vantrel::group09::itcmos01760kpa
