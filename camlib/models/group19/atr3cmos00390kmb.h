// ATR3CMOS00390KMB (atr3cmos00390kmb): the 720 x 540 Sony CMOS sensor, cooled;
// monochrome, 6.9 um pixels. On the short-wave-infrared cameras' first
// cooled board (chip 0x287A here): the sensor behind the bridge, lines of
// the logic's 50 MHz count with a 32-bit frame, the frame memory, the TEC,
// fan and target behind the power switch 0x4000; the camera is in
// atr3cmos00390kmb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos00390kmb {

ICam* NewAtr3cmos00390kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 523, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS00390KMB", "atr3cmos00390kmb")
    .Usb3(0x1365, 0x1366, u"ATR3CMOS00390KMB(USB2.0)")
    .Flags(kSmallCooledRow | f::kTriggerSingle | f::kBlackLevel).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(6.9f).Mosaic(kMono).Tec(true, 53).TecTarget(200).BlackLevel(1).MaxGain(5000)
    .Exposure(15, 3600000000, 10000).Factory(NewAtr3cmos00390kmb);
// clang-format on

}  // namespace vantrel::group19::atr3cmos00390kmb
