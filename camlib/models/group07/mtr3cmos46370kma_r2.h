// MTR3CMOS46370KMA's second board version: its catalogue entry; the description is common/mtr3cmos46370kma_r2_desc.h.
#pragma once

#include "models/common/mtr3cmos46370kma_r2_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos46370kmar2 {

using namespace mtr3cmos46370kmar2_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS46370KMA", "mtr3cmos46370kma_r2")
    .Usb3(0x1343, 0x1344, u"MTR3CMOS46370KMA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).PixelSize(4.63f).Mosaic(kMono)
    .ConversionGain(1).BlackLevel(1).MaxGain(5000).Exposure(100, 15000000, 10000)
    .SimulatorOnly()
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3cmos46370kmar2
