// ATR3CMOS07040KPB: the colour twin of ATR3CMOS07040KMC (cooled_428a_desc.h)
// with the board's processor: a TEC driven at 16, a stop that leaves the
// cooling running, the processor off for stills. Its start-up list is known
// only in part: the camera runs against the simulator only. Description
// data; the camera is common/cooled_428a.cpp.
#pragma once

#include "models/common/cooled_428a_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::atr3cmos07040kpb {

inline constexpr Cooled428aDesc kCamera = {16, true};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry =
    Cooled7040(Model(u"ATR3CMOS07040KPB", "atr3cmos07040kpb").Usb3(0x13EE, 0x13EF, u"ATR3CMOS07040KPB(USB2.0)"))
        .Flags(kCooled7040Row | f::kIsp).Mosaic(kRGGB).Curve().Tec(true, 16).Colour(kColour)
        .Factory(Cooled428aFactory<kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group06::atr3cmos07040kpb
