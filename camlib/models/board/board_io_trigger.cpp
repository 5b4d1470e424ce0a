/*
 * Holds the trigger, sequencer and exposure-timing steps that boards with I/O lines share, as free
 * functions that keep no state of their own. Trigger decisions come from the camera's triggerMode
 * and triggerParam and from the I/O side's triggerSource, so these must be stored before a switch,
 * trigger or start step. For exposure, TimingOf() turns microseconds into a Timing, which then
 * goes out either as bulk records for the running stream or as rows for one sequencer entry.
 */
#include "models/board/board_io_trigger.h"

#include <algorithm>
#include <cmath>

#include "base/model_flags.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel::boardio {
namespace {

// The board's registers are the I/O-line board's (boards/io_board.h); its
// sequencer entry's gain sits where the 48-bit blocks keep their entry
// gain's low word.
constexpr uint16_t kSequencerGain = wideio::kEntryGainLow;
constexpr uint8_t kSoftwareSource = 5;

bool Mixed(const CUsb& cam) { return cam.triggerMode == 2 && cam.triggerParam != 0; }

uint32_t Clamp32(uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }
// The ends are cut before the cast, since converting a double outside the 32-bit range is
// undefined.
uint32_t Clamp32(double v) { return v >= 4294967295.0 ? 0xFFFFFFFFu : v <= 0 ? 0 : static_cast<uint32_t>(v); }

// The gate opened: the frame memory flushed, the counter free, the gate 0.
HRESULT RunFree(CUsb& cam, uint16_t counter) {
  HRESULT hr = cam.DdrFlush();
  if (hr < 0 || (hr = cam.bWriteReg(counter, 0xFFFF)) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, 0);
}

}  // namespace

uint32_t Caps(const CUsb& cam) {
  return Caps(cam,
              devcap::kSequencer | devcap::kUart | devcap::kSeqFollowsRate | devcap::kMixedTrigger | devcap::kReload);
}

uint32_t Caps(const CUsb& cam, uint32_t bits) { return BoardCapsOf(cam, {bits, 0, 0, true}); }

HRESULT SetBoardTrigger(CUsb& cam, uint8_t mode, uint16_t counter) {
  if (mode == 0) return RunFree(cam, counter);
  HRESULT hr = cam.bWriteReg(counter, 0);
  if (hr < 0 || (hr = cam.DdrFlush()) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, mode);
}

HRESULT Trigger(CSonyCmos& cam, CIoUsb& io, uint16_t count, uint16_t counter, bool pulseFailureReported,
                bool pulseAsPairs, bool releases) {
  HRESULT hr;
  // A free run needs no pause and no pulse; a positive success code becomes S_OK.
  if (count == 0xFFFF) return (hr = RunFree(cam, counter)) < 0 ? hr : S_OK;
  if (count == 0) {
    if ((hr = cam.Pause(true)) < 0) return hr;
    host::SleepMs(10);
    // Re-arming opens the gate fully and then closes it with mode 1, with 1 ms between the steps.
    // Each step runs only if the one before it succeeded.
    if ((hr = RunFree(cam, counter)) >= 0) {
      host::SleepMs(1);
      if ((hr = SetBoardTrigger(cam, 1, counter)) >= 0) {
        host::SleepMs(1);
        hr = cam.DdrFlush();
      }
    }
    // Without `releases` a failing step returns here with the stream still paused. With it the
    // stream is resumed, and the step's failure is returned rather than the result of the resume.
    if (hr < 0 && !releases) return hr;
    const HRESULT released = cam.Pause(false);
    if (hr < 0) {
      host::SleepMs(10);
      return hr;
    }
    if (released < 0) return released;
    host::SleepMs(10);
    return S_OK;
  }
  // The count goes out before the pulse, which would otherwise release a burst of the earlier
  // count.
  if ((hr = io.SetIoReg03(count)) < 0) return hr;
  if (io.triggerSource == kSoftwareSource || Mixed(cam)) {
    // The leading 0 gives a rising edge whatever level the register held, and the last 0 leaves it
    // low for the next pulse.
    const BulkRecord pulse[] = {Board(ioboard::kSoftwarePulse, 0), Board(ioboard::kSoftwarePulse, 1),
                                Board(ioboard::kSoftwarePulse, 0)};
    const uint16_t pairs[] = {ioboard::kSoftwarePulse, 0, ioboard::kSoftwarePulse, 1, ioboard::kSoftwarePulse, 0};
    // The pair list is measured in bytes, 12 for its six words, while SendBulk() takes the number
    // of records.
    hr = pulseAsPairs ? cam.bWriteRegBulk(sizeof pairs, pairs) : SendBulk(cam, pulse, 3);
    if (pulseFailureReported && hr < 0) return hr;
  }
  return S_OK;
}

HRESULT StartStep(CUsb& cam, CIoUsb& io, uint16_t counter) {
  HRESULT hr;
  if (cam.triggerMode) {
    // Modes 1 and 2 both close the gate with 1; what tells them apart is the source, which is set
    // again here. The stream is switched on last, once the gate is in place.
    if ((hr = SetBoardTrigger(cam, 1, counter)) < 0 || (hr = io.SetTriggerSource(io.triggerSource)) < 0) return hr;
  } else if ((hr = RunFree(cam, counter)) < 0) {
    return hr;
  }
  return cam.bWriteReg(ioboard::kStream, 1);
}

HRESULT SetConversionGain(CUsb& cam, int32_t mode) { return cam.bWriteSonyI2C(sonyreg::kLinearMode, mode ? 1 : 0); }

// The two overloads let a template such as SwitchSensorTriggerMode() take either side without
// knowing which.
HRESULT ReapplyExposure(PlBase& pl) { return pl.CallExpoProcBoth(); }
HRESULT ReapplyExposure(CameraSide& camera) { return camera.ResendExposure(); }

namespace {

// The trigger-mode switch with `resend` sending exposure and gain again.
template <typename Resend>
void SwitchTriggerModeBy(CUsb& cam, CIoUsb& io, Resend&& resend, uint16_t counter, bool reapplyInVideo) {
  // No failure ends the switch, so the stream is resumed at the end in each case. A mode above 2
  // gets the pause and flush alone.
  cam.Pause(true);
  host::SleepMs(10);
  if (cam.triggerMode == 0) {
    RunFree(cam, counter);
    cam.bWriteReg(ioboard::kMixedTrigger, 0);
    // Exposure and gain are sent again only if the sequencer was really switched off.
    if (cam.bWriteReg(ioboard::kSequencer, 0) >= 0 && reapplyInVideo) resend();
  } else if (cam.triggerMode == 1) {
    SetBoardTrigger(cam, 1, counter);
    io.SetTriggerSource(kSoftwareSource);
  } else if (cam.triggerMode == 2) {
    SetBoardTrigger(cam, 1, counter);
    // Writing 0 as well clears a mix left on by an earlier setting.
    cam.bWriteReg(ioboard::kMixedTrigger, Mixed(cam) ? 1 : 0);
  }
  cam.DdrFlush();
  cam.Pause(false);
  host::SleepMs(10);
}

// The sequencer switched; leaving it, `resend` sends exposure and gain again.
template <typename Resend>
HRESULT SetSequencerModeBy(CUsb& cam, Resend&& resend, int32_t mode) {
  const HRESULT hr = cam.bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(mode));
  // The result stays that of the sequencer write; what `resend` returns is not looked at.
  if (hr >= 0 && mode == 0) resend();
  return hr;
}

}  // namespace

void SwitchTriggerMode(CUsb& cam, CIoUsb& io, PlBase& pl, uint16_t counter, bool reapplyInVideo) {
  SwitchTriggerModeBy(
      cam, io, [&pl] { pl.CallExpoProcBoth(); }, counter, reapplyInVideo);
}

void SwitchTriggerMode(CUsb& cam, CIoUsb& io, CameraSide& camera, uint16_t counter, bool reapplyInVideo) {
  SwitchTriggerModeBy(
      cam, io, [&camera] { camera.ResendExposure(); }, counter, reapplyInVideo);
}

HRESULT SetSequencerMode(CUsb& cam, PlBase& pl, int32_t mode) {
  return SetSequencerModeBy(
      cam, [&pl] { pl.CallExpoProcBoth(); }, mode);
}

HRESULT SetSequencerMode(CUsb& cam, CameraSide& camera, int32_t mode) {
  return SetSequencerModeBy(
      cam, [&camera] { camera.ResendExposure(); }, mode);
}

HRESULT SetSequencerGainCode(CUsb& cam, uint32_t index, uint16_t code) {
  return SetSequencerGainCode(cam, index, code, kSequencerGain);
}

HRESULT SetSequencerGainCode(CUsb& cam, uint32_t index, uint16_t code, uint16_t reg) {
  // The index selects the entry that the next write fills, so a failure must stop here or the code
  // could land in another entry.
  const HRESULT hr = cam.bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
  if (hr < 0) return hr;
  return cam.bWriteReg(reg, code);
}

HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain) {
  // `gain` is in hundredths and a code step is 0.3 dB: 100 gives 0, 200 gives 20 and 1000 gives
  // 66, fractions cut off. A gain of 0 makes the logarithm minus infinity, which the test below
  // turns into code 0.
  const double code = std::log10(gain * 0.01) * 66.666666666666667;
  return SetSequencerGainCode(cam, index, static_cast<uint16_t>(code <= 0 ? 0 : static_cast<uint32_t>(code)));
}

Timing TimingOf(uint32_t micros, uint32_t line, uint32_t minFrame, uint32_t preciseRate, const Clocks& c) {
  Timing t{};
  // The frame the precise rate asks for, never shorter than the shortest.
  const uint64_t clocksPerFrame = uint64_t{line} * preciseRate;
  // A line or rate of 0 would divide by zero; it gives 0 here and the shortest frame wins.
  const uint32_t byRate = clocksPerFrame ? Clamp32(c.frameClock10 / clocksPerFrame) : 0;
  const uint32_t v0 = std::max(byRate, minFrame);
  const double lines = line ? std::trunc(micros * c.lineMHz / line + 0.5) : 0;
  t.lines = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
  // An exposure under half a line rounds to 0 and is raised to one line.
  if (t.lines == 0) t.lines = 1;
  // Testing v0 against the margin first keeps the unsigned subtraction from wrapping.
  if (v0 > c.margin && t.lines < v0 - c.margin) {
    t.frame = v0;
    t.shutter = v0 - t.lines;
  } else {
    // An exposure too long for the frame stretches it: 3000 lines with a margin of 10 make 3010,
    // and the shutter stays at its fixed value. The sum is taken in 64 bits so that it can be
    // clamped.
    t.frame = Clamp32(uint64_t{t.lines} + c.margin);
    t.shutter = c.longShutter;
  }
  // Taken from the microseconds, not from the rounded line count.
  t.exposureTicks = Clamp32(std::trunc(micros * c.ioMHz));
  t.shutterClocks = Clamp32(uint64_t{line} * t.shutter);
  t.minFrameClocks = uint64_t{line} * minFrame;
  return t;
}

uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line, const Clocks& c) {
  const uint64_t clocks = uint64_t{minFrame} * line;
  return clocks ? Clamp32(c.frameClock10 / clocks) : 0;
}

uint32_t MinFrameRate(uint32_t baseLine, const Clocks& c) {
  // Adding 1 after the division keeps the rate above the one whose frame would pass the longest,
  // and never at 0. A `baseLine` of 0 counts as 1 to keep the divisor from being 0.
  return Clamp32(c.frameClock10 / (uint64_t{baseLine ? baseLine : 1} * 0xFFFFFFFEu) + 1);
}

void AddTimingRecords(BulkList& list, const Timing& t, uint16_t frameHigh, uint16_t frameLow) {
  list.B(frameHigh, t.frame >> 16).B(frameLow, t.frame & 0xFFFF);
  list.B(kExposureTicksHigh, t.exposureTicks >> 16).B(kExposureTicksLow, t.exposureTicks & 0xFFFF);
  list.B(ioboard::kShutterHigh, t.shutterClocks >> 16).B(ioboard::kShutterLow, t.shutterClocks & 0xFFFF);
  // The period takes 48 bits in three words: 2200000 clocks go out as 0, 0x21 and 0x91C0.
  list.B(ioboard::kFramePeriodHigh, static_cast<uint32_t>((t.minFrameClocks >> 32) & 0xFFFF));
  list.B(ioboard::kFramePeriodHighLater, static_cast<uint32_t>((t.minFrameClocks >> 16) & 0xFFFF));
  list.B(ioboard::kFramePeriodLow, static_cast<uint32_t>(t.minFrameClocks & 0xFFFF));
}

HRESULT SendShutterAndTiming(CSonyCmos& cam, BulkList list, const Timing& t) {
  // The three shutter bytes must stay between hold 1 and hold 0, so that the sensor does not take
  // a half-written value. They carry 20 bits: 1680 is sent as 0x90, 0x06 and 0x00.
  list.S(sonyreg::kHold, 1).S(sonyreg::kShutter, t.shutter & 0xFF).S(sonyreg::kShutter + 1, (t.shutter >> 8) & 0xFF);
  list.S(sonyreg::kShutter + 2, (t.shutter >> 16) & 0x0F).S(sonyreg::kHold, 0);
  AddTimingRecords(list, t);
  return SendBulk(cam, list);
}

RowList<8> SequencerTimingRows(uint32_t index, const Timing& t) {
  static constexpr uint16_t kEntry[7] = {kEntryExposureHigh,    kEntryExposureLow, kEntryShutter,
                                         kEntryFrameHigh,       kEntryFrameLow,    kEntryShutterClocksHigh,
                                         kEntryShutterClocksLow};
  return SequencerTimingRows(index, t, kEntry);
}

RowList<8> SequencerTimingRows(uint32_t index, const Timing& t, const uint16_t (&regs)[7]) {
  auto word = [](uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  // The index row must stay first, since it picks the entry for the rows after it. The shutter has
  // a single register, so its low 16 bits are what is sent.
  return RowList<8>(RegRow{ioboard::kSequencerIndex, word(index)}, RegRow{regs[0], word(t.exposureTicks >> 16)},
                    RegRow{regs[1], word(t.exposureTicks)}, RegRow{regs[2], word(t.shutter)},
                    RegRow{regs[3], word(t.frame >> 16)}, RegRow{regs[4], word(t.frame)},
                    RegRow{regs[5], word(t.shutterClocks >> 16)}, RegRow{regs[6], word(t.shutterClocks)});
}

HRESULT SetSequencerTiming(CUsb& cam, uint32_t index, const Timing& t) {
  return WriteRegTableRows(cam, SequencerTimingRows(index, t));
}

HRESULT WriteRegTableRows(CUsb& cam, const RowList<8>& rows) {
  uint16_t table[2 * 8] = {};
  for (uint16_t i = 0; i < rows.size(); ++i) {
    table[2 * i] = rows.data()[i].reg;
    table[2 * i + 1] = rows.data()[i].value;
  }
  // The length counts words, not rows: 8 rows pass 16.
  return cam.bWriteRegTable(table, static_cast<uint16_t>(2 * rows.size()));
}

}  // namespace vantrel::boardio
