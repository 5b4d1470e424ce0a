// UCMOS05100KPD (ucmos05100kpd): the 2592 x 1944 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped, GBRG mosaic; colour, 2.2 um pixels.
// The sensor's 8-bit registers hold its window, read mode, blanking and a
// PLL clock by speed and resolution; the camera is in ucmos05100kpd.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpd {

ICam* NewUcmos05100kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1280, 960, 28, 2, 1}, {640, 480, 90, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPD", "ucmos05100kpd")
    .Usb(0x1187)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(6, 6).Resolutions(kResolutions).Stills(3).PixelSize(2.2f)
    .Mosaic(kGBRG).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(294, 2000000, 70000)
    .Factory(NewUcmos05100kpd);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPD: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoardProfile(0x1187).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
};
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpd
