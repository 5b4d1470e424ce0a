// ATR3CMOS20890KPB (atr3cmos20890kpb): the 5280 x 3956 Sony sensor on the
// slow first cooled board (chip 0x1258, 5 full frames a second); colour,
// 3.3 um pixels. Read in full, in the 3952 x 3952 crop or binned by 2, 3
// and 9, with conversion gain and single frames past 5 s in the sensor's
// long readout; the family camera of cooled_5280_desc.h runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5280_desc.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos20890kpb {

inline constexpr Cooled5280Desc kDesc = {false, false, false, true};

inline constexpr ResolutionRow kResolutions[] = {{5280, 3956, 5, 1, 1},
                                                 {3952, 3952, 5, 1, 1},
                                                 {2640, 1978, 15, 2, 1},
                                                 {1760, 1318, 30, 3, 1},
                                                 {584, 440, 215, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS20890KPB", "atr3cmos20890kpb")
    .Usb3(0x125A, 0x125B, u"ATR3CMOS20890KPB(USB2.0)")
    .Flags(kCooledRow | f::kTriggerSingle | f::kDdr | f::kCg).Speed(3, 3).Resolutions(kResolutions).Fan(1)
    .PixelSize(3.3f).Mosaic(kRGGB).Curve().ConversionGain(1).Tec(true, 61).Colour(kNeutral).MaxGain(2000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled5280Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS20890KPB: ATR3CMOS20890KPA's first board generation with its cooler (TEC behind 0x2700,
    // target 0x2600, temperature 0x6000).
    SonyBoardProfile(0x125A, 0x125B).Chip(simchip::kBoard, 0xFFFF, 0x1258).Sensor(5280, 3956, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard)
        .SensorShutter(0x0207, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos20890kpb
