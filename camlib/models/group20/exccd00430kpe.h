// EXCCD00430KPE (exccd00430kpe): the 748 x 576 interlaced CCD sensor read in
// two fields, on USB 2.0; colour, 8.6 x 8.3 um pixels. Its camera object is not
// built yet: its row refuses the open.
#pragma once

#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kpe {

inline constexpr ResolutionRow kResolutions[] = {{748, 576, 25, 1, 1}};
inline constexpr ColourData kColour = {
    {298, 256, 480}, {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785, -0.279399, 1.354184}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KPE", "exccd00430kpe")
    .Usb(0x8046)
    .Flags(f::kVariant2 | f::kGmcy8).Speed(1, 1).Resolutions(kResolutions).PixelSize(8.6f, 8.3f).FrameBytes(925952)
    .BlockSize(95744).PixelFormat(9).Mosaic(kRGGB).Fields(2).Colour(kColour).MaxGain(500)
    .Exposure(203, 3600000000u, 50000).Factory(NoCameraObjectYet);
// clang-format on

}  // namespace vantrel::group20::exccd00430kpe
