// What the board-timed Sony sensors behind the board's bridge share (the
// 2448 x 2048 cameras and the 1440 x 1080 one): the board takes the line
// length (0x8000) and the frame length (0x4000/0x5000), the sensor only its
// shutter, gain, window and readout rows; page-2 register 0x08 holds the
// exposure and gain groups, page-2 0x00 is standby. The rows, windows and
// steps here are read by the first-generation Sony boards' described sensor
// (sensor/sony_described_sensor.cpp) through each model's description.
// Description data only.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_sensor.h"

namespace vantrel::boardtimed {

namespace reg = sonyreg;

// A bridged sensor register: register r of `page` takes data d as
// board register 0x1000 + page = r << 8 | d.
constexpr RegRow Br(uint8_t page, uint8_t r, uint8_t d) {
  return {static_cast<uint16_t>(0x1000 + page), static_cast<uint16_t>(r << 8 | d)};
}

inline constexpr RegRow kHold = Br(2, 0x08, 0x01), kRelease = Br(2, 0x08, 0x00);

// The shutter in three bytes (the top one 4 bits), the board's frame length,
// held.
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHold),
    Field(Br(2, 0x8D, 0), SonyField::kShutter, 0, 0xFF),
    Field(Br(2, 0x8E, 0), SonyField::kShutter, 8, 0xFF),
    Field(Br(2, 0x8F, 0), SonyField::kShutter, 16, 0x0F),
    kFrameLengthRows[0],
    kFrameLengthRows[1],
    Fixed(kRelease),
};
// The 9-bit gain code in 0.1 dB, held.
inline constexpr FieldRow kGainRows[] = {
    Fixed(kHold),
    Field(Br(4, 0x04, 0), SonyField::kValue, 0, 0xFF),
    Field(Br(4, 0x05, 0), SonyField::kValue, 8, 0x01),
    Fixed(kRelease),
};

// The full frame's sensor window is 16 columns and `high` (8) rows larger
// than the image; the board's crop counts columns in units of 1 << `shift`
// from `left` (in those units) and rows from `top`.
template <uint8_t shift, uint16_t left, uint16_t top, int16_t high = 8>
inline constexpr FieldRow kFullWindow[] = {
    Field(Br(5, 0x10, 0), SonyField::kLeft, 0, 0xFF),
    Field(Br(5, 0x11, 0), SonyField::kLeft, 8, 0x1F),
    Field(Br(5, 0x12, 0), SonyField::kTop, 0, 0xFF),
    Field(Br(5, 0x13, 0), SonyField::kTop, 8, 0x0F),
    Field(Br(5, 0x14, 0), SonyField::kWidth, 0, 0xFF, 16),
    Field(Br(5, 0x15, 0), SonyField::kWidth, 8, 0x1F, 16),
    Field(Br(5, 0x16, 0), SonyField::kHeight, 0, 0xFF, high),
    Field(Br(5, 0x17, 0), SonyField::kHeight, 8, 0x0F, high),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, shift, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, left}),
    Fixed({reg::kCropTop, top}),
};
// A reduced readout: the board's crop alone, its left edge `leftAdd`
// columns on in units of 1 << `shift`, its top `topAdd` rows down.
template <uint8_t shift, int16_t leftAdd, int16_t topAdd>
inline constexpr FieldRow kReducedWindow[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, shift, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, shift, 0xFFFF, leftAdd),
    Field({reg::kCropTop, 0}, SonyField::kTop, 0, 0xFFFF, topAdd),
};

// The sensor's thermometer: page-2 register 0x1D latches it into the board's
// copy of two registers (low byte, high byte).
constexpr uint16_t kLatch = 0x1002;
inline constexpr uint16_t kTemperature321[6] = {kLatch, 0x1D01, kLatch, 0x1D00, 0x321E, 0x321F};
inline constexpr uint16_t kTemperature121[6] = {kLatch, 0x1D01, kLatch, 0x1D00, 0x121E, 0x121F};

// Out of standby, 25 ms, the gate closed, 10 ms; then the gate opened,
// whose result counts.
inline constexpr RegRow kRelaunch[] = {Br(2, 0x00, 0x00), Pause(25), {reg::kGate, 0}, Pause(10)};
inline constexpr RegRow kGateOpen[] = {{reg::kGate, 0xFFFF}};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}};
inline constexpr RegRow kStandby[] = {Br(2, 0x00, 0x01)};
inline constexpr RegRow kPause30[] = {Pause(30)};
// A still switch's hold: the gate closed, 10 ms, closed again, standby.
inline constexpr RegRow kStillHold[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0}, Br(2, 0x00, 0x01)};

// The stop: the gate closed, then standby, whose result counts.
inline constexpr SonyStepRow kStop[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosed)),
    RunStep(BoardRows(ProgramEnd::kStops, kStandby), StepEnd::kResult),
};
// A still switch: held, the new mode, the exposure the description's
// scale gives it on the way in (with the line of the current speed and
// 5 ms first where `lineFirst`, which also takes the speed again on the
// way out), relaunched.
template <bool lineFirst>
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStillHold)),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kStillExposure, StepEnd::kGoesOn, lineFirst ? 1 : 0),
    RunStep(BoardRows(ProgramEnd::kEach, kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};
// The same without a scaled exposure.
inline constexpr SonyStepRow kStillUnscaled[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStillHold)),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};

// A start: 30 ms first where `pause`; the clock rows, the set-up and the
// outputs, each ending the start where it fails, with the sample width
// before the outputs; the mode, the relaunch, and the gate opened, whose
// result is the start's.
template <bool pause, const RegRow* clocks, uint16_t nClocks, const RegRow* setup, uint16_t nSetup,
          const RegRow* outputs, uint16_t nOutputs>
inline constexpr SonyStepRow kBridgeStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kPause30, pause ? 1 : 0)),
    RunStep(BoardRows(ProgramEnd::kStops, clocks, nClocks), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, setup, nSetup), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(BoardRows(ProgramEnd::kStops, outputs, nOutputs), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};

// A mode's readout rows (results not used), then its whole window.
template <const RegRow* rows, uint16_t n>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, rows, n)), DoStep(SonyStep::kWindow)};

// The description's parts these sensors share: the open's chip check, the
// line before the first speed (736), the gate's 10 ms, the exposure's
// clock in lines rounded half up with the frame length by resolution
// (0: the window's height + 46) and the shutter rule of `margin` lines,
// the gain in 0.1 dB, the window rule and the thermometer.
constexpr SonySensor Describe(const BoardChipCheck& open, double clockMHz, const uint32_t (&frameLines)[2],
                              uint32_t margin, const RoiRule& roi, uint16_t fullWidth, uint16_t fullHeight) {
  SonySensor s;
  s.board.open = open;
  s.board.gatePauseMs = 10;
  s.board.initialLine = 736;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = clockMHz;
  s.exposure.frameLines = frameLines;
  s.exposure.frameMargin = 46;
  s.exposure.shutter = {margin, 0, margin, margin};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.roiForm = SonyRoiForm::kRule;
  s.roi = roi;
  s.fullWidth = fullWidth;
  s.fullHeight = fullHeight;
  s.temperature = kTemperature321;
  s.stopSteps = kStop;
  return s;
}

}  // namespace vantrel::boardtimed
