// ITCMOS24390KMA: the monochrome 5312 x 4592 sensor of 2.74 um pixels, read
// in full, 2 x 2 and 4 x 4 binned, on the I/O-line board with frame memory.
// Its camera object is not built yet: both rows are listed and refuse the
// open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos24390kma {

inline constexpr ResolutionRow kResolutions[] = {
    {5312, 4592, 17, 1, 1}, {2640, 2288, 17, 2, 1}, {1312, 1144, 17, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS24390KMA", "itcmos24390kma")
    .Usb3(0x134D, 0x134E, u"ITCMOS24390KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping()
    .MaxGain(5000).Exposure(30, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos24390kma
