// U3CMOS01560KMA: the 1440 x 1080 sensor; monochrome, 3.45 um pixels. Two
// hardware variants, the second with frame memory, each with a row on USB 3.0
// and one on USB 2.0. Its camera object is not built yet: its rows refuse the
// open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01560kma {

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 160, 1, 1}, {720, 540, 160, 2, 1}};

// clang-format off
inline constexpr Model kModel = Model(u"U3CMOS01560KMA", "u3cmos01560kma")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on
inline constexpr Model kModelDdr = kModel.MoreFlags(f::kDdr).IoLines(3).HardwareVariant(2);

// The four rows in their registration order: both variants on USB 3.0, then both on USB 2.0.
inline constexpr Model kEntry = kModel.Usb(0x120B);
inline constexpr Model kEntryDdr = kModelDdr.Usb(0x126E);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"U3CMOS01560KMA(USB2.0)").Usb(0x120C);
inline constexpr Model kEntryDdrUsb2 = kModelDdr.OverUsb2(u"U3CMOS01560KMA(USB2.0)").Usb(0x126F);

}  // namespace vantrel::group17::u3cmos01560kma
