// MTR3CMOS02300KPB (mtr3cmos02300kpb): the 1920 x 1200 Sony sensor with a fan,
// uncooled; colour, 3.75 um pixels, read in full or binned 2 x 2 by the
// sensor (960 x 600). Its registers (0x02xx to 0x04xx) go through the
// board's bridge; the board times lines (0x8000, halved binned) and frames
// (0x4000/0x5000, fixed at 1320 lines, 660 binned) and answers chip 0x230A.
// A still at the other resolution programs the whole sensor again with the
// exposure scaled by the two modes' bins. The sensor's table is known only
// in part, so the camera runs against the simulator only. Description data
// and the entry; the generic USB camera on the first-generation Sony board runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group18::mtr3cmos02300kpb {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

// The sensor held in reset, and the 100 ms it takes.
inline constexpr RegRow kReset[] = {Page(2, 0x03, 0x01), Pause(100)};
// The sensor's table of 104 rows: the hold, three rows of page 3, 92 rows
// not known here (in 0x03E1 to 0x03E8 and 0x0403 to 0x04EC, among them
// 0x0452 to 0x0454 = 0xFF at places not given), the closing rows and 20 ms.
// clang-format off
inline constexpr RegRow kTable[] = {
    Page(2, 0x01, 0x01), Page(3, 0x1D, 0x0A), Page(3, 0x23, 0x0F), Page(3, 0x47, 0x87), Unknown(92),
    Page(2, 0x5C, 0x2C), Page(2, 0x5D, 0x00), Page(2, 0x5E, 0x2C), Page(2, 0x5F, 0x00), Page(2, 0x63, 0x54),
    Page(2, 0x09, 0x00), Page(2, 0x01, 0x00), Pause(20),
};
// clang-format on
static_assert(ProgramRows(kTable) == 104, "the sensor's table");
inline constexpr RegRow kHoldOn[] = {Page(2, 0x01, 0x01)};
inline constexpr RegRow kSettings[] = {Page(2, 0x44, 0x61), Page(2, 0x07, 0x00), Page(2, 0x47, 0x38),
                                       Page(2, 0x46, 0x30)};
// Out of standby, then 25 ms.
inline constexpr RegRow kRun[] = {Page(2, 0x01, 0x00), Page(2, 0x0E, 0x00), Page(2, 0x0A, 0x00),
                                  Page(2, 0x0B, 0x00), Page(2, 0x00, 0x00), Pause(25)};
// The gate closed (its result not used), then opened.
inline constexpr RegRow kGateShut[] = {{sonyreg::kGate, 0}};
inline constexpr RegRow kGateOpen[] = {{sonyreg::kGate, 0xFFFF}};

// The mode tables: the board's bin mode, 10 ms, the sensor's readout and
// the mode's frame; a failing row ends its table alone.
inline constexpr RegRow kFull[] = {{sonyreg::kBinMode, 0},
                                   Pause(10),
                                   Page(2, 0x05, 0x11),
                                   Page(2, 0x06, 0x00),
                                   {sonyreg::kFrameLengthHigh, 0},
                                   {sonyreg::kFrameLengthLow, 1320}};
inline constexpr RegRow kBinned[] = {
    {sonyreg::kBinMode, 1},         Pause(10), Page(2, 0x05, 0x10), Page(2, 0x06, 0x22), {sonyreg::kFrameLengthHigh, 0},
    {sonyreg::kFrameLengthLow, 660}};
inline constexpr SonyStepRow kReadFull[] = {RunStep(Program(T::kBoard, E::kStops, kFull))};
inline constexpr SonyStepRow kReadBinned[] = {RunStep(Program(T::kBoard, E::kStops, kBinned))};
inline constexpr SonySteps kModes[] = {kReadFull, kReadBinned};
inline constexpr uint32_t kFrameLines[] = {1320, 660};

// The exposure's table: SHS (17 bits in 0x0220 to 0x0222) and the board's
// frame length inside the hold; the gain alone in 0x0214.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHoldOn[0]),
    Field(Page(2, 0x20, 0), F::kShutter, 0, 0xFF), Field(Page(2, 0x21, 0), F::kShutter, 8, 0xFF),
    Field(Page(2, 0x22, 0), F::kShutter, 16, 0x01),
    kFrameLengthRows[0], kFrameLengthRows[1],
    Fixed(kRun[0]),
};
// clang-format on
inline constexpr FieldRow kGainRows[] = {Field(Page(2, 0x14, 0), F::kValue, 0, 0xFF)};

// Line lengths by speed: the full readout, then the binned one, by link and
// depth (the fast link's binned line one value); speeds from 3 on 3750.
inline constexpr SpeedLines kLines[] = {
    {{9500, 7750}, {19000, 15000}, {4500, 5400}, {5250, 5400}},
    {{8500, 5250}, {17000, 10500}, {3750, 4500}, {4500, 4500}},
    {{7500, 3750}, {15000, 7500}, {3120, 3600}, {3750, 3600}},
};

// The start: the reset, the table, the hold and the depth, the settings,
// the mode, the speed, out of standby, the gate opened, the fan from the
// stored level (its result the start's).
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kReset)),
    RunStep(Program(T::kBoard, E::kStops, kTable), End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kHoldOn)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kSettings), End::kStops),
    DoStep(S::kMode),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kRun), End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kGateShut)),
    RunStep(Program(T::kBoard, E::kStops, kGateOpen), End::kStops),
    DoStep(S::kFan, End::kResult),
};
// The still: the whole sensor again in the new mode, on the way in the
// current speed's line, 5 ms and the exposure scaled by the modes' bins (on
// the way back the speed forced), the gain again, out of standby, the gate
// opened, whose result the switch returns.
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(T::kBoard, E::kEach, kReset)),
    RunStep(Program(T::kBoard, E::kStops, kTable)),
    RunStep(Program(T::kBoard, E::kEach, kHoldOn)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kSettings)),
    DoStep(S::kMode),
    DoStep(S::kStillLine, End::kGoesOn, kStillAtCurrentSpeed),
    DoStep(S::kExpoGain),
    RunStep(Program(T::kBoard, E::kStops, kRun)),
    RunStep(Program(T::kBoard, E::kEach, kGateShut)),
    RunStep(Program(T::kBoard, E::kStops, kGateOpen), End::kResult),
};
// The stop: the gate closed twice, the fan off, the sensor held in reset.
inline constexpr RegRow kStopRows[] = {
    {sonyreg::kGate, 0}, {sonyreg::kGate, 0}, {sonyreg::kFan, 0}, kReset[0], kReset[1]};
inline constexpr SonyStepRow kStop[] = {RunStep(Program(T::kBoard, E::kEach, kStopRows), End::kResult)};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  // Chip 0x230A in 0xFFFF, 100 ms before each read and 30 ms more after a
  // miss, for 2 s.
  s.board.open.reg = 0xFFFF;
  s.board.open.id = 0x230A;
  s.board.open.sleepBeforeMs = 100;
  s.board.open.sleepAfterMissMs = 30;
  s.board.open.timeoutMs = 2000;
  s.board.initialLine = 3750;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 1625.0 / 11;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {0, 1, 0, 1};  // SHS = V - N - 1 below the frame, else 0 and N + 1 lines
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = AnyLink(3750, 3750);
  s.speed.columns = 2;
  s.speed.halvedAt = 1u << 1;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.fan = true;
  s.readouts = kModes;
  s.readoutCount = 2;
  s.start = kStart;
  s.still = kStill;
  s.stillExposureByModes = true;
  s.stopSteps = kStop;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS02300KPB", "mtr3cmos02300kpb")
    .Usb3(0x1156, 0x1157, u"MTR3CMOS02300KPB(USB2.0)")
    .Flags(kFanRow).Speed(2, 1).Resolutions(kResolutions).Stills(2).Fan(1).PixelSize(3.75f).Mosaic(kGRBG).Curve()
    .Colour(kNeutral).MaxGain(5000).Exposure(25, 15000000, 10000).Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS02300KPB: from its description, the sensor binned 2 x 2 by the board's bin mode 0x2000.
    SonyProfile<kSensor, kEntry>()
        .Modes(0x2000, k1920Modes),
};
// clang-format on

}  // namespace vantrel::group18::mtr3cmos02300kpb
