// ATR3CMOS101830KPA: the colour 11648 x 8742 sensor of 3.76 um pixels, cooled,
// programmed mode by mode from full resolution to 9 x 9 binning. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos101830kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {11648, 8742, 3, 1, 1}, {5824, 4370, 12, 2, 1}, {3872, 2912, 27, 3, 1}, {1280, 970, 191, 9, 1}};
inline constexpr ColourData kColour = {
    {547, 256, 415}, {1.290412, -0.335646, 0.045234, -0.244604, 1.609086, -0.364482, -0.030403, -0.478132, 1.508535}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS101830KPA", "atr3cmos101830kpa")
    .Usb3(0x1594, 0x1595, u"ATR3CMOS101830KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kRGGB).Curve()
    .Tec(true, 160).Heat(4, 4).Colour(kColour).MaxGain(10000).Exposure(150, 3600000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group12::atr3cmos101830kpa
