// MTR3CMOS12290KMA's catalogue entry; its description is common/mtr3cmos12290kma_desc.h.
#pragma once

#include "models/common/mtr3cmos12290kma_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos12290kma {

using namespace mtr3cmos12290kma_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12290KMA", "mtr3cmos12290kma")
    .Usb3(0x1201, 0x1202, u"MTR3CMOS12290KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdrAny |
           f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group07::mtr3cmos12290kma
