// E3CMOS02300KPE: the colour 1920 x 1200 sensor of 5.86 um pixels (chip
// 0x230B) with a fan, on the single-write board (models/common/
// single_write_1920.h): one sensor setting at every sample width, the
// board's pixel width alone switched, its frames tagged before and after
// while the board's tag byte is on. The start-up resets the board first,
// and its gate run's failures do not end it; it ends with the fan.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/group14/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos02300kpe {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}};

// The board reset, the sensor woken, the set-up, the fixed timing, the
// window with the speed (and again), the levels and run, a 10 ms exposure,
// the gate's run and the fan.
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
    DoStep(S::kRunInGate, End::kGoesOn, 0),
    DoStep(S::kFan, End::kResult),
};

inline constexpr const DeviceIo& kIo = DeviceIoFor(0x1009);
static_assert(FamilyReads(kIo), "the family camera reads this frame form");

constexpr SonySensor Describe() {
  SonySensor s = OnDeviceIo(
      single1920::Describe(kStart, FieldWrite(E::kQuiet, single1920::kWindowRows<0x0014>), single1920::kLines), kIo);
  s.fan = true;
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, single1920::kBlackRows);
  // Each of the stop's writes goes whatever the one before it returned.
  s.stop = Program(T::kBoard, E::kEach, single1920::kStandby);
  return s;
}
inline constexpr SonySensor kSensor = Describe();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KPE", "e3cmos02300kpe")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS02300KPE(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 1).Resolutions(kResolutions).Fan(1).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kNeutral)
    .MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS02300KPE: from its description (tag byte 1: a tag before and after each frame).
    SonyProfile<kSensor, kEntry>().Versions(1, 0),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos02300kpe
