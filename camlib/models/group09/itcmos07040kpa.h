// ITCMOS07040KPA: the colour 3200 x 2200 sensor of ITCMOS07040KMA's board,
// binned 2 x 2 and cropped by the board to 1584 x 1100, its ISP also
// sending RGB888. The board's exposure offset takes 4.96 us of ticks, its
// binned crop starts two units further right, and the open asks for the
// board's version byte once the chip answered. The main program is known
// only by its length and ends, so the camera runs against the simulator
// only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/itcmos07040kma_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos07040kpa {

inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = itcmos07040kma_desc::k07040;
  d.sensor.open.boardVersionAfter = true;
  d.binnedCropLeft = 2;
  d.capsFromBoard = true;
  d.rgbDemosaic = 2;
  d.offsetTicks = 248;  // trunc(50 x 4.96)
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1584, 1100, 51, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS07040KPA", "itcmos07040kpa")
    .Usb3(0x1481, 0x1482, u"ITCMOS07040KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRgb888 | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS07040KPA: ITCMOS07040KMA's board with the colour sensor, its ISP sending RGB888 while
    // board register 0x1F01 = 1.
    SonyBoardProfile(0x1481, 0x1482).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(3200, 2200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter).RgbAt(0x1F01).PauseHoldsFrames(),
};
// clang-format on

}  // namespace vantrel::group09::itcmos07040kpa
