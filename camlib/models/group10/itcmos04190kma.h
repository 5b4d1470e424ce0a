// ITCMOS04190KMA: the monochrome 2048 x 2048 sensor of 6.5 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos04190kma {

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 45, 1, 1}, {1024, 1024, 45, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04190KMA", "itcmos04190kma")
    .Usb3(0x1339, 0x133A, u"ITCMOS04190KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Regions(2048)
    .HdrDefaults(2089, 1459, 3900).BlackLevel(12).MaxGain(2100).Exposure(50, 3600000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos04190kma
