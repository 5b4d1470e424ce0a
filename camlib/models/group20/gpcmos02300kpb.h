// GPCMOS02300KPB (gpcmos02300kpb): the colour 1920 x 1200 Sony sensor of
// 5.86 um pixels with a guide port on a board of chip 0x230B that times a
// fixed frame of 1254 lines on lines of 23.65 MHz (its registers those of
// models/common/single_write_1920.h): no window in hardware, no version
// byte and no tags, a 4-byte tail behind each frame, a fan. Its line by
// speed is the same on USB 3.0 at either depth, on USB 2.0 twice that at 8
// bits and four times at 12.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/group20/gpcmos02300kma.h"
#include "models/group20/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group20::gpcmos02300kpb {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};

// 20 ms after the board's reset; the sensor awake (its clock rows by two).
inline constexpr RegRow kWakeUp[] = {Pause(20),           Page(2, 0x00, 0x01), Page(2, 0x92, 0x10),
                                     Page(2, 0x93, 0x02), Page(2, 0x94, 0x10), Page(2, 0x95, 0x02)};
// The set-up: the sensor's rows, then the board's mode and its fixed frame
// (1254 lines), and the sensor's timing rows.
// clang-format off
inline constexpr RegRow kSetup[] = {
    Page(2, 0x2E, 0x00), Page(2, 0x14, 0x01), Page(2, 0x16, 0x02), Page(2, 0x1D, 0x00), Page(2, 0x1E, 0x02),
    Page(2, 0x28, 0x30), Page(2, 0x05, 0x10), Page(2, 0x1C, 0x31), Page(2, 0xA9, 0x18), Page(2, 0x21, 0x01),
    Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45), Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02), Page(2, 0xC2, 0xA0),
    Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20), Page(4, 0x13, 0x20), Page(4, 0x1A, 0x08), Page(5, 0x67, 0x04),
    Page(5, 0x68, 0x11), Page(5, 0x6C, 0x05), Page(5, 0x73, 0x0C), Page(5, 0x75, 0x0F), Page(5, 0x8F, 0x7C),
    Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85), Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10), Page(8, 0x2B, 0xE0),
    Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF), Page(8, 0x31, 0x10), {sonyreg::kBinMode, 0x0000},
    {sonyreg::kFrameLengthHigh, 0x0000}, {sonyreg::kFrameLengthLow, 0x04E6}, Page(2, 0x15, 0x00),
    Page(2, 0x1F, 0x00), Page(2, 0xA0, 0xA4), Page(2, 0xA5, 0x08),
};
// clang-format on

// The board's reset; 20 ms and the sensor awake; the sample width; the
// set-up; the speed; the levels and run; 10 ms of exposure; the gate's
// warm-up run; the fan, whose result is the start-up's.
inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kResetHw, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kWakeUp), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kSetup), End::kStops),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, single1920::kLevelsAndRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate),
    DoStep(S::kFan, End::kResult),
};

// Line length by speed: with link bits {8-bit, high}, without them twice
// and four times as long; speeds above 2 never arrive (the catalogue's
// largest), so they keep speed 2's.
inline constexpr SpeedLines kLines[] = {
    {{2000}, {4000}, {1000}, {1000}},
    {{1520}, {3040}, {760}, {760}},
    {{1240}, {2480}, {620}, {620}},
};
inline constexpr uint32_t kFrame[] = {1254};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = {0xFFFF, 0x230B, 0, 30, false, 0, false};
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 23.65;
  s.exposure.frameLines = kFrame;
  s.exposure.shutter = single1920::kShutter;
  s.exposure.write = FieldWrite(E::kStops, single1920::kExposureRows);
  s.gain = FieldWrite(E::kStops, single1920::kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, single1920::kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.fan = true;
  s.start = kStart;
  s.stopSteps = gpcmos02300kma::kStop;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02300KPB", "gpcmos02300kpb")
    .Usb3(0x1008, 0x100D, u"GPCMOS02300KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny
        | f::kRaw8 | f::kVariantAny).Speed(2, 1).Resolutions(kResolutions).Fan(1).PixelSize(5.86f).Mosaic(kBGGR)
    .Colour(kNeutral).MaxGain(5000).Exposure(25, 1000000000, 94000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS02300KMA: the single-write board of chip 0x230B (version byte 1: tags around each
    // frame); GPCMOS02300KPB: chip 0x230B, the 4-byte tail; GPCMOS02300KPA: chip 0x230A, the
    // binned frame by the board's mode 1 at 0x2000.
    SonyProfile<kSensor, kEntry>(),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos02300kpb
