// ATR3CMOS19850KMD (atr3cmos19850kmd): the 5440 x 3648 Sony sensor on the
// first cooled board revision; monochrome, 2.4 um pixels. Read in full, in
// the 4096 x 2160 crop or binned by 2 and 3, one request a register;
// single frames past 5 s take the sensor's long readout. The family camera
// of cooled_5440_desc.h runs it on ATR3CMOS19850KMA's board body.
#pragma once

#include "models/common/cooled_5440_desc.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos19850kmd {

inline constexpr Cooled5440Desc kDesc = {false, false, false, false, true};

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KMD", "atr3cmos19850kmd")
    .Usb3(0x11EE, 0x11EF, u"ATR3CMOS19850KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kTriggerSingle | f::kDdr).Speed(3, 3).Resolutions(kResolutions).Stills(4)
    .Fan(1).PixelSize(2.4f).Mosaic(kMono).Tec(true, 61).MaxGain(5000).Exposure(100, 3600000000, 10000)
    .Factory(Cooled5440Factory<kDesc>);
// clang-format on

}  // namespace vantrel::group18::atr3cmos19850kmd
