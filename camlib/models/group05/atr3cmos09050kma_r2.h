// The cooled monochrome camera of the 3008 x 3008 sensor on the later board
// (record lists, frame memory, version word), registered under the first
// board's display name.
// Description data only.
#pragma once

#include "models/common/sensor_3008_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos09050kma_r2 {

inline constexpr Sensor3008Desc kSensor = {true, false, true, false};

inline constexpr Model kEntry =
    Cmos9050(Model(u"ATR3CMOS09050KMA", "atr3cmos09050kma_r2").Usb3(0x1424, 0x1425, u"ATR3CMOS09050KMA(USB2.0)"))
        .Flags(k9050 | f::kLensPorts)
        .Mosaic(kMono)
        .Heat(4, 2)
        .ConversionGain(1)
        .BlackLevel(1)
        .Factory(Sensor3008Factory<kSensor>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos09050kma_r2
