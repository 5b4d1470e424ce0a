// U3CMOS04900KPD (u3cmos04900kpd): the 2560 x 1922 CMOS sensor of the 2630 family, on USB 3.0 and, as its twin, on
// USB 2.0; colour, 2.2 um pixels. U3CMOS05100KPA's camera on a window of its own size: simulator only as that one.
#pragma once

#include "device/sim_profile.h"
#include "models/group21/model_names.h"
#include "models/group21/u3cmos05100kpa.h"

namespace vantrel::group21::u3cmos04900kpd {

inline constexpr ResolutionRow kResolutions[] = {{2560, 1922, 15, 1, 1}, {1280, 960, 50, 2, 1}, {640, 480, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04900KPD", "u3cmos04900kpd")
    .Usb3(0x14C6, 0x14C7, u"U3CMOS04900KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kResolutions).Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kRGGB).Curve().Skipping()
    .Colour(kColour05100kpa).MaxGain(500).Exposure(50, 2000000, 70000)
    .Factory(GlobalGainFactory<u3cmos05100kpa::kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05100KPA and U3CMOS04900KPD: the 0x0457 sensor behind the C2630 bridge (revision 2, which
    // reports the stream's stop), frames of the size in the bridge's window group.
    SimProfile(0x14C6, 0x14C7).Revision(0x0002).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos04900kpd
