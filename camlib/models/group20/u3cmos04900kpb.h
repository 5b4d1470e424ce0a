// U3CMOS04900KPA (u3cmos04900kpb): the 2592 x 1944 CMOS sensor behind the C2630
// bridge; colour, 2.2 um pixels. The bridge's camera of the 0x0457 sensor
// read through its own window, on a USB 3 row and a "(USB2.0)" row: the
// USB 3 row's line is shorter at each speed and its reduced windows' lines
// share one base. Its sensor's settings list is known only in part (the rows
// not known are never sent), so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/sensor_0457_window_desc.h"
#include "models/common/global_gain_2630_camera.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::u3cmos04900kpb {

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 15, 1, 1}, {1296, 972, 30, 2, 1}, {648, 486, 100, 4, 1}};
// Speed factors 20, 13, 10 and the 2 x 2 and 4 x 4 bases 3700 on USB 3.
inline constexpr uint16_t kFastFactors[3] = {20, 13, 10};
inline constexpr GlobalGainSensor kSensor = sensor0457::WindowCamera(kFastFactors, 3700, 3700);

inline constexpr ColourData kColour = {
    {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04900KPA", "u3cmos04900kpb")
    .Usb3(0x1392, 0x1393, u"U3CMOS04900KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kResolutions).Stills(3).PixelSize(2.2f).Mosaic(kRGGB).Curve().Skipping().Colour(kColour).MaxGain(500)
    .Exposure(50, 2000000, 70000).Factory(GlobalGainFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{360, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPD's third board, UCMOS05100KPE and U3CMOS04900KPA's bridge camera (a USB 3 and a
    // "(USB2.0)" row): the same board, frames of the size its bridge's window list holds, the colour
    // 2592 x 1944 sensor of identifier 0x0457 in register 0x0000.
    SimProfile(0x1392, 0x1393).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group20::u3cmos04900kpb
