// ATR3CMOS01760KMD on the fourth board revision (atr3cmos01760kmdr4): the
// 1600 x 1100 sensor (chip 0x432A in board register 0xFF00) on the cooled
// I/O-line board of one 50 MHz clock, every program one bulk list; lines
// by bandwidth, frames by the precise rate, frame memory in slots, triggers
// on the I/O lines, a fan and a window heater; monochrome, 9 um pixels,
// shown under the display name of the earlier board. Its start-up program
// is known only in part: it runs against the simulator only. A description
// of that board's camera (cooled_432a.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_432a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group18/atr3cmos01760_programs.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos01760kmdr4 {

// No exposure sequencer on this board; its capability word bit 0 with the
// board's version bits.
constexpr cooled432a::Desc Fourth(cooled432a::Desc d) {
  d.sequencer = false;
  d.caps = cooled432a::SeriesCaps(1);
  return d;
}
inline constexpr cooled432a::Desc kDesc = Fourth(cooled432a::Board50(Rows(kSetUp1760Later)));

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KMD", "atr3cmos01760kmdr4")
    .Usb3(0x14F3, 0x14F4, u"ATR3CMOS01760KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000).Factory(Cooled432aFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KMD and ATR3CMOS07040KME on the fourth board revision: ATR3CMOS01760KMC's board of one
    // 50 MHz clock and ATR3CMOS07040KPD's 74.25 MHz board with the monochrome sensor.
    SonyBoardProfile(0x14F3, 0x14F4).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos01760kmdr4
