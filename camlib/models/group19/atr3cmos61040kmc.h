// ATR3CMOS61040KMC (atr3cmos61040kmc): the 9568 x 6380 Sony CMOS sensor on the
// first cooled board revision, with a heater and 16-bit samples; monochrome,
// 3.76 um pixels. The camera is cooled_9568_revisions.cpp; its readout
// programs are known only in part, so it runs against the simulator only.
#pragma once

#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos61040kmc {

inline constexpr Cooled9568RevisionDesc kDesc = {false, 0};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KMC", "atr3cmos61040kmc")
    .Usb3(0x12E2, 0x12E3, u"ATR3CMOS61040KMC(USB2.0)")
    .Flags(kLargeCooledRow | f::kMono).Speed(2, 2).Resolutions(kRes9568x6380).Fan(1).PixelSize(3.76f).Mosaic(kMono)
    .ConversionGain(1).Tec(true, 61).Heat(4, 4).LowNoise().BlackLevel(1).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled9568RevisionFactory<kDesc>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group19::atr3cmos61040kmc
