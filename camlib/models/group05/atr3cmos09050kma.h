// The cooled monochrome camera of the 3008 x 3008 sensor on the first board,
// whose single frames are triggered with the sensor's drive at 0x11.
// Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3008_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos09050kma {

inline constexpr Sensor3008Desc kSensor = {false, true, true, false};

inline constexpr Model kEntry =
    Cmos9050(Model(u"ATR3CMOS09050KMA", "atr3cmos09050kma").Usb3(0x13AF, 0x13B0, u"ATR3CMOS09050KMA(USB2.0)"))
        .Flags(k9050)
        .Mosaic(kMono)
        .Heat(4, 4)
        .BlackLevel(1)
        .Factory(Sensor3008Factory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16120KPA: chip 0x071A in board register 0xFFFF, the colour 4944 x 3260 sensor on page 2
    // behind the bridge, the crop at 0xA200 (units of 8)/0xA400 whose rows include 12 leading ones, 12
    // bytes after each frame, lines of 54 MHz clocks (0x8000, frame length 0x4000/0x5000); the long
    // readout while 0xB600 is 1, its footer register 0xE400 counting rows from the sensor's end.
    Sensor3008Profile<kSensor, kEntry>()
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x41, 0x81, 0x84}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos09050kma
