// U3CMOS18100KPA (u3cmos18100kpa): the 4912 x 3684 CMOS sensor with a window in
// hardware, binned or skipped, a readable temperature, black level, 12-bit
// samples and signal processing in the camera; colour, 1.25 um pixels. The
// sensor's 16-bit registers go by the board's FPGA requests; the board crops
// the sensor's frame to the window. The camera is in u3cmos18100kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos18100kpa {

ICam* NewU3cmos18100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4912, 3684, 10, 1, 1}, {2456, 1842, 22, 2, 1}, {1228, 922, 60, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS18100KPA", "u3cmos18100kpa")
    .Usb3(0x1142, 0x1143, u"U3CMOS18100KPA(USB2.0)")
    .Flags(kUsb3Row | f::kRoiHardware | f::kBinSkip | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel)
    .Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(1.25f).Mosaic(kGRBG).Curve().Skipping()
    .Colour(kNeutral).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NewU3cmos18100kpa);
// clang-format on

}  // namespace vantrel::group19::u3cmos18100kpa
