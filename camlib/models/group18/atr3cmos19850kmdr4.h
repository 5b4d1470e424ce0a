// ATR3CMOS19850KMD (atr3cmos19850kmdr4): the 5440 x 3648 Sony sensor on the
// fourth board revision, with a heater and hardware events; monochrome, 2.4 um
// pixels, shown under the display name of the earlier board. Read in full and
// binned by 2 and 3 through bulk records, at a bandwidth share and a precise
// frame rate, triggered through its I/O lines; the family camera of
// cooled_5440_io.h runs it on the later board without the exposure sequencer.
#pragma once

#include "models/common/cooled_5440_io.h"
#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos19850kmdr4 {

// Its window's top 41 rows down in full, 15 binned.
inline constexpr Cooled5440IoDesc kDesc = FourthRevisionBoard(false, 41, 15);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS19850KMD", "atr3cmos19850kmdr4")
    .Usb3(0x1422, 0x1423, u"ATR3CMOS19850KMD(USB2.0)")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kVariantAny | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes5440x3648r4).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kMono).Tec(true, 61)
    .Heat(4, 2).MaxGain(5000).Exposure(100, 3600000000, 2000).Factory(Cooled5440IoFactory<kDesc>);
// clang-format on

}  // namespace vantrel::group18::atr3cmos19850kmdr4
