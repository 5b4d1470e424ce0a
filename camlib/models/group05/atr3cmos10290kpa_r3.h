// ATR3CMOS10290KPA, later board revision: the colour camera of
// ATR3CMOS45920KMA's later revision (atr3cmos45920kma_r2.h), its cooler
// switched off 20 ms after it is unpowered. Simulator-only. Description data;
// the camera is made in common/sensor_294a_later.cpp.
#pragma once

#include "models/common/sensor_294a_desc.h"
#include "models/group05/atr3cmos45920kma_r2.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos10290kpa_r3 {

inline constexpr Sensor294aLaterDesc kSensor = {atr3cmos45920kma_r2::kBoard, true};

inline constexpr Model kEntry =
    Cmos4592(Model(u"ATR3CMOS10290KPA", "atr3cmos10290kpa_r3").Usb3(0x1433, 0x1434, u"ATR3CMOS10290KPA(USB2.0)"))
        .Flags((k4592 & ~f::kMono) | f::kHeat)
        .Resolutions(kRes4128x2808at32)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(Sensor294aLaterFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

}  // namespace vantrel::group05::atr3cmos10290kpa_r3
