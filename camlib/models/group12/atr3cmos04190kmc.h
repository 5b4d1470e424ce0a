// ATR3CMOS04190KMC's catalogue entry; its description is
// common/atr3cmos04190kmc_desc.h.
#pragma once

#include "models/common/atr3cmos04190kmc_desc.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kmc {

using namespace atr3cmos04190kmc_desc;

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMC", "atr3cmos04190kmc")
    .Usb3(0x13C4, 0x13C5, u"ATR3CMOS04190KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Stills(2).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(2100).Exposure(11, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kmc
