// ATR3CMOS07040KMD: the monochrome 3200 x 2200 sensor of 4.5 um pixels (chip
// 0x428A), read in full or 2 x 2 binned, on the 74.25 MHz I/O-line board
// with frame memory, cooled, with a fan and a window heater, its triggered
// exposures past 5 s on the sensor's long-exposure timing. The sensor's
// set-up is known only by its length and ends, so the camera runs against
// the simulator only.
#pragma once

#include "models/common/cooled_428a_long.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos07040kmd {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS07040KMD", "atr3cmos07040kmd")
    .Usb3(0x1308, 0x1309, u"ATR3CMOS07040KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 |
           f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(4.5f).Mosaic(kMono).Tec(true, 61)
    .TecTarget(200).Heat(4, 2).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled428aLongFactory<cooled428along::kMono>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group09::atr3cmos07040kmd
