// ATR3CMOS07040KME on the fourth board revision (atr3cmos07040kmer4): the
// 3200 x 2200 sensor (chip 0x428A in board register 0xFF00), read in full
// or 2 x 2 binned, on the later cooled 74.25 MHz I/O-line board of its
// series, every program one bulk list; the sensor alone holds the frame,
// lines by bandwidth, frames by the precise rate, frame memory in slots,
// triggers on the I/O lines, a fan and a window heater; monochrome, 4.5 um
// pixels, shown under the display name of the earlier board. Its start-up
// program is known only in part: it runs against the simulator only. A
// description of that series' camera (cooled_428a_long.cpp).
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/cooled_428a_long.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos07040_programs.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos07040kmer4 {

inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = cooled428along::kMono;
  d.main = kSetUp7040Later;
  d.mainCount = static_cast<uint16_t>(std::size(kSetUp7040Later));
  d.startEndList = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KME", "atr3cmos07040kmer4")
    .Usb3(0x13E6, 0x13E7, u"ATR3CMOS07040KME(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(4.5f).Mosaic(kMono).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled428aSeriesFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KMD and ATR3CMOS07040KME on the fourth board revision: ATR3CMOS01760KMC's board of one
    // 50 MHz clock and ATR3CMOS07040KPD's 74.25 MHz board with the monochrome sensor.
    SonyBoardProfile(0x13E6, 0x13E7).Chip(simchip::kBoard, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard)
        .SensorShutter(board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos07040kmer4
