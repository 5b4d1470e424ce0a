// ATR3CMOS01760KPC: the colour 1600 x 1100 sensor of 9 um pixels (chip
// 0x432A) on the cooled I/O-line board of one 50 MHz clock, as
// ATR3CMOS01760KMC with the board's ISP set up (Bayer code 4, demosaic 2)
// at the end of each start-up. Simulator only, as the monochrome camera.
#pragma once

#include "models/group09/atr3cmos01760kmc.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos01760kpc {

inline constexpr cooled432a::Desc kDesc = [] {
  cooled432a::Desc d = atr3cmos01760kmc::kDesc;
  d.colour = true;
  d.bayer = 4;
  d.demosaic = 2;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};
inline constexpr ColourData kColour = {
    {468, 256, 466}, {1.642039, -0.541390, -0.100649, -0.300427, 1.743467, -0.443041, 0.212152, -0.895449, 1.683297}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS01760KPC", "atr3cmos01760kpc")
    .Usb3(0x14ED, 0x14EE, u"ATR3CMOS01760KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(25000).Exposure(6, 3600000000, 2000)
    .Factory(Cooled432aFactory<kDesc>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group09::atr3cmos01760kpc
