// The cooled monochrome camera of the 6224 x 4168 sensor with its low-noise
// readout, on the first board and, under the same display name, on the
// second. Description data only.
#pragma once

#include "models/common/cooled_6224_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos25940kmb {

// The first board's start goes on past a failing switch to video.
inline constexpr Cooled6224Desc kSensor = {false, false};
inline constexpr Cooled6224Desc kSensorR2 = {true, false};

inline constexpr Model kEntry =
    Cmos2594(Model(u"ATR3CMOS25940KMB", "atr3cmos25940kmb").Usb3(0x12BF, 0x12C0, u"ATR3CMOS25940KMB(USB2.0)"))
        .Flags(k2594)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Cooled6224Factory<kSensor>)
        .SimulatorOnly();
inline constexpr Model kEntryR2 =
    Cmos2594(Model(u"ATR3CMOS25940KMB", "atr3cmos25940kmb_r2").Usb3(0x1428, 0x1429, u"ATR3CMOS25940KMB(USB2.0)"))
        .Flags(k2594 | f::kLensPorts)
        .Mosaic(kMono)
        .Heat(4, 2)
        .BlackLevel(1)
        .Factory(Cooled6224Factory<kSensorR2>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos25940kmb
