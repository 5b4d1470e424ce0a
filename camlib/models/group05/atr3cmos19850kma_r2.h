// The monochrome cooled camera of the 5440 x 3648 sensor on the second
// board generation (bulk record lists, frame memory, heater), registered
// under the first generation's display name. Exposures past 5 s take the
// sensor's long readout. The description and the catalogue entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5440_desc.h"
#include "models/core/sim_boards.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS19850KMA and ATR3CMOS19850KPA, second board generation: chip 0x183A in board register
    // 0xFF00, the version word 0x0420 in 0xFE00, bulk records to the board, the crop at 0x0800 (units
    // of 4)/0x0900, the gate in 0x0100, the 68-byte trailer, lines of 49 MHz clocks (0x0700, frame
    // length 0x0500/0x0600).
    SonyBoardProfile(0x1445, 0x1446).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0420).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100).Cooled(Cooling::kBoard).SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos19850kma_r2
