// ITCMOS24390KPA: the colour 5312 x 4592 sensor of 2.74 um pixels, read in
// full, 2 x 2 and 4 x 4 binned, on the I/O-line board with frame memory. Its
// camera object is not built yet: both rows are listed and refuse the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos24390kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {5312, 4592, 17, 1, 1}, {2640, 2288, 17, 2, 1}, {1312, 1144, 17, 4, 1}};
inline constexpr ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS24390KPA", "itcmos24390kpa")
    .Usb3(0x134F, 0x1350, u"ITCMOS24390KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.74f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(30, 15000000, 2000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos24390kpa
