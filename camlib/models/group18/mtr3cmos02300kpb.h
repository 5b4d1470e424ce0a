// MTR3CMOS02300KPB (mtr3cmos02300kpb): the 1920 x 1200 Sony sensor with a fan,
// uncooled; colour, 3.75 um pixels. Its camera object is not built yet: its
// rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::mtr3cmos02300kpb {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS02300KPB", "mtr3cmos02300kpb")
    .Usb3(0x1156, 0x1157, u"MTR3CMOS02300KPB(USB2.0)")
    .Flags(kFanRow).Speed(2, 1).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(3.75f).Mosaic(kGRBG).Curve()
    .Colour(kNeutral).MaxGain(5000).Exposure(25, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group18::mtr3cmos02300kpb
