// ITCMOS45920KMA: the monochrome 8176 x 5616 sensor of 4.63 um pixels, read
// in full, windows of 4080 x 2808, 7408 x 5556, 3696 x 2778, 8176 x 4320,
// 4096 x 2160 or 2 x 2 and 3 x 3 binned, on the I/O-line board with frame
// memory. Its camera object is not built yet: both rows are listed and refuse
// the open.
#pragma once

#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos45920kma_r2 {

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS45920KMA", "itcmos45920kma_r2")
    .Usb3(0x1406, 0x1407, u"ITCMOS45920KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLowNoise |
           f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(8).IoLines(4).PixelSize(4.63f).Mosaic(kMono).ConversionGain(1)
    .LowNoise().BlackLevel(1).MaxGain(5000).Exposure(100, 60000000, 10000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group10::itcmos45920kma_r2
