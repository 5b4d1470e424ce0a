// ATR3CMOS02300KPC: the colour 1920 x 1200 sensor of 12 um pixels, programmed
// over I2C, cooled. Its camera object is not built yet: both rows are listed
// and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos02300kpc {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};
inline constexpr ColourData kColour = {
    {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KPC", "atr3cmos02300kpc")
    .Usb3(0x1503, 0x1504, u"ATR3CMOS02300KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(12.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(5000).Exposure(30, 300000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos02300kpc
