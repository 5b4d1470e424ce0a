// ATR3CMOS01760KMD (atr3cmos01760kmd): the 1600 x 1100 Sony sensor (chip
// 0x432A) on the first cooled board revision; monochrome, 9 um pixels. Listed
// under two display names, the second a variant of its own. Its camera object
// is not built yet: its rows refuse the open.
#pragma once

#include "models/group18/model_names.h"

namespace vantrel::group18::atr3cmos01760kmd {

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 94, 1, 1}};

// clang-format off
inline constexpr Model kModel = Model(u"ATR3CMOS01760KMD", "atr3cmos01760kmd")
    .Flags(kCooledRow | f::kMono | f::kDdr | f::kCg | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).Tec(true, 61).MaxGain(25000).Exposure(15, 1000000000, 10000)
    .Factory(NoCameraObjectYet);
// clang-format on
// The same camera under its second display name, a board variant of its own.
inline constexpr Model kSecondName = kModel.Named(u"ATR3CMOS01760KME").HardwareVariant(2);

// The four rows in their registration order: both names on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x124F);
inline constexpr Model kEntrySecond = kSecondName.Usb(0x129F);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"ATR3CMOS01760KMD(USB2.0)").Usb(0x1250);
inline constexpr Model kEntrySecondUsb2 = kSecondName.OverUsb2(u"ATR3CMOS01760KME(USB2.0)").Usb(0x12A0);

}  // namespace vantrel::group18::atr3cmos01760kmd
