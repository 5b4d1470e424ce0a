// ITCMOS02810KPA: the colour 1920 x 1464 sensor of 4.5 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory
// (board_428a_1936.h). Its start-up table is known only in part, so it runs
// against the simulator only.
#pragma once

#include "models/group10/board_428a_1936.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02810kpa {

inline constexpr IoBoard74Desc kBoard = board428a1936::Board(1920, 2, 24, 16, 2);

inline constexpr ResolutionRow kResolutions[] = {{1920, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02810KPA", "itcmos02810kpa")
    .Usb3(0x13CC, 0x13CD, u"ITCMOS02810KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(4.5f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<kBoard>)
    .SimulatorOnly();
// clang-format on

}  // namespace vantrel::group10::itcmos02810kpa
