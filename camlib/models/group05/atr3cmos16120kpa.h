// ATR3CMOS16120KPA: the colour cooled camera of the 4944 x 3260 sensor,
// binned or skipped in its second resolution, with exposures past 5 s in
// the long readout. The description and the catalogue entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_071a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos16120kpa {

// The chip 0x071A in 0xFFFF, tried every 30 ms for up to 3 s; 12 bytes
// after each frame; the line 3360 before the first speed.
inline constexpr Sensor071ADesc kSensor = {
    {{sensor071a::kChipRegister, sensor071a::kChipId, 0, 30, false, 0, false, false, 3000}, 0, 12, 3360}};

inline constexpr ResolutionRow kResolutions[] = {{4944, 3260, 10, 1, 1}, {1640, 1060, 20, 2, 1}};

inline constexpr Model kEntry =
    CooledCmos(Model(u"ATR3CMOS16120KPA", "atr3cmos16120kpa").Usb3(0x11E0, 0x11E1, u"ATR3CMOS16120KPA(USB2.0)"))
        .Flags((kCmosRow & ~f::kRoiHardware) | f::kBinSkip | f::kRaw14 | f::kDdr)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .PixelSize(4.78f)
        .FrameBytes(32567680)
        .Mosaic(kRGGB)
        .Skipping()
        .Colour(kNeutral)
        .MaxGain(2500)
        .Exposure(150, 3600000000, 10000)
        .Factory(Sensor071AFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16120KPA: chip 0x071A in board register 0xFFFF, the colour 4944 x 3260 sensor on page 2
    // behind the bridge, the crop at 0xA200 (units of 8)/0xA400 whose rows include 12 leading ones, 12
    // bytes after each frame, lines of 54 MHz clocks (0x8000, frame length 0x4000/0x5000); the long
    // readout while 0xB600 is 1, its footer register 0xE400 counting rows from the sensor's end.
    SonyBoardProfile(0x11E0, 0x11E1).Chip(simchip::kBoard, 0xFFFF, 0x071A).VersionWord(0xFEFF, 0x0120)
        .Sensor(4944, 3260, false, 14).Trailer(12).Crop(0xA200, 0xA400, 8).Timing(54000, 0x8000, 0x4000, 0x5000)
        .LongReadout(0xB600, 3350, 0xE400).Cooled(Cooling::kFirstBoard).SensorShutter(0x0206, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos16120kpa
