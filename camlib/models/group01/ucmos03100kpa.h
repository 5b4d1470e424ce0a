// UCMOS03100KPA's catalogue entry on its first board; its description is
// common/ucmos03100kpa_desc.h.
#pragma once

#include "models/common/ucmos03100kpa_desc.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos03100kpa {

using namespace ucmos03100kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPA", "ucmos03100kpa").Usb(0x1107)
    .Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2).Resolutions(kRes2048a).Stills(3).PixelSize(2.5f)
    .Mosaic(kRGGB).Curve().Colour(kColour04).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<kSensor>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group01::ucmos03100kpa
