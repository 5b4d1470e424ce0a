// MTR3CMOS20220KPA's catalogue entry; its description is common/mtr3cmos20220kpa_desc.h.
#pragma once

#include "models/common/mtr3cmos20220kpa_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos20220kpa {

using namespace mtr3cmos20220kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS20220KPA", "mtr3cmos20220kpa")
    .Usb3(0x1233, 0x1234, u"MTR3CMOS20220KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.2f).Mosaic(kGRBG).Curve()
    .Colour({{460, 256, 398}, {1.926617, -0.440986, -0.485631, -0.37096, 2.223381, -0.852421, -0.032924, -0.576148,
                               1.609072}})
    .MaxGain(1500).Exposure(100, 15000000, 50000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3cmos20220kpa
