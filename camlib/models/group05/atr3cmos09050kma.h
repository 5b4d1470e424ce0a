// The cooled monochrome camera of the 3008 x 3008 sensor on the first board,
// whose single frames are triggered with the sensor's drive at 0x11.
// Description data only.
#pragma once

#include "models/common/sensor_3008_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos09050kma {

inline constexpr Sensor3008Desc kSensor = {false, true, true, false};

inline constexpr Model kEntry =
    Cmos9050(Model(u"ATR3CMOS09050KMA", "atr3cmos09050kma").Usb3(0x13AF, 0x13B0, u"ATR3CMOS09050KMA(USB2.0)"))
        .Flags(k9050)
        .Mosaic(kMono)
        .Heat(4, 4)
        .BlackLevel(1)
        .Factory(Sensor3008Factory<kSensor>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos09050kma
