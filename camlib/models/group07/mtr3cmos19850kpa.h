// MTR3CMOS19850KPA: the colour 5440 x 3648 sensor of 2.4 um pixels (chip
// 0x183A in board register 0xFFFF, every sensor register bridged) in three
// readout modes whose board windows are fixed: full, binned 2 x 2 and
// 3 x 3. Its design is in common/mtr3cmos19850kpa_design.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos19850kpa_design.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos19850kpa {

namespace f = modelflag;

inline constexpr ResolutionRow kResolutions[] = {{5440, 3648, 6, 1, 1}, {2736, 1824, 16, 2, 1}, {1824, 1216, 21, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS19850KPA", "mtr3cmos19850kpa")
    .Usb3(0x1110, 0x1111, u"MTR3CMOS19850KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.4f).Mosaic(kRGGB).Curve()
    .Colour({{502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624,
                               1.510545}})
    .MaxGain(5000).Exposure(264, 15000000, 10000)
    .Factory(SonyFactory<mtr3cmos19850kpa_design::kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word 0x0106 in 0xFEFF (read
    // only on request), the colour sensor behind the bridge, 4 bytes after each frame, the board's fixed
    // windows at 0xA200/0xA400 in units of 10, 6 and 4 columns by the mode in 0x2000, lines of 48 MHz.
    SonyBoardProfile(0x1110, 0x1111).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0106)
        .Sensor(5440, 3648, false, 12).Trailer(4).Crop(0xA200, 0xA400, 10).CropUnitsByMode(0x2000, kUnits1064)
        .Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(mtr3cmos19850kpa_design::kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos19850kpa
