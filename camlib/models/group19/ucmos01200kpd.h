// UCMOS01200KPD (ucmos01200kpd): the 1280 x 960 CMOS sensor on USB 2.0 at 20
// frames a second; colour, 3.75 um pixels. The sensor's registers are written
// one by one with the family's sensor request; it times its own lines and
// frames and sets its own output size. Its start-up table is known only in
// part, so the camera runs against the simulator alone; the camera is in
// ucmos01200kpd.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/colour_1280x960.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos01200kpd {

ICam* NewUcmos01200kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 20, 1, 1}, {1280, 720, 20, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPD", "ucmos01200kpd")
    .Usb(0x11FC)
    .Flags(f::kVariant0 | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(colour1280x960::kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NewUcmos01200kpd)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KPD: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoardProfile(0x11FC).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
};
// clang-format on

}  // namespace vantrel::group19::ucmos01200kpd
