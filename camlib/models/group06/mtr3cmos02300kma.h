// MTR3CMOS02300KMA's first board: the monochrome 1920 x 1200 sensor on the
// single-write board of chip 0x230B (models/common/single_write_1920.h),
// with a window in hardware, 8- or 12-bit samples and a 4-byte tag before
// and after each frame while the board's version byte is 1 or more (a frame
// whose tags differ is not delivered). The start-up ends with the fan
// output, the stop puts the sensor into standby and the fan off without
// closing the gate.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos02300kma {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

// Standby, the sensor's clock rows.
inline constexpr RegRow kFirst[] = {
    Pause(30), Page(2, 0x00, 0x01), Page(2, 0x92, 0x20), Page(2, 0x93, 0x00), Page(2, 0x94, 0x20), Page(2, 0x95, 0x00),
    Pause(5)};
inline constexpr RegRow kLevelsAndRun[] = {Page(4, 0x58, 0x10), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(25)};
// The gate closed and opened, whatever either write's result.
inline constexpr RegRow kGateRun[] = {{sonyreg::kGate, 0}, {sonyreg::kGate, 0xFFFF}};
inline constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01)};
inline constexpr RegRow kFanOff[] = {{sonyreg::kFan, 0}};

// Line length by speed: with link bits {8-bit, high}; without them the
// window's width in fifths (doubled at high bit depth).
inline constexpr SpeedLines kLines[] = {
    {{16}, {32}, {640}, {1280}},
    {{12}, {24}, {480}, {960}},
    {{8}, {16}, {320}, {640}},
};

// The clock rows, the sample width, the set-up, the timing, the window and
// the speed again, the levels and run, a 10 ms exposure, the gate open and
// the fan output, whose result is the start-up's.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kStops, kFirst), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, single1920::kSetup), End::kStops),
    RunStep(Program(T::kBoard, E::kQuiet, single1920::kTiming)),
    DoStep(S::kWindow),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kLevelsAndRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    RunStep(Program(T::kBoard, E::kEach, kGateRun)),
    DoStep(S::kFan, End::kResult),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(T::kBoard, E::kEach, kStandby)),
    RunStep(Program(T::kBoard, E::kStops, kFanOff), End::kResult),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = single1920::Describe(kStart, FieldWrite(E::kQuiet, single1920::kWindowRows<0x0013>), kLines);
  s.stopSteps = kStop;
  return s;
}();

inline constexpr ResolutionRow kRes1920x1200at120[] = {{1920, 1200, 120, 1, 1}};

inline constexpr Model kEntry = Model(u"MTR3CMOS02300KMA", "mtr3cmos02300kma")
                                    .Usb3(0x1144, 0x1145, u"MTR3CMOS02300KMA(USB2.0)")
                                    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 |
                                           f::kDdrAny | f::kRaw8 | f::kVariantAny)
                                    .Speed(2, 2)
                                    .Resolutions(kRes1920x1200at120)
                                    .PixelSize(5.86f)
                                    .Mosaic(kMono)
                                    .MaxGain(5000)
                                    .Exposure(25, 60000000, 10000)
                                    .Factory(SonyFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS02300KMA's first board: from its description (version byte 1: a tag before and after
    // each frame).
    SonyProfile<kSensor, kEntry>()
        .Versions(1, 0).VersionWord(0xFEFF, 0x0102),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos02300kma
