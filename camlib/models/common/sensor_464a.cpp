/*
 * Turns exposure times, gains, sample widths and windows into register rows for the sensor, and
 * sequences its start, stop and trigger changes. The functions keep no state: line length,
 * shortest frame and offsets come in from the caller, so a changed window or line length needs the
 * exposure computed and written again. ExposureOf only calculates; its shutter value reaches the
 * sensor through WriteShutter.
 */
#include "models/common/sensor_464a.h"

#include <algorithm>

#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::sensor464a {
namespace {

namespace sen = board464a::sensor;
using board464a::kClockMHz;

// Narrows both arguments to the 16-bit fields of a row; callers split wider values into bytes
// first.
constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}

}  // namespace

// With a line of 1000 clocks, 10000 us at 50 MHz is 500000 ticks, so 500 lines. A line count past
// 32 bits becomes 0 and is then raised to 1. A zero rate or line length asks for the longest
// frame.
Exposure ExposureOf(uint32_t time, uint32_t line, uint32_t preciseRate, uint32_t minFrame) {
  const double x = double(time) * kClockMHz;
  const double l = x / line + 0.5;
  uint64_t lines = l >= 18446744073709551615.0 ? 0 : static_cast<uint64_t>(l);
  if (lines > 0xFFFFFFFFu) lines = 0;
  Exposure e{static_cast<uint64_t>(x), static_cast<uint32_t>(std::max<uint64_t>(lines, 1)), 0, 0, 0};
  const uint64_t period = uint64_t{line} * preciseRate;
  const uint32_t frame = period ? static_cast<uint32_t>(board464a::kFrameClock10 / period) : 0xFFFFFFFFu;
  e.frame = std::max(frame, minFrame);
  e.paced = e.frame;
  // The subtraction is unsigned, so minFrame must be at least kFrameMargin. The shutter counts
  // from the frame's start: a longer exposure gives a smaller value.
  if (e.lines < e.frame - board464a::kFrameMargin) {
    e.shutter = e.frame - e.lines;
  } else {
    // Saturates so that adding the margin cannot wrap to a short frame.
    e.frame = e.lines >= 0xFFFFFFFFu - board464a::kFrameMargin ? 0xFFFFFFFFu : e.lines + board464a::kFrameMargin;
    e.shutter = board464a::kFrameMargin;
  }
  return e;
}

// Only 20 bits are sent: 0x12345 goes out as 0x45, 0x23, 0x01. The hold keeps the sensor from
// using a half-written value.
void WriteShutter(CUsb& cam, uint32_t shutter) {
  const RowList<5> sensor(Word(sen::kHold, 1), Word(sen::kShutter, shutter & 0xFF),
                          Word(sen::kShutter + 1, (shutter >> 8) & 0xFF),
                          Word(sen::kShutter + 2, (shutter >> 16) & 0x0F), Word(sen::kHold, 0));
  WriteSensorRowsSingly(cam, sensor.data(), sensor.size());
}

HRESULT WriteGain(CUsb& cam, uint16_t percent) {
  const uint16_t code = GainCode(percent, kGainSteps03dB);
  const RowList<4> rows(Word(sen::kHold, 1), Word(sen::kGain, code & 0xFF), Word(sen::kGain + 1, (code >> 8) & 7),
                        Word(sen::kHold, 0));
  return WriteSensorRowsSingly(cam, rows.data(), rows.size());
}

// The last row takes the sensor out of standby, whatever its state was before.
void WriteSampleWidth(CUsb& cam, bool high) {
  const uint16_t hb = high ? 1 : 0;
  cam.bWriteReg(ioboard::kHighBitDepth, hb);
  const RowList<6> rows(Word(sen::kStandby, 1), Word(sen::kHold, 1), Word(sen::kWidth[0], hb), Word(sen::kWidth[1], hb),
                        Word(sen::kHold, 0), Word(sen::kStandby, 0));
  WriteSensorRowsSingly(cam, rows.data(), rows.size());
}

// The full 2688 x 1520 frame at 0, 0 gives left 36, width 2712, height 1526, top 60 and end row
// 1534. The height goes to two register pairs, which must agree.
void WriteWindow(CUsb& cam, const Board464aDesc& d, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t cx = x + d.left, cw = w + d.extraWidth, ch = h + d.extraHeight, cy = y + d.top;
  const uint32_t end = std::min<uint32_t>(static_cast<uint16_t>(h + d.endExtra + y), d.endLimit);
  const RowList<17> sensor(Word(sen::kWindowMode, 4), Word(sen::kLeft, cx & 0xFF), Word(sen::kLeft + 1, cx >> 8),
                           Word(sen::kWindowWidth, cw & 0xFF), Word(sen::kWindowWidth + 1, cw >> 8),
                           Word(sen::kHeight, ch & 0xFF), Word(sen::kHeight + 1, ch >> 8), Word(sen::kTop, cy & 0xFF),
                           Word(sen::kTop + 1, cy >> 8), Word(sen::kHeightCopy, ch & 0xFF),
                           Word(sen::kHeightCopy + 1, ch >> 8), Word(sen::kCleared[0], 0), Word(sen::kCleared[1], 0),
                           Word(sen::kTall, ch >= d.tallFrom ? d.tallValue : 0), Word(sen::kCleared[2], 0),
                           Word(sen::kEndRow, end & 0xFF), Word(sen::kEndRow + 1, end >> 8));
  WriteSensorRowsSingly(cam, sensor.data(), sensor.size());
}

// A failure in the first table keeps the second from being sent.
HRESULT ProgramTables(CUsb& cam, const RowTable& first, const RowTable& second) {
  HRESULT hr = WriteSensorRowsSingly(cam, first.rows, first.count);
  return hr < 0 ? hr : WriteSensorRowsSingly(cam, second.rows, second.count);
}

// The stream comes last, once sensor, gate and processor are set; write results are dropped here.
void RunSensor(CUsb& cam, const Board464aDesc& d, const BoardRegs& regs) {
  cam.bWriteSonyI2C(sen::kStandby, 0);
  host::SleepMs(10);
  cam.bWriteReg(regs.gate, board464a::kRunFree);
  cam.IspSetup(d.bayer, d.demosaic);
  cam.bWriteReg(ioboard::kStream, 1);
}

// Any nonzero value shuts the gate, and a failure leaves the earlier writes in place.
HRESULT SwitchTrigger(CUsb& cam, const BoardRegs& regs, uint8_t on) {
  HRESULT hr;
  if ((hr = cam.bWriteSonyI2C(sen::kStandby, 1)) < 0 ||
      (hr = cam.bWriteReg(regs.gate, on ? board464a::kRunStopped : board464a::kRunFree)) < 0 ||
      (hr = cam.bWriteSonyI2C(sen::kStandby, 0)) < 0)
    return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, on);
}

void Standby(CUsb& cam, const BoardRegs& regs) {
  cam.bWriteSonyI2C(sen::kStop, 1);
  cam.bWriteSonyI2C(sen::kStandby, 1);
  cam.bWriteReg(regs.gate, board464a::kRunStopped);
  host::SleepMs(10);
}

// Rounding down keeps the frame ExposureOf derives from this rate no shorter than minFrame.
uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line) {
  const uint64_t clocks = uint64_t{minFrame} * line;
  return clocks ? static_cast<uint32_t>(board464a::kFrameClock10 / clocks) : 0;
}

// The added 1 keeps the frame at this rate within kSlowestFrame; a zero line counts as 1 to avoid
// dividing by zero.
uint32_t MinFrameRate(uint32_t baseLine) {
  const uint64_t clocks = uint64_t{baseLine ? baseLine : 1u} * board464a::kSlowestFrame;
  return static_cast<uint32_t>(board464a::kFrameClock10 / clocks + 1);
}

}  // namespace vantrel::sensor464a
