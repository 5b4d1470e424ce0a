// E3CMOS00390KMB and E3CMOS00390KPB: the monochrome and colour 720 x 540
// sensor of chip 0x287A behind the first-generation board's bridge, read
// at up to 300 frames a second. The board times line (0x8000) and frame
// (0x4000/0x5000) and gates the stream; the sensor takes shutter, gain,
// bit depth and window (common/sensor_287a_rows.h). Their start-up opens
// the gate whatever the mode, and the stop closes it twice before the
// sensor's standby. Each frame is followed by 4 bytes that are not
// interpreted. The two differ only in their catalogue rows.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_287a_rows.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::e3cmos00390kmb {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

using namespace sensor287a;

inline constexpr RegRow kLevels[] = {
    Page(2, 0x1B, 0x00), Page(2, 0x1C, 0x30), Page(4, 0x54, 0x00), Page(4, 0x55, 0x00),
    Page(4, 0x12, 0x09), Page(2, 0x36, 0xF0), Page(5, 0x00, 0x03),
};
inline constexpr RegRow kGateHeld[] = {{sonyreg::kGate, 0}};
inline constexpr RegRow kGateRuns[] = {{sonyreg::kGate, 0xFFFF}};
inline constexpr RegRow kGateClosed[] = {{sonyreg::kGate, 0}, {sonyreg::kGate, 0}};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kDelay)),
    DoStep(S::kBitDepth, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kClock), End::kStops),
    RunByDepthStep(Program(T::kBoard, E::kStops, kWidth8), Program(T::kBoard, E::kStops, kWidthHigh)),
    RunByDepthStep(Program(T::kBoard, E::kEach, kOutput8), Program(T::kBoard, E::kEach, kOutputHigh)),
    RunStep(Program(T::kBoard, E::kStops, kLevels), End::kStops),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kEach, kStandbyOff)),
    RunStep(Program(T::kBoard, E::kEach, kGateHeld)),
    RunStep(Program(T::kBoard, E::kStops, kGateRuns), End::kResult),
};
// The gate closed twice whatever each write gives, then the sensor's
// standby, whose result is the stop's.
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(T::kBoard, E::kEach, kGateClosed)),
    RunStep(Program(T::kBoard, E::kStops, kStandby), End::kResult),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = Base();
  s.start = kStart;
  s.stopSteps = kStop;
  return s;
}();

inline constexpr ResolutionRow kRes720[] = {{720, 540, 300, 1, 1}};
inline constexpr uint64_t kRow =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdrAny | f::kRaw8 | f::kVariantAny;
inline constexpr ColourData kColour = {
    {455, 256, 480}, {1.315640, -0.277401, -0.038238, -0.296382, 1.467374, -0.170992, 0.130156, -0.688233, 1.558077}};
constexpr Model Sensor720(const Model& m) {
  return m.Speed(2, 2)
      .Resolutions(kRes720)
      .PixelSize(6.9f)
      .MaxGain(5000)
      .Exposure(30, 15000000, 1000)
      .Factory(SonyFactory<kSensor>);
}

// clang-format off
inline constexpr Model kEntry =
    Sensor720(Model(u"E3CMOS00390KMB", "e3cmos00390kmb").Usb3(0x116E, 0x116F, u"E3CMOS00390KMB(USB2.0)"))
        .Flags(kRow | f::kMono).Mosaic(kMono);
inline constexpr Model kEntryKpb =
    Sensor720(Model(u"E3CMOS00390KPB", "e3cmos00390kpb").Usb3(0x1170, 0x1171, u"E3CMOS00390KPB(USB2.0)"))
        .Flags(kRow).Mosaic(kRGGB).Curve().Colour(kColour);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{420, kEntry}, {430, kEntryKpb}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KMB/KPB: the same sensor read at up to its rated 300 frames a second.
    SonyProfile<kSensor, kEntry>().AtMostFps(300),
    SonyProfile<kSensor, kEntryKpb>().AtMostFps(300),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos00390kmb
