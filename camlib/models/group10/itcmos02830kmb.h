// ITCMOS02830KMB: the monochrome 1936 x 1464 sensor of 4.5 um pixels, read in
// full, 2 x 2 binned, on the I/O-line board with frame memory
// (board_428a_1936.h). Its start-up table is known only in part, so it runs
// against the simulator only.
#pragma once

#include "models/group10/board_428a_1936.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02830kmb {

inline constexpr IoBoard74Desc kBoard = board428a1936::Board(1936, 1, 22, 14, 0);

inline constexpr ResolutionRow kResolutions[] = {{1936, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02830KMB", "itcmos02830kmb")
    .Usb3(0x13CA, 0x13CB, u"ITCMOS02830KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(4.5f).Mosaic(kMono).ConversionGain(1).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<kBoard>)
    .SimulatorOnly();
// clang-format on

}  // namespace vantrel::group10::itcmos02830kmb
