// ITCMOS01560KMA, second board revision: the monochrome 1440 x 1080 sensor of
// chip 0x273A, 3.45 um pixels, read in full or 2 x 2 binned, on the
// I/O-line board with frame memory (common/sensor_1440_desc.h).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"
#include "models/sensor/sensor_1440_desc.h"

namespace vantrel::group10::itcmos01560kma_r2 {

inline constexpr sensor1440::Desc kDesc = sensor1440::Describe(0x01, 0x10, 0x10, {280, 548, 242, 380}, 586, false);

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01560KMA", "itcmos01560kma_r2")
    .Usb3(0x14C0, 0x14C1, u"ITCMOS01560KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
    .Exposure(15, 15000000, 2000).Factory(Sensor1440Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01560KMA/KPA and their second revisions: chip 0x273A in board register 0xFFFF, the 1440 x
    // 1080 sensor behind the bridge taking pair lists, crop at 0xA200 (units of 4)/0xA400, 68-byte
    // trailer, lines of 74.25 MHz in the sensor's own registers (0x0214, the frame from 0x0210), I/O
    // ticks at 50 MHz, frames from 0xEE00 = 1 on; the thermometer's copy at 0x301E/0x301F.
    Board1440Profile(0x14C0, 0x14C1, true).SensorShutter(sensor1440::sensor::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos01560kma_r2
