// The cooled colour camera of the 3008 x 3008 sensor on the first board,
// whose long exposure opens its gate without the monochrome model's 100 ms.
// Description data only.
#pragma once

#include "models/common/sensor_3008_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos09050kpa {

inline constexpr Sensor3008Desc kSensor = {false, false, false, false};

inline constexpr Model kEntry =
    Cmos9050(Model(u"ATR3CMOS09050KPA", "atr3cmos09050kpa").Usb3(0x12BB, 0x12BC, u"ATR3CMOS09050KPA(USB2.0)"))
        .Flags(k9050 & ~f::kMono)
        .Mosaic(kRGGB)
        .Heat(4, 4)
        .Colour(kNeutral)
        .Factory(Sensor3008Factory<kSensor>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos09050kpa
