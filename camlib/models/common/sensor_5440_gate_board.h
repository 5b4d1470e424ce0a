// The 5440 x 3648 sensor on the first Sony board that gates its stream at
// 0x0A00 (10 ms between the gate's two writes) and counts lines of a 48 MHz
// clock: three readouts (full, bin 2, bin 3), each with its board crop and
// mode, a still-resolution switch while streaming, a fan. The cameras of two
// groups carry this board; each adds only its open's chip check.
// Description data only.
#pragma once

#include "models/common/sensor_5440_sony.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor5440::gateboard {

// The readout of a resolution: the sensor mode with the board's crop and bin mode.
// clang-format off
inline constexpr RegRow kReadoutFull[] = {
    Page(0, 0x03, 0x00),          Page(0, 0x04, 0x00),           Page(0, 0x05, 0x03),
    Page(0, 0x06, 0x10),          Page(0, 0x07, 0x00),           {sonyreg::kCropWidth, 0x0220},
    {sonyreg::kCropHeight, 0x0E40}, {sonyreg::kCropLeft, 0x000F}, {sonyreg::kCropTop, 0x0029},
    {sonyreg::kBinMode, 0x0000}};
inline constexpr RegRow kReadoutBin2[] = {
    Page(0, 0x03, 0x22),          Page(0, 0x04, 0x19),           Page(0, 0x05, 0x11),
    Page(0, 0x06, 0x50),          Page(0, 0x07, 0x00),           {sonyreg::kCropWidth, 0x01C8},
    {sonyreg::kCropHeight, 0x0720}, {sonyreg::kCropLeft, 0x000B}, {sonyreg::kCropTop, 0x000F},
    {sonyreg::kBinMode, 0x0001}};
inline constexpr RegRow kReadoutBin3[] = {
    Page(0, 0x03, 0x33),          Page(0, 0x04, 0x2E),           Page(0, 0x05, 0x18),
    Page(0, 0x06, 0x10),          Page(0, 0x07, 0x00),           {sonyreg::kCropWidth, 0x01C8},
    {sonyreg::kCropHeight, 0x04C0}, {sonyreg::kCropLeft, 0x000B}, {sonyreg::kCropTop, 0x000F},
    {sonyreg::kBinMode, 0x0002}};
// clang-format on
inline constexpr SonyStepRow kReadoutFullSteps[] = {
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, kReadoutFull))};
inline constexpr SonyStepRow kReadoutBin2Steps[] = {
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, kReadoutBin2))};
inline constexpr SonyStepRow kReadoutBin3Steps[] = {
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, kReadoutBin3))};
inline constexpr SonySteps kReadouts[] = {kReadoutFullSteps, kReadoutBin2Steps, kReadoutBin3Steps};

// Exposure offset in clocks, least lines and frame length by resolution;
// the last for any other.
inline constexpr uint32_t kOffsets[] = {209, 157, 135, 135};
inline constexpr uint32_t kMinLines[] = {4, 4, 8, 4};
inline constexpr uint32_t kFrameLines[] = {3728, 3713, 3744, 3728};

// Line length by speed and resolution (0, 1, other). Without link bits the
// value doubles at high bit depth; with them the high-bit-depth value is its own.
inline constexpr SpeedLines kLines[] = {
    {{14716, 3696, 1632}, {29432, 7392, 3264}, {1472, 516, 428}, {2944, 860, 428}},
    {{9934, 2494, 1100}, {19868, 4988, 2200}, {994, 348, 288}, {1988, 580, 288}},
    {{7358, 1848, 816}, {14716, 3696, 1632}, {736, 258, 214}, {1472, 430, 214}},
};
inline constexpr SpeedLines kLineOther = {{736, 736, 736}, {1472, 1472, 1472}, {736, 736, 736}, {736, 736, 736}};

// The level at 8-bit data four bits up, in units of 4, in page 0 register 0x45.
inline constexpr FieldRow kBlackRows[] = {Field(Page(0, 0x45, 0), SonyField::kValue, 2, 0xFF)};

inline constexpr RegRow kOutputOn[] = {Page(0, 0x02, 0x00)};
inline constexpr RegRow kStandbyAtStill[] = {Page(0, 0x00, 0x03)};
inline constexpr RegRow kRestart[] = {Page(0, 0x00, 0x02), Pause(10), Page(0, 0x00, 0x00), Pause(30),
                                      Page(0, 0x01, 0x11)};
inline constexpr RegRow kRestartAtStart[] = {Page(0, 0x00, 0x02), Pause(10),           Page(0, 0x00, 0x00),
                                             Pause(30),           Page(0, 0x01, 0x11), Pause(20)};

// The set-up, depth, output and readout, the levels and restart, 1 ms in
// the gate's 600 ms run, the fan. Only the set-up, the levels with the
// restart and the fan fail it.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kSetup), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kOutputOn)),
    DoStep(SonyStep::kReadout),
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kLevels), StepEnd::kStops),
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kRestartAtStart), StepEnd::kStops),
    DoStep(SonyStep::kExposure, StepEnd::kGoesOn, 1000),
    DoStep(SonyStep::kRunInGate),
    DoStep(SonyStep::kFan, StepEnd::kResult),
};
// A still at another resolution: the gate shut, the sensor held, the new
// readout with its line and exposure, the gain, the restart, the gate open.
inline constexpr SonyStepRow kStill[] = {
    DoStep(SonyStep::kGateClose),
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kStandbyAtStill)),
    DoStep(SonyStep::kReadout),
    DoStep(SonyStep::kExpoGain),
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, kRestart)),
    DoStep(SonyStep::kGateOpen, StepEnd::kResult),
};

// The board's description with the open's chip check `open`.
constexpr SonySensor Sensor(const BoardChipCheck& open) {
  SonySensor s;
  s.board.open = open;
  s.board.gatePauseMs = 10;
  s.board.initialLine = 2320;
  s.exposure.rule = SonyLineRule::kAfterOffset;
  s.exposure.clockMHz = 48;
  s.exposure.offset = kOffsets;
  s.exposure.minLines = kMinLines;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kReciprocal;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.speed.columns = 3;
  s.fullWidth = 5440;
  s.fullHeight = 3648;
  s.fan = true;
  s.readouts = kReadouts;
  s.readoutCount = 3;
  s.start = kStart;
  s.still = kStill;
  return s;
}

}  // namespace vantrel::sensor5440::gateboard
