// MTR3CMOS20210KMB's catalogue entry; its description is common/mtr3cmos20210kmb_desc.h.
#pragma once

#include "models/common/mtr3cmos20210kmb_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos20210kmb {

using namespace mtr3cmos20210kmb_desc;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS20210KMB", "mtr3cmos20210kmb").Usb3(0x14BA, 0x14BB, u"MTR3CMOS20210KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts)
        .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.74f).Skipping()
        .Mosaic(kMono).MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(IoDesignFactory<mtr3cmos20210kmb_tables::kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group07::mtr3cmos20210kmb
