// UCMOS05100KPE (ucmos05100kpe): the 2592 x 1944 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped; colour, 2.2 um pixels. Its camera
// object is not built yet: its rows refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpe {

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPE", "ucmos05100kpe")
    .Usb(0x137B)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(2, 2).Resolutions(kRes2592x1944).Stills(3).PixelSize(2.2f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(500).Exposure(50, 2000000, 70000)
    .Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpe
