// ITCMOS06290KPA: the colour 3072 x 2048 sensor of 2.4 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory. Its camera
// object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos06290kpa {

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}};
inline constexpr ColourData kColour = {
    {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.183550, -0.043378, 0.108396, -0.592409, 1.484013}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS06290KPA", "itcmos06290kpa")
    .Usb3(0x1457, 0x1458, u"ITCMOS06290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(17, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group09::itcmos06290kpa
