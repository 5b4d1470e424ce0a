// ITCMOS02830KMB: the monochrome 1936 x 1464 sensor of 4.5 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory
// (board_428a_1936.h). Its start-up table is known only in part, so it runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group10/board_428a_1936.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02830kmb {

inline constexpr IoBoard74Desc kBoard = board428a1936::Board(1936, 1, 22, 14, 0);

inline constexpr ResolutionRow kResolutions[] = {{1936, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02830KMB", "itcmos02830kmb")
    .Usb3(0x13CA, 0x13CB, u"ITCMOS02830KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(4.5f).Mosaic(kMono).ConversionGain(1).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<kBoard>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02830KMB and ITCMOS02810KPA: chip 0x428A in board register 0xFF00, the 1936 x 1464
    // (1920 x 1464) sensor behind the bridge, bulk records to the board, crop at 0x0800/0x0900,
    // 68-byte trailer, lines of 74.0371 MHz, I/O ticks at 50 MHz; the colour one's processor on while
    // board register 0xF200 is non-zero.
    SonyBoardProfile(0x13CA, 0x13CB).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(1936, 1464, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos02830kmb
