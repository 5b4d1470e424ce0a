// MTR3CMOS12000KPA's catalogue entry; its description is common/mtr3cmos12000kpa_desc.h.
#pragma once

#include "models/common/mtr3cmos12000kpa_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos12000kpa {

using namespace mtr3cmos12000kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12000KPA", "mtr3cmos12000kpa")
    .Usb3(0x4002, 0x4003, u"MTR3CMOS12000KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(1.85f).Mosaic(kGRBG).Curve()
    .Colour({{520, 256, 413}, {1.623962, -0.55733, -0.066632, -0.269737, 1.727136, -0.457399, 0.125178, -0.725899,
                               1.600721}})
    .MaxGain(5000).Exposure(244, 2000000, 94000)
    .SimulatorOnly()
    .Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3cmos12000kpa
