// MTR3CMOS12290KMB's catalogue entry; its description is common/mtr3cmos12290kmb_desc.h.
#pragma once

#include "models/common/mtr3cmos12290kmb_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos12290kmb {

using namespace mtr3cmos12290kmb_desc;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS12290KMB", "mtr3cmos12290kmb").Usb3(0x14B6, 0x14B7, u"MTR3CMOS12290KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts)
        .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.74f).Skipping()
        .Mosaic(kMono).MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group07::mtr3cmos12290kmb
