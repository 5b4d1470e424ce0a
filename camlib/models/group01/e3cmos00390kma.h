// E3CMOS00390KMA and E3CMOS00390KPA: a 720 x 540 sensor on a 74 MHz clock
// behind the board's bridge registers, its rows those of
// common/sensor_287a_rows.h. Each frame is followed by 4 bytes that are not
// interpreted.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_287a_rows.h"
#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos00390kma {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

using namespace sensor287a;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kDelay)),
    DoStep(S::kBitDepth, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kClock), End::kStops),
    RunByDepthStep(Program(T::kBoard, E::kStops, kWidth8), Program(T::kBoard, E::kStops, kWidthHigh)),
    RunByDepthStep(Program(T::kBoard, E::kEach, kOutput8), Program(T::kBoard, E::kEach, kOutputHigh)),
    RunStep(Program(T::kBoard, E::kStops, kLevels), End::kStops),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kEach, kStandbyOff)),
    DoStep(S::kGateUnlessTrigger),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = Base();
  s.blackRule = SonyBlackRule::kRaw;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.start = kStart;
  s.stop = Program(T::kBoard, E::kStops, kStandby);
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS00390KMA", "e3cmos00390kma")
    .Usb3(0x117E, 0x117F, u"E3CMOS00390KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes720at300)
    .PixelSize(6.9f).Mosaic(kMono).BlackLevel(1).MaxGain(5000).Exposure(100, 1000000000, 1000)
    .Factory(SonyFactory<kSensor>);
// clang-format on
// clang-format off
inline constexpr Model kEntryKpa = Model(u"E3CMOS00390KPA", "e3cmos00390kpa")
    .Usb3(0x1180, 0x1181, u"E3CMOS00390KPA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware | f::kBlackLevel |
           f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes720at300).PixelSize(6.9f)
    .Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000).Exposure(100, 1000000000, 1000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}, {120, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KMA/KPA, E3CMOS02300KMA/KPB (board version byte 1: markers around each frame),
    // E3CMOS02300KPA and E3CMOS06300KMA/KPA (size by the bin mode at 0x2000), E3CMOS20000KPA
    // (three readout modes by 0x2000): from their descriptions.
    SonyProfile<kSensor, kEntry>(),
    SonyProfile<kSensor, kEntryKpa>(),
};
// clang-format on

}  // namespace vantrel::group01::e3cmos00390kma
