// U3CMOS03150KPA: the colour 2048 x 1536 sensor of 2.5 um pixels, read in
// full or as its 1920 x 1080 window at 8 bits or up to 14, on the board
// that reaches it over its I2C master, without I/O lines: every sensor
// register is a Sony I2C write, the sensor times lines and frames (with the
// frame's copy less one) itself and is identified at each start-up by two
// registers (0x23 in 0x3484, 0x01 in 0x3485). Its sensor list is known only
// in part, so the model runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3484_i2c_desc.h"
#include "models/group17/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group17::u3cmos03150kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
namespace s3484 = sensor3484;

// The clock settings of each readout.
inline constexpr RegRow kFullClocks[] = {{0x3061, 0xB1}, {0x3062, 0x00}, {0x316C, 0x2C}, {0x316D, 0x09},
                                         {0x3170, 0x61}, {0x3171, 0x2C}, Pause(10)};
inline constexpr RegRow kWindowClocks[] = {{0x3061, 0xA1}, {0x3062, 0x00}, {0x316C, 0x20}, {0x316D, 0x09},
                                           {0x3170, 0x61}, {0x3171, 0x20}, Pause(10)};
// The sensor list: 70 pairs in 0x3012 to 0x333D, the first four and the
// last three known.
inline constexpr RegRow kSensorList[] = {
    {0x3012, 0x0E}, {0x3013, 0x01}, {0x309D, 0x82}, {0x309F, 0x01},
    Unknown(63),    {0x3337, 0x1B}, {0x333C, 0x01}, {0x333D, 0x03},
};
inline constexpr RegRow kSettings[] = {{0x3000, 0x01}, {0x3005, 0x03}, {0x3009, 0x01}, {0x3007, 0x02}, {0x300A, 0x10},
                                       {0x300B, 0x00}, {0x3130, 0x89}, {0x31EB, 0x80}, {0x3010, 0x01}, {0x3049, 0x0A}};

// The exposure's clocks by readout.
inline constexpr double kFactors[] = {27.0, 30.5};

// Line lengths by speed, the same in both readouts: the slower link four
// times the fast one's, whose level 2 doubles above 8 bits there.
inline constexpr SpeedLines kLines[] = {
    {{16800}, {16800}, {4200}, {4200}},
    {{11200}, {11200}, {2800}, {2800}},
    {{5600}, {11200}, {1400}, {1400}},
};
inline constexpr SpeedLines kLineOther = {{5600}, {5600}, {1400}, {1400}};

// The identifier, the readout, the reset, the clock settings, the sensor
// list, the depth, the settings, the speed and exposure, out of standby.
inline constexpr SonyStepRow kStartUp[] = {
    DoStep(S::kChipCheck, End::kStops),
    RunAtStep(1u << 0, Program(T::kBoard, E::kEach, s3484::kFullMode),
              Program(T::kBoard, E::kEach, s3484::kWindowMode)),
    RunStep(Program(T::kSensor, E::kEach, s3484::kReset)),
    RunAtStep(1u << 0, Program(T::kSensor, E::kStops, kFullClocks), Program(T::kSensor, E::kStops, kWindowClocks),
              End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kSensorList), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kSensor, E::kStops, kSettings), End::kStops),
    DoStep(S::kSpeed),
    RunStep(Program(T::kSensor, E::kStops, s3484::kRun), End::kStops),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = s3484::Sensor(kFactors);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.start = kStartUp;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 25, 1, 1}, {1920, 1080, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {454, 256, 450}, {1.279319, -0.320761, 0.041442, -0.277759, 1.428, -0.150241, 0.122248, -0.650094, 1.527846}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS03150KPA", "u3cmos03150kpa")
    .Usb3(0x10C7, 0x10D4, u"U3CMOS03150KPA(USB2.0)")
    .Flags(kEveryRow | f::kUsb3 | f::kRaw14 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.5f).Mosaic(kGRBG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(244, 2000000, 10000).Factory(SonyFactory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS03150KPA: 0x23 in 0x3484 and 0x01 in 0x3485 over I2C, the line in 0x301B, the frame in
    // 0x3018, lines of 27.0 x 2.46 MHz.
    SonyI2cProfile<kSensor, kEntry>(
        27.0 * 2.46, 0x301B, 0x3018),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos03150kpa
