// UCMOS03100KPD: the colour 2048 x 1536 sensor of 2.5 um pixels on the CMOS
// board with frame memory, and its 1024 x 768 (the sensor's window twice
// the size, readout mode 2): UCMOS03100KPC's description (ucmos03100kpc_desc.h)
// on both board generations of the FPGA version split at 259, the start-up
// failing when the sensor never answers its ready poll. The older boards'
// clock rows go on to the analogue pairs without the settle.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/common/ucmos03100kpc_desc.h"
#include "models/core/sim_boards.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos03100kpd {

namespace kpc = ucmos03100kpc_desc;
namespace later = ucmos03100kpb_desc;

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 1, 1}};
inline constexpr ColourData kColour = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}};

// The older boards' clock rows, their trailing settle left out.
inline constexpr RowTable kClockOlder = {kpc::kClockOlder, static_cast<uint16_t>(std::size(kpc::kClockOlder) - 1)};
inline constexpr SonySensor kSensor = kpc::Describe(later::kSensor, kpc::kWindowsOlder, kpc::kCropsOlder,
                                                    kpc::kStart<kClockOlder, later::kRunOld>, &kpc::kSensorNew);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPD", "ucmos03100kpd")
    .Usb(0x1430)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(105, 15000000, 10000).Factory(CmosWindowFactory<boards::kCmosVersionedNotRealtime, kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPC: that board with the sensor answering 0x09, 0x00 in its register 0x3016.
    CmosBoardProfile(0x1430).Chip(simchip::kSensor, 0x3016, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 259).Timing(27000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),  // UCMOS03100KPD: the same board
};
// clang-format on

}  // namespace vantrel::group13::ucmos03100kpd
