// UCMOS05100KPC: the colour 2592 x 1944 sensor of 2.2 um pixels behind the
// bridge chip, read in full and binned or skipped by 2 and 4. Its camera
// object is not built yet: its row is listed and refuses the open.
#pragma once

#include "models/group11/model_names.h"

namespace vantrel::group11::ucmos05100kpc {

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}, {648, 486, 100, 4, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPC", "ucmos05100kpc")
    .Usb(0x1396)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.2f).Mosaic(kRGGB).Curve().Skipping().Colour(kColour)
    .MaxGain(500).Exposure(50, 2000000, 70000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group11::ucmos05100kpc
