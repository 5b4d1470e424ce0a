// The monochrome cooled camera of the 5440 x 3648 sensor on the second
// board generation (bulk record lists, frame memory, heater), registered
// under the first generation's display name. Exposures past 5 s take the
// sensor's long readout. The description and the catalogue entry.
#pragma once

#include "models/common/cooled_5440_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos19850kma_r2 {

inline constexpr Cooled5440Desc kSecond = {false, true, false, false};

inline constexpr Model kEntry =
    Cmos1985(Model(u"ATR3CMOS19850KMA", "atr3cmos19850kma_r2").Usb3(0x1445, 0x1446, u"ATR3CMOS19850KMA(USB2.0)"))
        .Flags(k1985 | f::kHeat)
        .Mosaic(kMono)
        .Heat(4, 4)
        .BlackLevel(1)
        .Factory(Cooled5440Factory<kSecond>);

}  // namespace vantrel::group05::atr3cmos19850kma_r2
