// The cooled colour camera of the 6224 x 4168 sensor with its low-noise
// readout, on the first board and, under the same display name, on the
// second. Description data only.
#pragma once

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

}  // namespace vantrel::group05::atr3cmos25940kpb
