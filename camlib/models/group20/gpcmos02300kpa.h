// GPCMOS02300KPA (gpcmos02300kpa): the colour 1920 x 1200 Sony sensor of
// 3.75 um pixels with a guide port on a board of chip 0x230A, full or binned
// 2 x 2 (the board's mode 0x2000), on lines of 1625 / 11 MHz that the board
// takes halved when binned; a fixed frame of 1320 or 660 lines; its sensor
// held at 0x0201 around each setting, its shutter 17 bits; no window in
// hardware, a 4-byte tail, a fan. Its set-up's 86 rows of sensor page 4
// are known only by their first and last, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/group20/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group20::gpcmos02300kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};

inline constexpr RegRow kHold = Page(2, 0x01, 1), kRelease = Page(2, 0x01, 0);

// The sensor into standby and 100 ms (whatever the write did); the same
// before the stop's fan and standby.
inline constexpr RegRow kStandby[] = {Page(2, 0x03, 0x01), Pause(100)};
// The set-up: the hold, nine rows of page 3, the 86 rows of page 4 from
// 0x0403 to 0x04EC (the first and last known), seven of page 2, 20 ms.
// clang-format off
inline constexpr RegRow kSetup[] = {
    kHold,
    {0x1003, 0x1D0A}, {0x1003, 0x230F}, {0x1003, 0x4787}, {0x1003, 0xE19E}, {0x1003, 0xE201},
    {0x1003, 0xE505}, {0x1003, 0xE605}, {0x1003, 0xE73A}, {0x1003, 0xE83A},
    {0x1004, 0x03C8}, Unknown(84), {0x1004, 0xECF0},
    Page(2, 0x5C, 0x2C), Page(2, 0x5D, 0x00), Page(2, 0x5E, 0x2C), Page(2, 0x5F, 0x00), Page(2, 0x63, 0x54),
    Page(2, 0x09, 0x00), kRelease, Pause(20),
};
// clang-format on
static_assert(ProgramRows(kSetup) == 104, "the set-up's rows, the unknown ones counted");
inline constexpr RegRow kHoldOnly[] = {kHold};
inline constexpr RegRow kReadout[] = {Page(2, 0x44, 0x61), Page(2, 0x07, 0x00), Page(2, 0x47, 0x38),
                                      Page(2, 0x46, 0x30)};
// The mode by resolution, its sensor rows and fixed frame.
inline constexpr RegRow kFull[] = {{sonyreg::kBinMode, 0},
                                   Pause(10),
                                   Page(2, 0x05, 0x11),
                                   Page(2, 0x06, 0x00),
                                   {sonyreg::kFrameLengthHigh, 0},
                                   {sonyreg::kFrameLengthLow, 1320}};
inline constexpr RegRow kBinned[] = {
    {sonyreg::kBinMode, 1},         Pause(10), Page(2, 0x05, 0x10), Page(2, 0x06, 0x22), {sonyreg::kFrameLengthHigh, 0},
    {sonyreg::kFrameLengthLow, 660}};
// The release, the run's rows and the sensor out of standby, 25 ms.
inline constexpr RegRow kRun[] = {
    kRelease, Page(2, 0x0E, 0x00), Page(2, 0x0A, 0x50), Page(2, 0x0B, 0x00), Page(2, 0x00, 0x00), Pause(25)};

// Standby and 100 ms; the set-up; the hold and the sample width, whatever
// they did; the readout rows; the mode (ending quietly); the speed; the
// run; 10 ms of exposure; the gate's warm-up run; the fan, whose result is
// the start-up's.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kStandby)),
    RunStep(Program(T::kBoard, E::kStops, kSetup), End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kHoldOnly)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kReadout), End::kStops),
    RunAtStep(1u << 0, Program(T::kBoard, E::kQuiet, kFull), Program(T::kBoard, E::kQuiet, kBinned)),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate),
    DoStep(S::kFan, End::kResult),
};
// The gate closed, the fan off, the sensor into standby, 100 ms; nothing
// looked at.
inline constexpr RegRow kFanOff[] = {{sonyreg::kFan, 0}};
inline constexpr SonyStepRow kStop[] = {
    DoStep(S::kGateClose),
    RunStep(Program(T::kBoard, E::kEach, kFanOff)),
    RunStep(Program(T::kBoard, E::kEach, kStandby)),
};

// The shutter in sensor registers 0x0220 to 0x0222 (17 bits) and the
// board's frame length, held.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHold),
    Field(Page(2, 0x20, 0), SonyField::kShutter, 0, 0xFF), Field(Page(2, 0x21, 0), SonyField::kShutter, 8, 0xFF),
    Field(Page(2, 0x22, 0), SonyField::kShutter, 16, 0x01),
    kFrameLengthRows[0], kFrameLengthRows[1],
    Fixed(kRelease),
};
// The gain in 0.3 dB steps, one write of sensor register 0x0214.
inline constexpr FieldRow kGainRows[] = {Field(Page(2, 0x14, 0), SonyField::kValue, 0, 0xFF)};
// The black level in 0x020A and 0x020B (9 bits), held.
inline constexpr FieldRow kBlackRows[] = {
    Fixed(kHold), Field(Page(2, 0x0A, 0), SonyField::kValue, 0, 0xFF), Field(Page(2, 0x0B, 0), SonyField::kValue, 8, 0x01),
    Fixed(kRelease)};
// clang-format on
// Below F lines the frame keeps F and the shutter is F - lines - 1; longer,
// the frame is lines + 1 and the shutter 0.
inline constexpr ShutterRule kShutter = {0, 1, 0, 1};
inline constexpr uint32_t kFrames[] = {1320, 660};

// Line length by speed and resolution column (full, binned): with link bits
// {8-bit, high}, without them the USB 2.0 row's longer lines; speeds above 2
// never arrive, so they keep speed 2's.
// clang-format off
inline constexpr SpeedLines kLines[] = {
    {{9500, 7750}, {19000, 15000}, {4500, 5400}, {5250, 5400}},
    {{8500, 5250}, {17000, 10500}, {3750, 4500}, {4500, 4500}},
    {{7500, 3750}, {15000, 7500},  {3120, 3600}, {3750, 3600}},
};
// clang-format on

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = {0xFFFF, 0x230A, 0, 30, false, 0, false};
  s.board.initialLine = 3750;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 1625.0 / 11.0;
  s.exposure.frameLines = kFrames;
  s.exposure.shutter = kShutter;
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];
  s.speed.columns = 2;
  s.speed.halvedAt = 1u << 1;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.fan = true;
  s.start = kStart;
  s.stopSteps = kStop;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS02300KPA", "gpcmos02300kpa")
    .Usb3(0xE317, 0xE217, u"GPCMOS02300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny
        | f::kRaw8).Speed(2, 1).Resolutions(kResolutions).Fan(1).PixelSize(3.75f).Mosaic(kGRBG).Colour(kNeutral)
    .MaxGain(5000).Exposure(25, 1000000000, 94000).Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // GPCMOS02300KMA: the single-write board of chip 0x230B (version byte 1: tags around each
    // frame); GPCMOS02300KPB: chip 0x230B, the 4-byte tail; GPCMOS02300KPA: chip 0x230A, the
    // binned frame by the board's mode 1 at 0x2000.
    SonyProfile<kSensor, kEntry>()
        .ModesOfRow(0x2000, kEntry.Row(false)),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos02300kpa
