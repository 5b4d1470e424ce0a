// ITCMOS05010KMA: the monochrome 2448 x 2048 sensor of chip 0x264A, 3.45 um
// pixels, read in full or 2 x 2 binned, on the second revision of the
// pair-list I/O-line board with frame memory (common/sensor_264a_desc.h).
// Its start program is known only by its first and last rows: the camera
// runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_264a_desc.h"
#include "models/common/sensor_264b_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos05010kma {

inline constexpr Sensor264BDesc kSensor = sensor264a::Describe(true, false);

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KMA", "itcmos05010kma")
    .Usb3(0x13D4, 0x13D5, u"ITCMOS05010KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
    .Exposure(15, 15000000, 2000).Factory(Sensor264BFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS05010KMA/KPA (second board revision) and ITCMOS05010KPA_R2 (third): chip 0x264A in board
    // register 0xFF00, the 2448 x 2048 sensor behind the bridge taking pair lists, crop at
    // 0x0800/0x0900, 68-byte trailer, lines of 74.25 MHz in the sensor's registers, I/O ticks at 50 MHz,
    // FPGA version word 0x0500 in 0xFE00; the third revision's colour processing switched by 0xF200.
    Board264aProfile(0x13D4, 0x13D5, true, false).SensorShutter(sensor264b::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos05010kma
