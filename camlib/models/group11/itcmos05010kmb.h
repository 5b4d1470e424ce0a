// ITCMOS05010KMB: the monochrome 2448 x 2048 sensor of 2.74 um pixels, read in
// full and binned or skipped by 2, on the I/O-line board with frame memory.
// Its camera object is not built yet: both rows are listed and refuse the
// open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos05010kmb {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KMB", "itcmos05010kmb")
    .Usb3(0x1361, 0x1362, u"ITCMOS05010KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping().MaxGain(5000)
    .Exposure(12, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos05010kmb
