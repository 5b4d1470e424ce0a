// UCMOS03100KPA's catalogue entry on its later board (ucmos03100kpb); its
// description is common/ucmos03100kpb_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/common/ucmos03100kpb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos03100kpb {

using namespace ucmos03100kpb_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPA", "ucmos03100kpb").Usb(0x1381)
    .Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes2048b).Stills(4)
    .PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour04).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<boards::kCmosVersionedNotRealtime, kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPA on its first board (27 MHz a line at 64 clocks) and on the later one, whose FPGA
    // version word 259 (in 0xFEFF) selects the new tables.
    CmosBoardProfile(0x1381).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4).VersionWord(0xFEFF, 259)
        .Timing(27000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group01::ucmos03100kpb
