// UCMOS03100KPA's catalogue entry on its later board (ucmos03100kpb); its
// description is common/ucmos03100kpb_desc.h.
#pragma once

#include "models/common/ucmos03100kpb_desc.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos03100kpb {

using namespace ucmos03100kpb_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPA", "ucmos03100kpb").Usb(0x1381)
    .Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes2048b).Stills(4)
    .PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour04).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<kSensor>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group01::ucmos03100kpb
