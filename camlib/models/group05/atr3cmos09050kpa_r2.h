// The cooled colour camera of the 3008 x 3008 sensor on the later board,
// registered under the first board's display name; it writes the bin mode
// before the mode program at every resolution.
// Description data only.
#pragma once

#include "models/common/sensor_3008_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos09050kpa_r2 {

inline constexpr Sensor3008Desc kSensor = {true, false, true, true};

inline constexpr Model kEntry =
    Cmos9050(Model(u"ATR3CMOS09050KPA", "atr3cmos09050kpa_r2").Usb3(0x1426, 0x1427, u"ATR3CMOS09050KPA(USB2.0)"))
        .Flags((k9050 & ~f::kMono) | f::kLensPorts)
        .Mosaic(kRGGB)
        .Heat(4, 2)
        .ConversionGain(1)
        .Colour(kNeutral)
        .Factory(Sensor3008Factory<kSensor>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos09050kpa_r2
