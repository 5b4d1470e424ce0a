// ITCMOS02300KPA: the colour 1920 x 1200 sensor of chip 0x174A (chip
// identifier in board register 0xFF00, then the FPGA version) on the I/O-line
// board that takes every list as bulk records and times lines, frames and
// exposure in its 50 MHz clock; frame memory, sequencer, the ISP set up at
// the start-up's end (demosaic 1). The sample-width switch reprograms the
// sensor's sample-width set with the stream going on. The description is
// common/itcmos02300kpa_desc.h.
#pragma once

#include "models/common/itcmos02300kpa_desc.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos02300kpa {

using itcmos02300kpa_desc::kSensor;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPA", "itcmos02300kpa")
    .Usb3(0x14EB, 0x14EC, u"ITCMOS02300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

}  // namespace vantrel::group09::itcmos02300kpa
