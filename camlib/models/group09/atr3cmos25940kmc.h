// ATR3CMOS25940KMC: the monochrome 6224 x 4168 sensor of 3.76 um pixels, read
// in full, 2 x 2 and 3 x 3 binned, on the I/O-line board with frame memory,
// cooled, with a fan and a heater, a long-exposure trigger from 5 s and
// low-noise read-out sets, as a description of that sensor's family camera.
// Its read-out sets are known only by their telling rows, so it runs
// against the simulator only.
#pragma once

#include "models/common/cooled_6224_ddr_desc.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos25940kmc {

// The crop's first row 43 with low noise, 45 without, 23 binned; the
// sensor's black level; primed trigger switches.
inline constexpr Cooled6224DdrDesc kDesc = {{43, 45, 23}, false, true};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS25940KMC", "atr3cmos25940kmc")
    .Usb3(0x1412, 0x1413, u"ATR3CMOS25940KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kPreciseFrameRate | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).Fan(1).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).BlackLevel(3).MaxGain(10000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled6224DdrFactory<kDesc>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group09::atr3cmos25940kmc
