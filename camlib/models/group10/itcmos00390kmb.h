// ITCMOS00390KMB: the monochrome 768 x 512 sensor of 9.6 um pixels on the
// I/O-line board with frame memory. Its camera object is not built yet: both
// rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos00390kmb {

inline constexpr ResolutionRow kResolutions[] = {{768, 512, 20, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00390KMB", "itcmos00390kmb")
    .Usb3(0x1386, 0x1387, u"ITCMOS00390KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.6f).Mosaic(kMono).MaxGain(5000)
    .Exposure(17, 60000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos00390kmb
