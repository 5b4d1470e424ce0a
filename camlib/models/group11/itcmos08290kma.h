// ITCMOS08290KMA: the monochrome 3840 x 2160 sensor of 2.9 um pixels, read in
// full and binned by 2, with conversion gain, on the I/O-line board with frame
// memory and image processing. Its camera object is not built yet: both rows
// are listed and refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos08290kma {

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08290KMA", "itcmos08290kma")
    .Usb3(0x1519, 0x151A, u"ITCMOS08290KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1)
    .MaxGain(5000).Exposure(30, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos08290kma
