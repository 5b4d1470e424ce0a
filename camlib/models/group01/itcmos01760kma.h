// ITCMOS01760KMA: a 1600 x 1100 monochrome sensor behind a board with I/O
// lines (chip 0x432A): one resolution, the sensor's horizontal window
// counted from the right edge. Its main program is known only by its
// length and ends, so it runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::itcmos01760kma {

// 164 sensor records and the board's wait; the 153 between the ends are not
// known here.
// clang-format off
inline constexpr RegRow kMain[] = {
    Page(4, 0x00, 0x05), Page(0x17, 0x03, 0x0F), Page(2, 0x05, 0x55), Page(0x11, 0x06, 0xF1),
    Page(8, 0x08, 0x4A), Page(8, 0x0A, 0x25), Unknown(153), Page(0x10, 0xF2, 0x4A),
    Page(0x10, 0xF4, 0x5D), Page(0x10, 0xF5, 0x00), Page(0x13, 0xF6, 0x00), Page(0x13, 0xF8, 0xFB),
    Pause(5),
};
// clang-format on

inline constexpr IoBoard74Desc kBoard = Sensor1760Board(0x432A, 100, kMain, static_cast<uint16_t>(std::size(kMain)));

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01760KMA", "itcmos01760kma").Usb3(0x150F, 0x1510, u"ITCMOS01760KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes1600at98).IoLines(3)
    .PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
    .Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{390, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01760KMA: chip 0x432A in board register 0xFF00, bulk records to the board, crop at
    // 0x0800/0x0900, 68-byte trailer; its I/O ticks at 50 MHz; the board pauses its stream, the
    // legacy steps halt it only where its description says it stops the stream by them.
    SonyBoardProfile(0x150F, 0x1510).Chip(simchip::kBoard, 0xFF00, 0x432A).Sensor(1600, 1100, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LegacyStepsHoldFrames(kBoard.stopsStream)
        .SensorTiming(Board74Lines(kBoard.clockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group01::itcmos01760kma
