// UCMOS03100KPC's catalogue entry; its description is
// common/ucmos03100kpc_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/common/ucmos03100kpb_desc.h"
#include "models/common/ucmos03100kpc_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::ucmos03100kpc {

using namespace ucmos03100kpc_desc;

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 1, 1}};
inline constexpr ColourData kColour = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPC", "ucmos03100kpc")
    .Usb(0x13C3)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour).MaxGain(5000)
    .Exposure(105, 15000000, 10000).Factory(CmosWindowFactory<boards::kCmosVersionedNotRealtime, kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPC: that board with the sensor answering 0x09, 0x00 in its register 0x3016.
    CmosBoardProfile(0x13C3).Chip(simchip::kSensor, 0x3016, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 259).Timing(27000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group11::ucmos03100kpc
