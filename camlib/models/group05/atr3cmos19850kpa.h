// ATR3CMOS19850KPA: the colour cooled camera of the 5440 x 3648 sensor on
// the first board generation; the monochrome one's program with its own
// rows. The description and the catalogue entry.
#pragma once

#include "models/common/cooled_5440_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos19850kpa {

inline constexpr Cooled5440Desc kFirst = {true};

inline constexpr Model kEntry =
    Cmos1985(Model(u"ATR3CMOS19850KPA", "atr3cmos19850kpa").Usb3(0x1114, 0x1115, u"ATR3CMOS19850KPA(USB2.0)"))
        .Flags(k1985 & ~f::kMono)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(Cooled5440Factory<kFirst>);

}  // namespace vantrel::group05::atr3cmos19850kpa
