// U3CMOS05100KPA (u3cmos05100kpa): the 2592 x 1944 CMOS sensor of the 2630 family, on USB 3.0 and, as its twin, on
// USB 2.0; colour, 2.2 um pixels. The bridge's camera of the 0x0457 sensor read through its own window, whole or
// reduced 2 x 2 and 4 x 4, binned or skipped; U3CMOS04900KPD is the same camera on a 2560 x 1922 window. Its
// sensor's settings are known only in part (the rows not known are never sent): it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/sensor_0457_settings.h"
#include "models/c2630/sensor_0457_window_desc.h"
#include "models/common/global_gain_2630_camera.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos05100kpa {

// The design's window camera with the USB 3.0 speed factors 20, 13, 10 and
// the reduced windows' line base 3700 there; its 4 x 4 window ends 13
// columns and rows past the window, and its settings carry every row given.
inline constexpr uint16_t kFastFactors[3] = {20, 13, 10};
constexpr GlobalGainSensor Sensor() {
  GlobalGainSensor s = sensor0457::WindowCamera(kFastFactors, 3700, 3700);
  s.sensor = Rows(sensor0457::kSettings);
  s.res[2].endMargin = 13;
  return s;
}
inline constexpr GlobalGainSensor kSensor = Sensor();

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 15, 1, 1}, {1296, 972, 50, 2, 1}, {648, 486, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS05100KPA", "u3cmos05100kpa")
    .Usb3(0x1399, 0x139A, u"U3CMOS05100KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kResolutions).Stills(3).PixelSize(2.2f).DefaultResolution(1).Mosaic(kRGGB).Curve().Skipping()
    .Colour(kColour05100kpa).MaxGain(500).Exposure(50, 2000000, 70000).Factory(GlobalGainFactory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS05100KPA and U3CMOS04900KPD: the 0x0457 sensor behind the C2630 bridge (revision 2, which
    // reports the stream's stop), frames of the size in the bridge's window group.
    SimProfile(0x1399, 0x139A).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos05100kpa
