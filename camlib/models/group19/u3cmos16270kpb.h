// U3CMOS16270KPB (u3cmos16270kpb): the 4640 x 3506 CMOS sensor with a window in
// hardware, 10-bit samples and signal processing in the camera; colour, 3.8 um
// pixels. Its camera is in u3cmos16270kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos16270kpb {

ICam* NewU3cmos16270kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {
    {4640, 3506, 20, 1, 1}, {3360, 2526, 30, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1168, 40, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16270KPB", "u3cmos16270kpb")
    .Usb3(0x113E, 0x113F, u"U3CMOS16270KPB(USB2.0)")
    .Flags(kUsb3Row | f::kRoiHardware | f::kRaw10 | f::kIsp).Speed(3, 3).Resolutions(kResolutions).Stills(4)
    .PixelSize(3.8f).Mosaic(kBGGR).Curve().Colour(kNeutral).MaxGain(2000).Exposure(244, 15000000, 10000)
    .Factory(NewU3cmos16270kpb);
// clang-format on

}  // namespace vantrel::group19::u3cmos16270kpb
