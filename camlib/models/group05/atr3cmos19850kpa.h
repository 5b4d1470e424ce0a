// ATR3CMOS19850KPA: the colour cooled camera of the 5440 x 3648 sensor on
// the first board generation; the monochrome one's program with its own
// rows. The description and the catalogue entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5440_desc.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos19850kpa {

inline constexpr Cooled5440Desc kFirst = {true};

inline constexpr Model kEntry =
    Cmos1985(Model(u"ATR3CMOS19850KPA", "atr3cmos19850kpa").Usb3(0x1114, 0x1115, u"ATR3CMOS19850KPA(USB2.0)"))
        .Flags(k1985 & ~f::kMono)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(Cooled5440Factory<kFirst>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS19850KMA and ATR3CMOS19850KPA, first board generation: chip 0x230B in board register
    // 0xFFFF, the 5440 x 3648 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400, the
    // 68-byte trailer from version word 0x0300 in 0xFEFF, lines of 48 MHz clocks (0x8000, frame
    // length 0x4000/0x5000).
    SonyBoardProfile(0x1114, 0x1115).Chip(simchip::kBoard, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0300)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard).SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos19850kpa
