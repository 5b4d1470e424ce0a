// ITCMOS06290KPB: the colour 3072 x 2048 sensor of 2.4 um pixels, read in full
// and binned by 2, on the I/O-line board with frame memory. Its camera object
// is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos06290kpb {

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}};
inline constexpr ColourData kColour = {
    {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.18355, -0.043378, 0.108396, -0.592409, 1.484013}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS06290KPB", "itcmos06290kpb")
    .Usb3(0x1408, 0x1409, u"ITCMOS06290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerExternal |
           f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(17, 60000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos06290kpb
