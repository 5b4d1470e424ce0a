// ITCMOS02070KPA: the colour 1920 x 1080 sensor of 4 um pixels, read in full,
// 2 x 2 binned, on the I/O-line board with frame memory. Its camera object is
// not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02070kpa {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};
inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02070KPA", "itcmos02070kpa")
    .Usb3(0x14DB, 0x14DC, u"ITCMOS02070KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(4.0f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(15000).Exposure(50, 300000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos02070kpa
