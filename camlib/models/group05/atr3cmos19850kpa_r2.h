// The colour cooled camera of the 5440 x 3648 sensor on the second board
// generation, registered under the first generation's display name: the
// monochrome one's program, but its depth switch redraws the window where
// it was and its FPGA version is read anew. The description and the
// catalogue entry.
#pragma once

#include "models/common/cooled_5440_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos19850kpa_r2 {

inline constexpr Cooled5440Desc kSecond = {true, true, true, true};

inline constexpr Model kEntry =
    Cmos1985(Model(u"ATR3CMOS19850KPA", "atr3cmos19850kpa_r2").Usb3(0x1443, 0x1444, u"ATR3CMOS19850KPA(USB2.0)"))
        .Flags((k1985 & ~f::kMono) | f::kHeat)
        .Mosaic(kRGGB)
        .Heat(4, 4)
        .Colour(kNeutral)
        .Factory(Cooled5440Factory<kSecond>);

}  // namespace vantrel::group05::atr3cmos19850kpa_r2
