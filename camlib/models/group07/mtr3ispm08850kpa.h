// MTR3ISPM08850KPA's catalogue entry; its description is common/mtr3ispm08850kpa_desc.h.
#pragma once

#include "models/common/mtr3ispm08850kpa_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3ispm08850kpa {

using namespace mtr3ispm08850kpa_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08850KPA", "mtr3ispm08850kpa")
    .Usb3(0x116A, 0x116B, u"MTR3ISPM08850KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel |
           f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour({{454, 256, 502}, {1.311367, -0.238358, -0.073009, -0.215008, 1.23695, -0.021942, 0.107952, -0.574389,
             1.466437}})
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08850kpa
