// E3CMOS16270KPC: the colour 4640 x 3506 sensor of 3.8 um pixels with a fan
// and frame memory, read in full and binned by 2 and 3. It is the third board
// of the fan-cooled 4640 x 3506 camera (fan_4640_boards.h).
#pragma once

#include "models/group14/fan_4640_boards.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos16270kpc {

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}};
inline constexpr Sensor1200Desc kDesc = Fan4640Third(false);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS16270KPC", "e3cmos16270kpc")
    .Usb3(0x1213, 0x1214, u"E3CMOS16270KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware |
           f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Fan(1).PixelSize(3.8f).Mosaic(kBGGR).FrameBytes(32849024)
    .Colour(kNeutral).MaxGain(3000).Exposure(150, 3600000000, 10000).Factory(Sensor1200Factory<kDesc>);
// clang-format on

}  // namespace vantrel::group14::e3cmos16270kpc
