// UCMOS03100KPE (ucmos03100kper2): the 2048 x 1536 CMOS sensor on USB 2.0 with
// a window in hardware, second board; colour, 3.2 um pixels, shown under the
// display name of the first board. Its camera object is not built yet: its rows
// refuse the open.
#pragma once

#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos03100kper2 {

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 12, 1, 1}, {1024, 768, 30, 2, 1}, {680, 510, 43, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPE", "ucmos03100kper2")
    .Usb(0x1235)
    .Flags(kUsb2Row | f::kRoiHardware).Speed(5, 5).Resolutions(kResolutions).Stills(3).PixelSize(3.2f).Mosaic(kGBRG)
    .Curve().Colour(kColour03100kpe).MaxGain(500).Exposure(244, 2000000, 94000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group19::ucmos03100kper2
