// UCMOS09100KPB (ucmos09100kpb): the 3488 x 2616 CMOS sensor, on USB 2.0; colour, 1.75 um pixels.
// The sensor's speed is its PLL multiplier; its window is always the
// resolution's whole frame, so a region is cut by the host.
// The camera is in ucmos09100kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::ucmos09100kpb {

ICam* NewUcmos09100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ColourData kColour = {
    {256, 256, 256}, {2.22622, -1.36197, 0.13575, -0.441998, 2.0993, -0.657303, -0.0654526, -1.28076, 2.34622}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09100KPB", "ucmos09100kpb")
    .Usb(0x6900)
    .Flags(f::kVariant0 | f::kBinSkip | f::kRaw8).Speed(6, 5).Resolutions(kRes3488x2616).Stills(3).PixelSize(1.75f)
    .DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(300).Exposure(375, 2000000, 150000)
    .Factory(NewUcmos09100kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPE (two ids), UCMOS09100KPC and UCMOS09850KPG: UCMOS08000KPA's board with the
    // colour 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors, identified by 0x2C in the first byte
    // of register 0.
    // UCMOS08000KPD and UCMOS09100KPB: the same board with the 3264 x 2448 sensor identified by
    // 0x2B00 in its 0x3000 (read high byte first) and the 3488 x 2616 one.
    CmosBoardProfile(0x6900).Sensor(3488, 2616, false, 8).OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::ucmos09100kpb
