// ITCMOS12290KPB: the colour 4096 x 3000 sensor of 3.45 um pixels, read in
// full, 2 x 2 and 4 x 4 binned, on the I/O-line board with frame memory. Its
// camera object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12290kpb {

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}};
inline constexpr ColourData kColour = {
    {468, 256, 490}, {1.524979, -0.283296, -0.241683, -0.377614, 1.836539, -0.458925, 0.098343, -0.672711, 1.574368}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12290KPB", "itcmos12290kpb")
    .Usb3(0x14CE, 0x14CF, u"ITCMOS12290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(30, 15000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos12290kpb
