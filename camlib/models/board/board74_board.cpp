/*
 * Fills the I/O-line board's settings from a board's description, and runs the trigger, re-arm,
 * temperature, capability and filter steps that vary with it. Trigger switches and re-arms start
 * by holding the stream, so that the sensor can change state and the frame memory be flushed
 * before frames flow again. A mode switch drops the results of its steps, while a re-arm returns
 * its first failure.
 */
#include "models/board/board74_board.h"

#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "device/cam.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;
// The board's processor's two offset words (slot 64).
constexpr uint16_t kIspOffsetWords[] = {0x0000, 0xFFFE};

bool Mixed(const CUsb& cam) { return cam.triggerMode == 2 && cam.triggerParam != 0; }

// The reading latched (1) and released (0) behind the bridge, then its count
// read; the first failure is the result and leaves the temperature as it was.
HRESULT ReadLatched(CSonyCmos& cam, const LatchedThermometer& t, int16_t* tenths) {
  const RegRow latch = Sen(t.latch, 0x01), release = Sen(t.latch, 0x00);
  HRESULT hr = cam.bWriteReg(latch.reg, latch.value);
  if (hr < 0 || (hr = cam.bWriteReg(release.reg, release.value)) < 0) return hr;
  uint16_t raw = 0;
  if ((hr = cam.bReadReg(t.count, &raw)) < 0) return hr;
  // Truncated toward zero, then clamped before the cast, because converting an out-of-range double
  // to int16_t is undefined. A null `tenths` still runs the whole latch sequence.
  const double value = std::trunc((raw - t.offset) * t.scale);
  if (tenths) *tenths = static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
  return S_OK;
}

}  // namespace

SonyIoBoardDesc Board74IoBoardOf(const IoBoard74Desc& d) {
  SonyIoBoardDesc b;
  b.io = d.sensor;
  b.lists = d.pairLists ? IoListForm::kPairs : IoListForm::kRecords;
  b.pulse = d.pulseAsWrites ? IoPulseForm::kEachWrite : IoPulseForm::kList;
  b.hold = d.stopsStream ? IoHoldForm::kLegacy : IoHoldForm::kPause;
  b.storedVersion = true;
  b.clockMHz = board74::kIoClockMHz;
  b.caps = {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, d.capsFromBoard};
  b.sensorTemperature = &board74::kTemperatureRegisters;
  if (d.ispDemosaic) {
    b.words = kIspOffsetWords;
    b.wordCount = 2;
  }
  return b;
}

void Board74Steps::SwitchTrigger(uint8_t mode) {
  CSonyCmos& cam = b_.Cam();
  CameraSide& camera = b_.Camera();
  // Saved before it is overwritten, since SwitchesSensor is asked about the mode being left.
  const uint8_t previous = lastMode_;
  lastMode_ = mode;
  Hold(true);
  host::SleepMs(10);
  // With a video step, the sensor leaves trigger mode at that exposure and gets 10 ms before the
  // camera's own exposure is sent again; the stream stays held until all of it is done and
  // flushed.
  if (mode == 0 && d_.videoStepUs) {
    cam.bWriteReg(ioboard::kMixedTrigger, 0);
    cam.bWriteReg(ioboard::kSequencer, 0);
    camera.Expose(d_.videoStepUs);
    camera.SensorTrigger(0);
    host::SleepMs(10);
    camera.ResendExposure();
    cam.DdrFlush();
    Hold(false);
    return;
  }
  // Without a video step the stream is let go first, and the exposure and the sensor's switch
  // follow with it running.
  if (mode == 0) {
    cam.DdrFlush();
    Hold(false);
    cam.bWriteReg(ioboard::kMixedTrigger, 0);
    cam.bWriteReg(ioboard::kSequencer, 0);
    camera.ResendExposure();
    camera.SensorTrigger(0);
    return;
  }
  if (mode == 1) {
    if (SwitchesSensor(previous)) camera.SensorTrigger(1);
    b_.Io().SetTriggerSource(kSoftwareSource);
  } else if (mode == 2) {
    if (SwitchesSensor(previous)) camera.SensorTrigger(1);
    cam.bWriteReg(ioboard::kMixedTrigger, Mixed(cam) ? 1 : 0);
  } else {
    OtherTriggerMode();
    return;
  }
  ReleaseAfterSwitch();
}

// The exposure goes out before the flush, so frames taken under the old settings are dropped
// before the stream is released.
void Board74Steps::ReleaseAfterSwitch() {
  b_.Camera().ResendExposure();
  b_.Cam().DdrFlush();
  host::SleepMs(10);
  Hold(false);
}

HRESULT Board74Steps::Trigger(uint16_t count) {
  if (count == 0) {
    // A negative rearmSettleMs means unset: 0 ms for a `later` board, 1 ms for the rest. An
    // explicit 0 skips the wait on both.
    const uint32_t settleMs = d_.rearmSettleMs >= 0 ? static_cast<uint32_t>(d_.rearmSettleMs) : d_.later ? 0u : 1u;
    return Rearm(d_.rearmSettles, d_.later || d_.rearmClearsBurst, d_.rearmMs, settleMs);
  }
  CSonyCmos& cam = b_.Cam();
  CIoUsb& io = b_.Io();
  // The free-running count goes straight to the register, while a burst count goes through the I/O
  // part.
  HRESULT hr = count == 0xFFFF ? cam.bWriteReg(ioboard::kTriggerCount, 0xFFFF) : io.SetIoReg03(count);
  if (hr < 0) return hr;
  // Without software triggers the count alone is enough, and the frames wait for the external
  // source.
  if (io.triggerSource != kSoftwareSource && !Mixed(cam)) return S_OK;
  hr = d_.pulseAsTable   ? b_.Singles(ioboard::kPulseRows, 3)
       : d_.pulseAsPairs ? SendPairRows(cam, ioboard::kPulseRows, 3)
                         : b_.Send(ioboard::kPulseRows, 3);
  // A failed pulse is reported as S_OK on a `later` board unless pulseFailureReported is set; a
  // failed count write has already returned above.
  return (d_.later && !d_.pulseFailureReported) || hr >= 0 ? S_OK : hr;
}

HRESULT Board74Steps::Rearm(bool settles, bool clearsBurst, uint32_t rearmMs, uint32_t settleMs) {
  CameraSide& camera = b_.Camera();
  // No step returns early, so the stream is released even after a failure.
  FirstFailure first(Hold(true));
  if (settles) host::SleepMs(10);
  first.Keep(camera.SensorTrigger(0));
  if (clearsBurst) first.Keep(b_.Io().SetIoReg03(1));
  host::SleepMs(rearmMs);
  first.Keep(camera.SensorTrigger(1));
  if (settleMs) host::SleepMs(settleMs);
  first.Keep(b_.Cam().DdrFlush());
  first.Keep(Hold(false));
  if (settles) host::SleepMs(10);
  return first.Result();
}

void Board74Steps::OtherTriggerMode() {
  CSonyCmos& cam = b_.Cam();
  // A selfTriggerMode of 0 means the board has none.
  if (d_.selfTriggerMode && cam.triggerMode == d_.selfTriggerMode) {
    SendBulkRows(cam, d_.selfTriggerRows, d_.selfTriggerCount);
    cam.DdrFlush();
    host::SleepMs(10);
    Hold(false);
    return;
  }
  if (d_.otherModeReleases) ReleaseAfterSwitch();
}

double Board74Steps::TickMHz() {
  // The logic version decides first, then the description's trailer tick, then the transport's
  // constant; a zero field passes to the next.
  if (d_.laterTickFrom && b_.Cam().fpgaVersion >= d_.laterTickFrom) return d_.laterTickMHz;
  return d_.trailerTickMHz ? d_.trailerTickMHz : b_.Consts().tickMHz;
}

uint32_t Board74Steps::Caps() {
  const uint32_t caps = BoardCapsOf(b_.Cam(), b_.Desc().caps) | d_.sensorCaps;
  if (!d_.versionCaps) return caps;
  // Starts at 0 because the call's result is not checked: if nothing is stored in it, the version
  // capabilities are added only when versionCapsFrom is 0.
  uint16_t version = 0;
  GetStoredFpgaVersion(b_.Cam(), &version);
  return version >= d_.versionCapsFrom ? caps | d_.versionCaps : caps;
}

bool Board74Steps::GetTemperature(int16_t* tenths, HRESULT* hr) {
  // The latched reading comes first, then the description's own function, then the sensor's
  // registers. The return is true even on failure, which is told only through `hr`.
  if (d_.latchedThermometer.count) {
    *hr = ReadLatched(b_.Cam(), d_.latchedThermometer, tenths);
  } else {
    *hr = d_.thermometer ? d_.thermometer(b_.Cam(), tenths)
                         : b_.Cam().ReadSensorTemp(tenths, *b_.Desc().sensorTemperature);
  }
  return true;
}

bool Board74Steps::SetModeSeqTimestamp(uint32_t mode, HRESULT* hr) {
  // Register 0 stands for none and leaves the call to the transport. Only the low byte of the mode
  // is written, so 0x0102 sends 0x02.
  if (!d_.seqTimestamp) return false;
  *hr = b_.Cam().bWriteReg(d_.seqTimestamp, static_cast<uint16_t>(mode & 0xFF));
  return true;
}

HRESULT Board74Steps::SetSharpen(int32_t level) {
  // The qualified name runs Cam's own body directly, without virtual dispatch.
  if (!d_.filtersAsPairs) return b_.Cam().vantrel::Cam::SetSharpen(level);
  return SendPairRows(b_.Cam(), boardfilters::SharpenRows(static_cast<uint16_t>(level)));
}

HRESULT Board74Steps::SetDenoise(int32_t strength) {
  if (!d_.filtersAsPairs) return b_.Cam().vantrel::Cam::SetDenoise(strength);
  // The strength is narrowed to a byte before the tables are computed, so 300 would count as 44.
  int16_t weights[64] = {}, kernel[25] = {};
  const int code = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
  return SendPairRows(b_.Cam(), boardfilters::DenoiseRows(weights, kernel, code));
}

HRESULT Board74Steps::Hold(bool hold) {
  CSonyCmos& cam = b_.Cam();
  // Either flag selects the legacy steps, 0 to hold and 3 to release; other boards pause the
  // transport.
  return d_.stopsStream || d_.stepsStopStream ? cam.bLegacyInit(hold ? 0 : 3) : cam.Pause(hold);
}

}  // namespace vantrel
