// UCMOS05100KPD (ucmos05100kpdr3): the 2592 x 1944 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped, third board; colour, 2.2 um pixels,
// shown under the display name of the first board. The C2630 bridge's camera
// of the 0x0457 sensor read through its own window, its line by speed and
// window on USB 2.0 alone. Simulator-only: the sensor's settings are known
// only in part.
#pragma once

#include "models/c2630/global_gain_sensor.h"
#include "models/c2630/sensor_0457_window_desc.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpdr3 {

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPD", "ucmos05100kpdr3")
    .Usb(0x1346)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(2, 2).Resolutions(kRes2592x1944).Stills(3).PixelSize(2.2f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(500).Exposure(50, 2000000, 70000)
    .Factory(GlobalGainFactory<sensor0457::kUsb2Camera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpdr3
