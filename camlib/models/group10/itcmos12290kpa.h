// ITCMOS12290KPA: the colour 4096 x 3000 sensor of 2.74 um pixels (chip
// 0x541A), MTR3CMOS12290KPA's camera on the later board: as ITCMOS12290KMA
// it sends the strobe's pairs with each exposure, reports a failed software
// pulse and starts in trigger mode past a failed switch of the sensor; from
// board version 0x300 on the frame memory's packets count the frame's units
// and the reduced modes' board crop starts 2 rows lower. Its second program
// is known only by its length and some rows: the camera runs against the
// simulator only. Description data.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/mtr3cmos12290kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12290kpa {

inline constexpr IoDesignDesc kCamera = [] {
  IoDesignDesc d = mtr3cmos12290kmb_desc::OnLaterBoard(mtr3cmos12290kpa_desc::kCamera);
  d.unitPacketsFrom = 0x0300;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}};
inline constexpr ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12290KPA", "itcmos12290kpa")
    .Usb3(0x135B, 0x135C, u"ITCMOS12290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(12, 15000000, 2000).Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS12290KPA: MTR3CMOS12290KPA's board with the colour sensor, version word 0x0300 (its
    // frame memory's packets counted in units of the frame).
    SonyBoardProfile(0x135B, 0x135C).Chip(simchip::kBoard, 0xFF00, 0x541A).VersionWord(0xFE00, 0x0300)
        .Sensor(4096, 3000, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3)
        .BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter).BoardIsp(0xF200),
};
// clang-format on

}  // namespace vantrel::group10::itcmos12290kpa
