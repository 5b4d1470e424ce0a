// ATR3CMOS16270KMA: the monochrome cooled camera of the 4640 x 3506 sensor,
// on the first board generation and, registered under the same name, on the
// later one (its own register map, packet layout and 68-byte trailer from
// board version 0x300). Both take exposures past 5 s in the long readout.
// The description and the two catalogue entries.
#pragma once

#include "models/group05/model_names.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::group05::atr3cmos16270kma {

inline constexpr Sensor1200Desc kFirst = {false, false};
inline constexpr Sensor1200Desc kLater = {true, true};

inline constexpr Model kEntry =
    Cmos1627(Model(u"ATR3CMOS16270KMA", "atr3cmos16270kma").Usb3(0x106D, 0x1076, u"ATR3CMOS16270KMA(USB2.0)"))
        .Flags(k1627)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor1200Factory<kFirst>);
inline constexpr Model kEntryR2 =
    Cmos1627(Model(u"ATR3CMOS16270KMA", "atr3cmos16270kma_r2").Usb3(0x11F6, 0x11F7, u"ATR3CMOS16270KMA(USB2.0)"))
        .Flags(k1627 | f::kDdr)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor1200Factory<kLater>);

}  // namespace vantrel::group05::atr3cmos16270kma
