// UCMOS05100KPE (ucmos05100kpe): the 2592 x 1944 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped; colour, 2.2 um pixels. The same
// camera as UCMOS05100KPD's third board under a row of its own: the C2630
// bridge's camera of the 0x0457 sensor read through its own window, its line
// by speed and window on USB 2.0 alone. Simulator-only: the sensor's
// settings are known only in part.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/sensor_0457_window_desc.h"
#include "models/common/global_gain_2630_camera.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpe {

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPE", "ucmos05100kpe")
    .Usb(0x137B)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(2, 2).Resolutions(kRes2592x1944).Stills(3).PixelSize(2.2f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(500).Exposure(50, 2000000, 70000)
    .Factory(GlobalGainFactory<sensor0457::kUsb2Camera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPD's third board, UCMOS05100KPE and U3CMOS04900KPA's bridge camera (a USB 3 and a
    // "(USB2.0)" row): the same board, frames of the size its bridge's window list holds, the colour
    // 2592 x 1944 sensor of identifier 0x0457 in register 0x0000.
    SimProfile(0x137B).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
};
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpe
