// ATR3CMOS16270KPA: the colour twin of ATR3CMOS16270KMA on the same two
// board generations; its first-generation start ends on a failing trigger
// of the run-in. The descriptions and the two catalogue entries.
#pragma once

#include "models/group05/model_names.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::group05::atr3cmos16270kpa {

inline constexpr Sensor1200Desc kFirst = {false, true};
inline constexpr Sensor1200Desc kLater = {true, true};

inline constexpr Model kEntry =
    Cmos1627(Model(u"ATR3CMOS16270KPA", "atr3cmos16270kpa").Usb3(0x106B, 0x1075, u"ATR3CMOS16270KPA(USB2.0)"))
        .Flags(k1627 & ~f::kMono)
        .Mosaic(kBGGR)
        .Colour(kNeutral)
        .Factory(Sensor1200Factory<kFirst>);
inline constexpr Model kEntryR2 =
    Cmos1627(Model(u"ATR3CMOS16270KPA", "atr3cmos16270kpa_r2").Usb3(0x11EA, 0x11EB, u"ATR3CMOS16270KPA(USB2.0)"))
        .Flags((k1627 & ~f::kMono) | f::kDdr)
        .Mosaic(kBGGR)
        .Colour(kNeutral)
        .Factory(Sensor1200Factory<kLater>);

}  // namespace vantrel::group05::atr3cmos16270kpa
