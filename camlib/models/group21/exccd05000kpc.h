// EXCCD05000KPC (exccd05000kpc): the 2560 x 1920 interlaced CCD of the second board revision on USB 2.0, colour,
// 3.4 um pixels: two fields of 960 lines, the first on the odd rows. Its programs are known only in part, so it runs
// against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd05000kpc {

inline constexpr CcdSensor kSensor =
    Interlaced(SecondRevisionCcd(&kAfeSecond2560, {366, 2926, 0, 80, 1040}, CcdExposure::kClockCount, 495, 273, false),
               2560, 1920, 2, 1);

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD05000KPC", "exccd05000kpc")
    .Usb(0x8506)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes2560x1920).PixelSize(3.4f).FrameBytes(10010624)
    .BlockSize(327680).Mosaic(kGBRG).Curve().Fields(2).Colour(kColour05000kpb).MaxGain(500)
    .Exposure(203, 60000000, 50000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{510, kEntry}};

}  // namespace vantrel::group21::exccd05000kpc
