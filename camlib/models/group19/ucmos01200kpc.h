// UCMOS01200KPC (ucmos01200kpc): the colour 1280 x 960 camera of the C2630
// family on USB 2.0: a sensor of 8-bit values at 16-bit registers behind the
// bridge, without a chip check, 3.75 um pixels. Its sensor list is known only
// in part, so it runs against the simulator only. The camera is in
// ucmos01200kpc.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/colour_1280x960.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos01200kpc {

ICam* NewUcmos01200kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 25, 1, 1}, {1280, 720, 25, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPC", "ucmos01200kpc")
    .Usb(0x1238)
    .Flags(kUsb2Row).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kBGGR).Curve()
    .Colour(colour1280x960::kColour).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NewUcmos01200kpc)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS09850KPD's 3664-wide camera (UCMOS10070KPA), UCMOS01200KPC and the second boards of
    // UCMOS03100KPE and UCMOS05100KPD: the C2630 board on the legacy protocol (revision 2) on USB 2.0
    // alone, frames on endpoint 1 without trailer, of the size the bridge's geometry record holds;
    // the 3664 x 2748 sensor of identifier 0x2C01 in 0x3000, the 1280 x 960 sensor with no
    // identifier read, the 2048 x 1536 and 2592 x 1944 sensors of 8-bit addresses whose
    // identifier's first byte (0x16, 0x18) reads from register 0.
    SimProfile(0x1238).Revision(0x0002).Endpoint(1).Sensor(1280, 960, false, 8).Trailer(0).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group19::ucmos01200kpc
