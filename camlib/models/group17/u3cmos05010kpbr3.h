// U3CMOS05010KPB (internal name u3cmos05010kpbr3): the third revision of
// U3CMOS05010KPB's board: the 2448 x 2048 sensor with frame memory and
// hardware bulk lists; colour, 3.45 um pixels. It keeps the display name of
// the board it revises. Its camera object is not built yet: its rows refuse
// the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos05010kpbr3 {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS05010KPB", "u3cmos05010kpbr3")
    .Usb3(0x1455, 0x1456, u"U3CMOS05010KPB(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdr | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour(kColour05010kpb).MaxGain(5000).Exposure(15, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos05010kpbr3
