// U3CMOS61040KPA: the 9568 x 6380 sensor in four modes; colour, 3.76 um
// pixels. Its camera object is not built yet: its rows refuse the open.
#pragma once

#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos61040kpa {

inline constexpr ColourData kColour = {
    {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS61040KPA", "u3cmos61040kpa")
    .Usb3(0x1291, 0x1292, u"U3CMOS61040KPA(USB2.0)")
    .Flags(kIoRow | f::kUsb3 | f::kRaw16 | f::kIsp | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes9568x6380).Stills(4).IoLines(4).PixelSize(3.76f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group17::u3cmos61040kpa
