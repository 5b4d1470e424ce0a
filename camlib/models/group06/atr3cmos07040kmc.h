// ATR3CMOS07040KMC: the cooled monochrome 3200 x 2200 sensor of chip 0x428A
// on the 74.25 MHz I/O-line board with frame memory (cooled_428a_desc.h):
// full resolution and 2 x 2 binning, 12-bit samples, a TEC driven at 15, a
// fan, conversion gain, sequencer, precise frame rate, four I/O lines. Its
// start-up list is known only in part: the camera runs against the
// simulator only. Description data; the camera is common/cooled_428a.cpp.
#pragma once

#include "models/common/cooled_428a_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::atr3cmos07040kmc {

inline constexpr Cooled428aDesc kCamera = {15, false};

// clang-format off
inline constexpr Model kEntry =
    Cooled7040(Model(u"ATR3CMOS07040KMC", "atr3cmos07040kmc").Usb3(0x13EC, 0x13ED, u"ATR3CMOS07040KMC(USB2.0)"))
        .Flags(kCooled7040Row | f::kMono).Mosaic(kMono).Tec(true, 15)
        .Factory(Cooled428aFactory<kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group06::atr3cmos07040kmc
