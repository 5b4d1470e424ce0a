// ITCMOS05010KPB: the colour 2448 x 2048 sensor of 2.74 um pixels, read in
// full and binned by 2, on the I/O-line board with frame memory and colour
// processing. Its camera object is not built yet: both rows are listed and
// refuse the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos05010kpb {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};
inline constexpr ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KPB", "itcmos05010kpb")
    .Usb3(0x1363, 0x1364, u"ITCMOS05010KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(12, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::itcmos05010kpb
