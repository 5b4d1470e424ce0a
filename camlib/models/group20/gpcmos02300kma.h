// GPCMOS02300KMA (gpcmos02300kma): the monochrome 1920 x 1200 Sony sensor of
// 5.86 um pixels with a guide port on the single-write board of chip 0x230B
// (models/common/single_write_1920.h): the version byte read before the
// chip, a 4-byte tag before and after each frame while that byte is 1 or
// more, the window in hardware, a fan. Its start-up resets the board first
// and ends with the fan's write; its stop closes the gate, puts the sensor
// into standby and switches the fan off, each whatever the one before did.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/group20/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group20::gpcmos02300kma {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 60, 1, 1}};

// The board's reset; 30 ms and the sensor awake; the sample width; the
// set-up; the timing rows (ending quietly); the whole window with the
// speed, the speed again; the levels and run; 10 ms of exposure; the
// gate's warm-up run; the fan, whose result is the start-up's.
inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kResetHw, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, single1920::kWakeUp), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, single1920::kSetup), End::kStops),
    RunStep(Program(T::kBoard, E::kQuiet, single1920::kTiming)),
    DoStep(S::kWindow),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, single1920::kLevelsAndRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate),
    DoStep(S::kFan, End::kResult),
};
inline constexpr RegRow kSensorStandby[] = {Page(2, 0x00, 0x01)};
inline constexpr RegRow kFanOff[] = {{sonyreg::kFan, 0}};
inline constexpr SonyStepRow kStop[] = {
    DoStep(S::kGateClose),
    RunStep(Program(T::kBoard, E::kEach, kSensorStandby)),
    RunStep(Program(T::kBoard, E::kStops, kFanOff), End::kResult),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s =
      single1920::Describe(kStart, FieldWrite(E::kQuiet, single1920::kWindowRows<0x0013>), single1920::kLines);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, single1920::kBlackRows);
  s.fan = true;
  s.stopSteps = kStop;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02300KMA", "gpcmos02300kma")
    .Usb3(0x100A, 0x100F, u"GPCMOS02300KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware
        | f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(5.86f).Mosaic(kMono).BlackLevel(1).MaxGain(5000).Exposure(25, 1000000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS02300KMA: the single-write board of chip 0x230B (version byte 1: tags around each
    // frame); GPCMOS02300KPB: chip 0x230B, the 4-byte tail; GPCMOS02300KPA: chip 0x230A, the
    // binned frame by the board's mode 1 at 0x2000.
    SonyProfile<kSensor, kEntry>()
        .Versions(1, 0x0102),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos02300kma
