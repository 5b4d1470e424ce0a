// ITCMOS05010KPA, third board revision: the colour 2448 x 2048 sensor of
// chip 0x264A, 3.45 um pixels, read in full or 2 x 2 binned, on the
// pair-list I/O-line board with frame memory (common/sensor_264a_desc.h),
// the board's ISP (Bayer 4, demosaic 2) set up at each start. Its start
// program is known only by its first and last rows: the camera runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_264a_desc.h"
#include "models/common/sensor_264b_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos05010kpa_r2 {

inline constexpr Sensor264BDesc kSensor = sensor264a::Describe(false, true);

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 35, 1, 1}, {1216, 1018, 35, 2, 1}};
inline constexpr ColourData kColour = {
    {448, 256, 493}, {1.502132, -0.405212, -0.096920, -0.304040, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KPA", "itcmos05010kpa_r2")
    .Usb3(0x13D2, 0x13D3, u"ITCMOS05010KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(Sensor264BFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS05010KMA/KPA (second board revision) and ITCMOS05010KPA_R2 (third): chip 0x264A in board
    // register 0xFF00, the 2448 x 2048 sensor behind the bridge taking pair lists, crop at
    // 0x0800/0x0900, 68-byte trailer, lines of 74.25 MHz in the sensor's registers, I/O ticks at 50 MHz,
    // FPGA version word 0x0500 in 0xFE00; the third revision's colour processing switched by 0xF200.
    Board264aProfile(0x13D2, 0x13D3, false, true).SensorShutter(sensor264b::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos05010kpa_r2
