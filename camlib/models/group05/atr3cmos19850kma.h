// ATR3CMOS19850KMA: the monochrome cooled camera of the 5440 x 3648 sensor
// on the first board generation. Exposures past 5 s take the sensor's long
// readout. The description and the catalogue entry.
#pragma once

#include "models/common/cooled_5440_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos19850kma {

inline constexpr Cooled5440Desc kFirst = {false};

inline constexpr Model kEntry =
    Cmos1985(Model(u"ATR3CMOS19850KMA", "atr3cmos19850kma").Usb3(0x11D2, 0x11D3, u"ATR3CMOS19850KMA(USB2.0)"))
        .Flags(k1985)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Cooled5440Factory<kFirst>);

}  // namespace vantrel::group05::atr3cmos19850kma
