// UCMOS01200KPC (ucmos01200kpc): the colour 1280 x 960 camera of the C2630
// family on USB 2.0: a sensor of 8-bit values at 16-bit registers behind the
// bridge, without a chip check, 3.75 um pixels. Its sensor list is known only
// in part, so it runs against the simulator only. The camera is in
// ucmos01200kpc.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/colour_1280x960.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos01200kpc {

ICam* NewUcmos01200kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 25, 1, 1}, {1280, 720, 25, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPC", "ucmos01200kpc")
    .Usb(0x1238)
    .Flags(kUsb2Row).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kBGGR).Curve()
    .Colour(colour1280x960::kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NewUcmos01200kpc)
    .SimulatorOnly();
// clang-format on

}  // namespace vantrel::group19::ucmos01200kpc
