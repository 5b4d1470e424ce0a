// The design of MTR3CMOS19850KPA that later cameras of the colour 5440 x
// 3648 sensor (chip 0x183A, every register bridged) take over: three
// readout modes (full, binned 2 x 2 and 3 x 3) each with the board's window
// fixed, so no region of the camera's own; lines of 1/48 us less a clock
// offset by mode; the chip read at once at open and the FPGA version only on
// request. Description data only.
#pragma once

#include "models/common/sensor_5440_sony.h"

namespace vantrel::mtr3cmos19850kpa_design {

namespace reg = sonyreg;
namespace s5440 = sensor5440;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

constexpr ProgramTarget kBoard = ProgramTarget::kBoard;
constexpr uint16_t kFullWidth = 5440, kFullHeight = 3648;

// Page-0 register r with data d.
constexpr RegRow P0(uint8_t r, uint8_t d) { return Page(0, r, d); }
// Page-0 registers 0x03 to 0x07 of a readout program.
constexpr RegRow ReadoutRow(const uint8_t (&readout)[5], uint8_t i) {
  return P0(static_cast<uint8_t>(3 + i), readout[i]);
}

// Each mode's readout, then the board's fixed window (width in units of
// 10, 6 and 4 columns, height, left, top) and its mode.
inline constexpr RegRow kFull[] = {
    ReadoutRow(s5440::kFullReadout, 0),
    ReadoutRow(s5440::kFullReadout, 1),
    ReadoutRow(s5440::kFullReadout, 2),
    ReadoutRow(s5440::kFullReadout, 3),
    ReadoutRow(s5440::kFullReadout, 4),
    {reg::kCropWidth, 0x0220},
    {reg::kCropHeight, 0x0E40},
    {reg::kCropLeft, 0x000F},
    {reg::kCropTop, 0x0029},
    {reg::kBinMode, 0},
};
inline constexpr const uint8_t (&kBin2Readout)[5] = s5440::kBinnedReadouts[1];
inline constexpr const uint8_t (&kBin3Readout)[5] = s5440::kBinnedReadouts[2];
inline constexpr RegRow kBin2[] = {
    ReadoutRow(kBin2Readout, 0), ReadoutRow(kBin2Readout, 1), ReadoutRow(kBin2Readout, 2), ReadoutRow(kBin2Readout, 3),
    ReadoutRow(kBin2Readout, 4), {reg::kCropWidth, 0x01C8},   {reg::kCropHeight, 0x0720},  {reg::kCropLeft, 0x000B},
    {reg::kCropTop, 0x000F},     {reg::kBinMode, 1},
};
inline constexpr RegRow kBin3[] = {
    ReadoutRow(kBin3Readout, 0), ReadoutRow(kBin3Readout, 1), ReadoutRow(kBin3Readout, 2), ReadoutRow(kBin3Readout, 3),
    ReadoutRow(kBin3Readout, 4), {reg::kCropWidth, 0x01C8},   {reg::kCropHeight, 0x04C0},  {reg::kCropLeft, 0x000B},
    {reg::kCropTop, 0x000F},     {reg::kBinMode, 2},
};
// The mode's pairs (the first failure ends them), then the speed again,
// whose result is the mode's.
inline constexpr SonyStepRow kFullSteps[] = {RunStep(Program(kBoard, E::kStops, kFull)),
                                             DoStep(S::kSpeed, End::kResult)};
inline constexpr SonyStepRow kBin2Steps[] = {RunStep(Program(kBoard, E::kStops, kBin2)),
                                             DoStep(S::kSpeed, End::kResult)};
inline constexpr SonyStepRow kBin3Steps[] = {RunStep(Program(kBoard, E::kStops, kBin3)),
                                             DoStep(S::kSpeed, End::kResult)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kFullSteps), SonySteps(kBin2Steps), SonySteps(kBin3Steps)};

// Line lengths by speed, by mode: slow link (doubled at high bit depth),
// fast link at either bit depth.
inline constexpr SpeedLines kLines[] = {
    {{14716, 3696, 1632}, {29432, 7392, 3264}, {4800, 1536, 856}, {4800, 1536, 856}},
    {{9934, 2494, 1100}, {19868, 4988, 2200}, {3200, 1008, 576}, {3200, 1008, 576}},
    {{7358, 1848, 816}, {14716, 3696, 1632}, {2320, 792, 428}, {2320, 792, 428}},
};
inline constexpr SpeedLines kOtherLines = {{736, 736, 736}, {1472, 1472, 1472}, {736, 736, 736}, {736, 736, 736}};

// Clocks taken off each exposure, least lines and frame lines by mode.
inline constexpr uint32_t kOffsets[] = {209, 157, 135};
inline constexpr uint32_t kMinLines[] = {4, 4, 8};
inline constexpr uint32_t kFrameLines[] = {3728, 3713, 3744};

// Page-0 register 0x02 cleared; the sensor restarted; into standby with
// the gate closed twice.
inline constexpr RegRow kOutput[] = {P0(0x02, 0x00)};
inline constexpr RegRow kRestart[] = {P0(0x00, 0x02), Pause(10), P0(0x00, 0x00), Pause(30), P0(0x01, 0x11)};
inline constexpr RegRow kStandby[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0}, P0(0x00, 0x03)};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kBoard, E::kStops, s5440::kSetup), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kBoard, E::kEach, kOutput)),
    DoStep(S::kMode),
    RunStep(Program(kBoard, E::kStops, s5440::kLevels), End::kStops),
    RunStep(Program(kBoard, E::kStops, kRestart), End::kStops),
    RunStep(Program(kBoard, E::kEach, s5440::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, s5440::kGateOpen), End::kResult),
};
// A still switch: standby, the mode, the gain again, the restart (a failure
// ends only it) and the gate, whose result is the switch's.
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(kBoard, E::kEach, kStandby)),
    DoStep(S::kMode),
    DoStep(S::kExpoGain),
    RunStep(Program(kBoard, E::kStops, kRestart)),
    RunStep(Program(kBoard, E::kEach, s5440::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, s5440::kGateOpen), End::kResult),
};

constexpr SonySensor Describe() {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x183A, IdRhythm::kReadAtOnce, OpenFollowUp::kNone);
  s.board.initialLine = 2320;
  s.exposure.rule = SonyLineRule::kAfterOffset;
  s.exposure.clockMHz = 48;
  s.exposure.offset = kOffsets;
  s.exposure.minLines = kMinLines;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(E::kStops, s5440::kExposureRows);
  s.gainRule = SonyGainRule::kNegativeReciprocal;
  s.gain = FieldWrite(E::kStops, s5440::kGainRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 3;
  s.fullWidth = kFullWidth;
  s.fullHeight = kFullHeight;
  s.readouts = kReadouts;
  s.readoutCount = 3;
  s.start = kStart;
  s.stopSteps = s5440::kStop;
  s.still = kStill;
  return s;
}

inline constexpr SonySensor kSensor = Describe();

}  // namespace vantrel::mtr3cmos19850kpa_design
