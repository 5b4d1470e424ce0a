// ITCMOS01560KPA, first board revision: the colour 1440 x 1080 sensor of
// chip 0x273A, 3.45 um pixels, read in full or 2 x 2 binned, on the
// I/O-line board with frame memory (common/sensor_1440_desc.h).
// The board's ISP (Bayer 4, demosaic 2) is set up at each start-up's end.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"
#include "models/sensor/sensor_1440_desc.h"

namespace vantrel::group10::itcmos01560kpa {

inline constexpr sensor1440::Desc kDesc = sensor1440::Describe(0x21, 0x30, 0x01, {424, 612, 242, 396}, 0, true);

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}};
inline constexpr ColourData kColour = {
    {456, 256, 493}, {1.237851, -0.254440, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.502770}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01560KPA", "itcmos01560kpa")
    .Usb3(0x13B1, 0x13B2, u"ITCMOS01560KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(Sensor1440Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01560KMA/KPA and their second revisions: chip 0x273A in board register 0xFFFF, the 1440 x
    // 1080 sensor behind the bridge taking pair lists, crop at 0xA200 (units of 4)/0xA400, 68-byte
    // trailer, lines of 74.25 MHz in the sensor's own registers (0x0214, the frame from 0x0210), I/O
    // ticks at 50 MHz, frames from 0xEE00 = 1 on; the thermometer's copy at 0x301E/0x301F.
    Board1440Profile(0x13B1, 0x13B2, false).SensorShutter(sensor1440::sensor::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos01560kpa
