// ITCMOS12290KMB: the monochrome 4096 x 3000 sensor of 3.45 um pixels, read
// in full, 2 x 2 and 4 x 4 binned, on the I/O-line board with frame memory.
// Its camera object is not built yet: both rows are listed and refuse the
// open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12290kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1008, 750, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12290KMB", "itcmos12290kmb")
    .Usb3(0x14CC, 0x14CD, u"ITCMOS12290KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts | f::kRaw12Pack)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
    .Exposure(20, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos12290kmb
