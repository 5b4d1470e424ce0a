// MTR3ISPM02070KPB's catalogue entry; its description is
// common/mtr3ispm02070kpb_desc.h.
#pragma once

#include "models/common/mtr3ispm02070kpb_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3ispm02070kpb {

using namespace mtr3ispm02070kpb_desc;

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 125, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM02070KPB", "mtr3ispm02070kpb")
    .Usb3(0x11C0, 0x11C1, u"MTR3ISPM02070KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kIsp | f::kDdrAny |
           f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kGBRG).Curve()
    .Colour({{459, 256, 471}, {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226,
             1.542445}})
    .MaxGain(5000).Exposure(30, 15000000, 5000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3ispm02070kpb
