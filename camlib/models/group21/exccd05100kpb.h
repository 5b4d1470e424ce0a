// EXCCD05100KPB (exccd05100kpb): the 2592 x 1944 interlaced CCD of the second board revision on USB 2.0, colour,
// 2.775 um pixels: three fields of 648 lines, the first on rows 2, 5, 8, ..., the second on rows 0, 3, 6, ..., the
// third on rows 1, 4, 7, .... Its programs are known only in part, so it runs against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05100kpb {

inline constexpr CcdSensor kSensor =
    Interlaced(SecondRevisionCcd(&kAfeSecond2592, {480, 3072, 0, 81, 729}, CcdExposure::kClockCount, 495, 225, false),
               2592, 1944, 3, 2);

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 5, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05100KPB", "exccd05100kpb")
    .Usb(0x8516)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(2.775f).FrameBytes(5218112)
    .BlockSize(331776).Mosaic(kBGGR).Curve().Fields(3).Colour(kColourCcd05100kpa).MaxGain(500)
    .Exposure(212, 60000000, 50000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{530, kEntry}};

}  // namespace vantrel::group21::exccd05100kpb
