// ITCMOS01760KMC, later board revision: records with the board's own waits.
// The monochrome 1600 x 1100 sensor of chip 0x432A, 9 um pixels, on the I/O-line
// board with frame memory (common/sensor_432a_desc.h). Its base list is
// known only by its length and ends, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_432a_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01760kmc_r2 {

inline constexpr Sensor432aDesc kDesc = sensor432a::Describe(true, false, 17, false, 0, 0);

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01760KMC", "itcmos01760kmc_r2")
    .Usb3(0x148F, 0x1490, u"ITCMOS01760KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(Sensor432aFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01560KMA/KPA and their second revisions: chip 0x273A in board register 0xFFFF, the 1440 x
    // 1080 sensor behind the bridge taking pair lists, crop at 0xA200 (units of 4)/0xA400, 68-byte
    // trailer, lines of 74.25 MHz in the sensor's own registers (0x0214, the frame from 0x0210), I/O
    // ticks at 50 MHz, frames from 0xEE00 = 1 on; the thermometer's copy at 0x301E/0x301F.
    Board432aProfile(0x148F, 0x1490, true, 0x0802).SensorShutter(board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group10::itcmos01760kmc_r2
