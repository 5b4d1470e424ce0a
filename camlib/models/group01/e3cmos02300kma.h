// E3CMOS02300KMA and E3CMOS02300KPB: the 1920 x 1200 sensor on the 49.7 MHz
// single-write board of chip 0x230B (models/common/single_write_1920.h),
// which frames each picture with a 4-byte marker before and after it while
// its version byte is 1 or more. The two models differ in
// the order of two start-up writes, the crop's top and whether the final gate
// writes may fail the start-up.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos02300kma {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

// Start-up group 1: KPB writes page 2 register 0x95 before 0x21
// (single1920::kWakeUp).
// clang-format off
inline constexpr RegRow kFirstKma[] = {Pause(30),           Page(2, 0x00, 0x01), Page(2, 0x92, 0x20),
                                       Page(2, 0x93, 0x00), Page(2, 0x94, 0x20), Page(2, 0x21, 0x00),
                                       Page(2, 0x95, 0x00), Pause(5)};
// clang-format on
using single1920::kLevelsAndRun, single1920::kStandby, single1920::kLines;

// The start-up: group 1, the set-up, the timing, the window and speed, the
// levels and run, a 10 ms exposure and the gate's run (KPB: its failures end it).
template <const RegRow (&kFirst)[8], uint32_t kGateStops>
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kStops, kFirst), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, single1920::kSetup), End::kStops),
    RunStep(Program(T::kBoard, E::kQuiet, single1920::kTiming)),
    DoStep(S::kWindow),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kLevelsAndRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate, End::kResult, kGateStops),
};

constexpr SonySensor Describe(const SonySteps& start, const FieldWrite& window) {
  SonySensor s = single1920::Describe(start, window, kLines);
  s.stop = Program(T::kBoard, E::kStops, kStandby);
  return s;
}
inline constexpr SonySensor kSensorKma =
    Describe(kStart<kFirstKma, 0>, FieldWrite(E::kQuiet, single1920::kWindowRows<0x0013>));
inline constexpr SonySensor kSensorKpb =
    Describe(kStart<single1920::kWakeUp, 1>, FieldWrite(E::kQuiet, single1920::kWindowRows<0x0014>));

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KMA", "e3cmos02300kma")
    .Usb3(0x1152, 0x1153, u"E3CMOS02300KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny |
           f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes1920x1200at60).PixelSize(5.86f).Mosaic(kMono)
    .MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensorKma>);
// clang-format on
// clang-format off
inline constexpr Model kEntryKpb = Model(u"E3CMOS02300KPB", "e3cmos02300kpb")
    .Usb3(0x1154, 0x1155, u"E3CMOS02300KPB USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8 |
           f::kVariantAny).Speed(2, 2).Resolutions(kRes1920x1200at60).PixelSize(5.86f).Mosaic(kRGGB)
    .Colour(kNeutral).MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensorKpb>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}, {150, kEntryKpb}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KMB/KPB: the same sensor read at up to its rated 300 frames a second.
    SonyProfile<kSensorKma, kEntry>()
        .Versions(1, 0x0102),
    SonyProfile<kSensorKpb, kEntryKpb>()
        .Versions(1, 0x0102),
};
// clang-format on

}  // namespace vantrel::group01::e3cmos02300kma
