// U3CMOS04900KPA (u3cmos04900kpb): the 2592 x 1944 CMOS sensor behind the C2630
// bridge; colour, 2.2 um pixels. Its camera object is not built yet: its rows
// refuse the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos04900kpb {

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 15, 1, 1}, {1296, 972, 30, 2, 1}, {648, 486, 100, 4, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04900KPA", "u3cmos04900kpb")
    .Usb3(0x1392, 0x1393, u"U3CMOS04900KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kResolutions).Stills(3).PixelSize(2.2f).Mosaic(kRGGB).Curve().Skipping().Colour(kColour).MaxGain(500)
    .Exposure(50, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::u3cmos04900kpb
