// MTR3CMOS10030KPA: the colour 2448 x 2048 sensor on its fifth board
// (board_10030.h), read in full, as two stacked readouts (2448 x 4096) or
// binned. One model in two hardware variants, the second with RGB888
// output, each with a row on USB 3.0 and one on USB 2.0. The sensor program
// is known only in part: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group03/board_2448_desc.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos10030kpa {

inline constexpr Board2448Desc kBoard = {4, 8, 8, 0x00, false};

inline constexpr ResolutionRow kResolutions[] = {
    {2448, 4096, 35, 1, 1}, {2448, 2048, 70, 1, 1}, {1224, 1024, 140, 2, 1}};

// clang-format off
inline constexpr Model kModel = Model(u"MTR3CMOS10030KPA", "mtr3cmos10030kpa")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kIsp | f::kBlackLevel | f::kCg | f::kVariantAny |
           f::kPreciseFrameRate)
    .Speed(9, 0).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .HdrDefaults(1616, 0, 3000).BlackLevel(4)
    .Colour(board2448::kColour).MaxGain(2510).Exposure(15, 15000000, 2000)
    .Factory(Board10030Factory<kBoard>).SimulatorOnly();
// clang-format on
inline constexpr Model kModelRgb = kModel.MoreFlags(f::kRgb888).HardwareVariant(2);

// The four rows in their registration order.
inline constexpr Model kEntry = kModel.Usb(0x1453);
inline constexpr Model kEntryRgb = kModelRgb.Usb(0x15DD);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"MTR3CMOS10030KPA(USB2.0)").Usb(0x1454);
inline constexpr Model kEntryRgbUsb2 = kModelRgb.OverUsb2(u"MTR3CMOS10030KPA(USB2.0)").Usb(0x15DE);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}, {70, kEntryRgb}, {80, kEntryUsb2}, {90, kEntryRgbUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS10030KPA: the same sensor on the next board, which makes RGB888 itself while 0x1F01 = 1
    // and stacks the two readouts of the dual-gain frame while 0x0400 = 2; both hardware variants.
    SonyBoardProfile(0x1453, 0x1454).Chip(simchip::kBoard, 0xFF00, 0x304A).Versions(56, 0x0164).Sensor(2448, 2048, false, 16)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).BoardOutput(0x1F01, 0x0400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board2448Lines()).SensorShutter(vantrel::board2448::sensor::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x15DD, 0x15DE).Chip(simchip::kBoard, 0xFF00, 0x304A).Versions(56, 0x0164).Sensor(2448, 2048, false, 16)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).BoardOutput(0x1F01, 0x0400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board2448Lines()).SensorShutter(vantrel::board2448::sensor::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos10030kpa
