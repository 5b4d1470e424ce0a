// ATR3CMOS20890KPB (atr3cmos20890kpbr4): the 5280 x 3954 Sony sensor on the
// fourth board revision (chip 0x269A in board register 0xFF00), every
// program of the stream one list of records, lines by four speed levels,
// the exposure also in ticks of the I/O unit's 50 MHz clock, frame memory
// in slots, software triggers counted by the I/O block with single frames
// past 5 s in the sensor's long readout, the on-board colour processor, a
// heater and the cooling on board registers 0x4000 to 0x4E00; colour,
// 3.3 um pixels, shown under the display name of the earlier board. The
// family camera of cooled_5280_desc.h runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5280_desc.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos20890kpbr4 {

inline constexpr Cooled5280Desc kDesc = [] {
  Cooled5280Desc d;
  d.later = true;
  d.ioLines = true;
  d.speedLevels = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{5280, 3954, 5, 1, 1},
                                                 {3952, 3952, 5, 1, 1},
                                                 {2640, 1976, 15, 2, 1},
                                                 {1760, 1316, 30, 3, 1},
                                                 {576, 438, 215, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS20890KPB", "atr3cmos20890kpbr4")
    .Usb3(0x146D, 0x146E, u"ATR3CMOS20890KPB(USB2.0)")
    .Flags(kCooledRow | f::kIsp | f::kDdr | f::kCg | f::kHeat | f::kLensPorts).Speed(3, 3).Resolutions(kResolutions)
    .Stills(5).Fan(1).PixelSize(3.3f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Heat(4, 2)
    .Colour(kNeutral).MaxGain(2000).Exposure(100, 3600000000, 10000).Factory(Cooled5280Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Its fourth revision: ATR3CMOS20880KPA's chip, sensor and I/O-line unit of one 50 MHz clock, the
    // pause holding the frames, the cooled I/O-line board's TEC, fan and heater.
    SonyBoardProfile(0x146D, 0x146E).Chip(simchip::kBoard, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Cooled(Cooling::kIoBoard).SensorShutter(0x0207, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos20890kpbr4
