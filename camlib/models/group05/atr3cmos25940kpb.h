// The cooled colour camera of the 6224 x 4168 sensor with its low-noise
// readout, on the first board and, under the same display name, on the
// second. Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_6224_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos25940kpb {

// The first board's start reports a failing switch to video.
inline constexpr Cooled6224Desc kSensor = {false, true};
inline constexpr Cooled6224Desc kSensorR2 = {true, false};

inline constexpr Model kEntry =
    Cmos2594(Model(u"ATR3CMOS25940KPB", "atr3cmos25940kpb").Usb3(0x12B7, 0x12B8, u"ATR3CMOS25940KPB(USB2.0)"))
        .Flags(k2594 & ~f::kMono)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(Cooled6224Factory<kSensor>)
        .SimulatorOnly();
inline constexpr Model kEntryR2 =
    Cmos2594(Model(u"ATR3CMOS25940KPB", "atr3cmos25940kpb_r2").Usb3(0x13DA, 0x13DB, u"ATR3CMOS25940KPB(USB2.0)"))
        .Flags((k2594 & ~f::kMono) | f::kLensPorts)
        .Mosaic(kRGGB)
        .Heat(4, 2)
        .Colour(kNeutral)
        .Factory(Cooled6224Factory<kSensorR2>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}, {360, kEntryR2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16120KPA: chip 0x071A in board register 0xFFFF, the colour 4944 x 3260 sensor on page 2
    // behind the bridge, the crop at 0xA200 (units of 8)/0xA400 whose rows include 12 leading ones, 12
    // bytes after each frame, lines of 54 MHz clocks (0x8000, frame length 0x4000/0x5000); the long
    // readout while 0xB600 is 1, its footer register 0xE400 counting rows from the sensor's end.
    Cooled6224Profile<kSensor, kEntry>().SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
    Cooled6224Profile<kSensorR2, kEntryR2>()
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos25940kpb
