// U3CMOS08500KPB (u3cmos08500kpb): the 3328 x 2548 CMOS sensor, binned or
// skipped at 2:1, on USB 3.0 and, as its twin, on USB 2.0; colour, 1.67 um
// pixels. Its 16-bit registers hold the window and line length, its pixel
// clock follows the speed's PLL multiplier; frames on USB 2.0 carry extra
// rows. The camera is in u3cmos08500kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos08500kpb {

ICam* NewU3cmos08500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{3328, 2548, 9, 1, 1}, {1664, 1272, 26, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS08500KPB", "u3cmos08500kpb")
    .Usb3(0x3850, 0x4850, u"U3CMOS08500KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kResolutions)
    .Stills(2).PixelSize(1.67f).FrameBytes(8491264).Mosaic(kGBRG).Curve().Skipping().Colour(kColour08500kpb)
    .MaxGain(300).Exposure(100, 2000000, 150000).Factory(NewU3cmos08500kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS08500KPB and U3CMOS09850KPB: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    SimProfile(0x3850, 0x4850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos08500kpb
