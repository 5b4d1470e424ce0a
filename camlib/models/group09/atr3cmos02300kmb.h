// ATR3CMOS02300KMB: the monochrome 1920 x 1200 sensor of 12 um pixels, read
// in full, 2 x 2 binned, on the I/O-line board with frame memory, cooled,
// with a fan. Its camera object is not built yet: both rows are listed and
// refuse the open.
#pragma once

#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos02300kmb {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KMB", "atr3cmos02300kmb")
    .Usb3(0x14F7, 0x14F8, u"ATR3CMOS02300KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(12.0f).Mosaic(kMono)
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).HdrDefaults(1152, 0, 0).MaxGain(5000)
    .Exposure(30, 300000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group09::atr3cmos02300kmb
