// E3CMOS03100KPA: the colour 2048 x 1536 sensor of 2.5 um pixels, read in
// full or as 1920 x 1080 at 8 bits or up to 14, on the board's I2C master,
// every sensor register a Sony I2C write; the sensor times lines (HMAX) and
// frames (VMAX, with its copy VMAX - 1) itself and is identified at each
// start-up by two registers (0x23 in 0x3484, 0x01 in 0x3485). A mode change
// takes effect at the next start: there is no still switch of its own. Its
// sensor list is known only in part, so the model runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3484_i2c_desc.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::e3cmos03100kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
namespace s3484 = sensor3484;

inline constexpr RegRow kClocks[] = {{0x3061, 0xA1}, {0x3062, 0x00}, {0x316C, 0x20}, {0x316D, 0x09},
                                     {0x3170, 0x61}, {0x3171, 0x20}, Pause(10)};
// The sensor list: 70 pairs in 0x3012 to 0x333D, the first five and the
// last three known.
// clang-format off
inline constexpr RegRow kSensorList[] = {
    {0x3012, 0x0E}, {0x3013, 0x01}, {0x309D, 0x82}, {0x309F, 0x01}, {0x30B3, 0x91}, Unknown(62),
    {0x3337, 0x1B}, {0x333C, 0x01}, {0x333D, 0x03},
};
// clang-format on
inline constexpr RegRow kSettings[] = {{0x3000, 0x01}, {0x3005, 0x03}, {0x3009, 0x01}, {0x3007, 0x02},
                                       {0x3130, 0x89}, {0x31EB, 0x80}, {0x3010, 0x01}, {0x3049, 0x0A}};

// The 12-bit black level, each byte a write of its own: the second's result.
inline constexpr FieldRow kBlackRows[] = {OnSensor(Field({0x300A, 0}, F::kValue, 0, 0xFF)),
                                          OnSensor(Field({0x300B, 0}, F::kValue, 8, 0x0F))};

// The exposure factor by mode.
inline constexpr double kFactors[] = {22.18, 30.5};

// Line lengths by speed, the same in both modes: the slower link four
// times a fast one's (at level 2 eight times above 8 bits).
inline constexpr SpeedLines kLines[] = {
    {{13440}, {13440}, {3360}, {3360}},
    {{8960}, {8960}, {2240}, {2240}},
    {{4480}, {8960}, {1120}, {1120}},
};
inline constexpr SpeedLines kLineOther = {{5600}, {5600}, {1400}, {1400}};

// The identifier, the mode, the reset, the clock settings, the sensor
// list, the depth, the settings, the speed and exposure, out of standby.
inline constexpr SonyStepRow kStartUp[] = {
    DoStep(S::kChipCheck, End::kStops),
    RunAtStep(1u << 0, Program(T::kBoard, E::kEach, s3484::kFullMode),
              Program(T::kBoard, E::kEach, s3484::kWindowMode)),
    RunStep(Program(T::kSensor, E::kEach, s3484::kReset)),
    RunStep(Program(T::kSensor, E::kStops, kClocks), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kSensorList), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kSensor, E::kStops, kSettings), End::kStops),
    DoStep(S::kSpeed),
    RunStep(Program(T::kSensor, E::kStops, s3484::kRun), End::kStops),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = s3484::Sensor(kFactors);
  s.blackRule = SonyBlackRule::kSixUpAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.start = kStartUp;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 25, 1, 1}, {1920, 1080, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.198840, 0.153489, -0.689408, 1.535918}};

inline constexpr Model kEntry =
    I2cColourCamera(Model(u"E3CMOS03100KPA", "e3cmos03100kpa")
                        .Usb3(0x4008, 0x4009, u"E3CMOS03100KPA(USB2.0)")
                        .Flags(f::kVariant0 | f::kUsb3 | f::kRaw14 | f::kBlackLevel | f::kDdrAny | f::kRaw8)
                        .Speed(2, 2)
                        .Resolutions(kResolutions)
                        .PixelSize(2.5f),
                    kColour)
        .Factory(SonyFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{410, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS03100KPA: 0x23 in 0x3484 and 0x01 in 0x3485 over I2C, HMAX 0x301B, VMAX 0x3018, lines of
    // 22.18 x 2.46 MHz.
    SonyI2cProfile<kSensor, kEntry>(
        22.18 * 2.46, 0x301B, 0x3018),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos03100kpa
