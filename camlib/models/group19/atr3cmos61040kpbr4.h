// ATR3CMOS61040KPB (atr3cmos61040kpbr4): the 9568 x 6380 Sony sensor on the
// fourth board revision, with a heater and 16-bit samples; colour, 3.76 um
// pixels, shown under the display name of the earlier board. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos61040kpbr4 {

inline constexpr Cooled9568RevisionDesc kDesc = {true, 100};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KPB", "atr3cmos61040kpbr4")
    .Usb3(0x146B, 0x146C, u"ATR3CMOS61040KPB(USB2.0)")
    .Flags(kLargeCooledRow).Speed(9, 9).Resolutions(kRes9568x6380).Fan(1).PixelSize(3.76f).Mosaic(kRGGB)
    .ConversionGain(1).Tec(true, 61).Heat(4, 4).LowNoise().Colour(kNeutral).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(Cooled9568RevisionFactory<kDesc>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group19::atr3cmos61040kpbr4
