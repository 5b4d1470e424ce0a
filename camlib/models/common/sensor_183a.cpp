#include "models/common/sensor_183a.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/common/sensor_5440_rules.h"
#include "models/common/u3cmos19850_desc.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group17::u3cmos19850kma;

// The family's trigger with the stream stopped by the legacy
// initialisation (the video switch sending exposure and gain again once
// the sequencer took it, a re-arm returning its flush's failure), the
// pulse in single writes for bursts from the software source or whenever
// the trigger parameter is set, the version the open read, the legacy
// real-time switch up to 0x500, a still keeping the second frame; the
// binning bit, the sequencer, UART and mixed triggers from 0x200, reload
// from 0x108 and the filters from 0x600.
SonyIoBoardDesc Sensor183aBoardOf(const BoardChipCheck& open, const FrameRead* frames) {
  SonyIoBoardDesc b;
  b.io.open = open;
  b.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  b.pulse = IoPulseForm::kWrites;
  b.resendAfterSequencer = true;
  b.restartFlushCounts = true;
  b.burstPulse = IoBurstPulse::kSoftwareOrParam;
  b.caps = {m::kBinningCaps, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, m::kCapsVersion, true};
  b.reloadFrom = m::kReloadVersion;
  b.filtersFrom = m::kFiltersVersion;
  b.storedVersion = true;
  b.ownRealtimeUpTo = m::kRealtimeVersion - 1;
  b.stillSecondFrame = true;
  b.clockMHz = m::kIoClockMHz;
  b.frames = frames;
  return b;
}

namespace {

namespace rules = sensor5440;
namespace board = m::board;
using m::kGateHeld;
using m::kGateRunning;

RegRow High(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v >> 16)}; }
RegRow Low(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v & 0xFFFF)}; }

// A sensor of its own: a gate the trigger switch and every re-arm close and
// open, modes reprogrammed for a still of another mode, lists sent one write
// at a time and a window biased by mode and board; no named rule has these.
class Sensor183a final : public IoLineSensor {
 public:
  Sensor183a(SonyIoLineBoard& b, bool colour) : IoLineSensor(b), colour_(colour), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The sensor's shutter, the frame length and the board's timing of the
  // mode's exposure in one list; the colour board adds the shutter's lines.
  // A positive code is success.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const rules::Exposure e = Expose(time, s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", FrameOfRate(s), s.preciseRate,
              line_);
    RowList<13> rows;
    for (const RegRow& r : rules::ExposureRows(e, line_, minFrame_)) rows.Add(r);
    if (colour_) {
      rows.Add(RegRow{board::kShutterLinesHigh, static_cast<uint16_t>(e.shutter >> 16)});
      rows.Add(RegRow{board::kShutterLinesLow, static_cast<uint16_t>(e.shutter & 0xFFFF)});
    }
    const HRESULT hr = SendPairRows(cam_, rows);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SendPairRows(cam_, rules::GainRows(gain));
    return true;
  }

  // The sample width (the colour board's timing flag again), then the line
  // for it.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (colour_) cam_.bWriteReg(board::kTimingFlag, 1);
    Line(s.bandwidth, true, s);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = rules::MaxFrameRate(minFrame_, line_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = rules::MinFrameRate(baseLine_);
    return true;
  }
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  // The strength (a third of it on the colour board) in both registers.
  bool WriteSharpen(Board&, int32_t value, HRESULT* hr) override {
    *hr = SendSonySharpen(
        cam_, SonySharpen{board::kSharpen1, board::kSharpen2, static_cast<uint8_t>(colour_ ? 3 : 1), 0}, value);
    return true;
  }
  // The strength's tables and the control word CalcDenoiseTable gives (8
  // for none), one list.
  bool WriteDenoise(Board&, int32_t level, HRESULT* hr) override {
    int16_t weights[64] = {}, kernel[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(level), weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(m::kDenoise1d, m::kDenoise2d, weights, kernel)) rows.Add(r);
    rows.Add(RegRow{m::kDenoiseControl, static_cast<uint16_t>(control)});
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const rules::Exposure e = Expose(time, s);
    const uint32_t clocks = line_ * e.shutter;
    const RowList<8> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          High(ioboard::kSequencerTimeHigh, e.ticks), Low(ioboard::kSequencerTimeLow, e.ticks),
                          Low(board::kEntryShutter, e.shutter), High(board::kEntryFrameHigh, e.frame),
                          Low(board::kEntryFrameLow, e.frame), High(board::kEntryClocksHigh, clocks),
                          Low(board::kEntryClocksLow, clocks));
    *hr = b_.Singles(rows);
    return true;
  }

  // One more than the direct gain's code, once the entry is chosen.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    *out = b_.EntryGain(index, ioboard::kSequencerGain, static_cast<uint16_t>(ReciprocalGainCode(gain) + 1u));
    return true;
  }

  // The rectangle (all zero: the mode's whole frame; an empty one refused),
  // then the line.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = IoWindow(rect, s, [&](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      SetWindow(w, h, x, y, s);
      return Line(s.bandwidth, true, s);
    });
    return true;
  }

  // A still of another mode: the gate held and the sensor in standby around
  // the mode's program, the gain again, the sensor restarted; the gate is
  // opened again even past a failed restart, so the stream never stays
  // held. Nothing is reported.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(board::kGate, kGateHeld);
    cam_.bWriteReg(m::kStandby.reg, m::kStandby.value);
    WriteModeTable(s);
    b_.Camera().GainAgain();
    b_.Singles(sensor5440::kRestartRows, static_cast<uint16_t>(std::size(sensor5440::kRestartRows)));
    cam_.bWriteReg(board::kGate, kGateRunning);
    return S_OK;
  }

  // Into trigger mode the gate closes before the flush (every step runs,
  // the first failure the result); out of it the flush and the gate open,
  // the board out of trigger mode, the first failure ending it.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    if (!on) {
      HRESULT hr;
      if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(board::kGate, kGateRunning)) < 0) return hr;
      return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
    }
    FirstFailure first(cam_.bWriteReg(board::kGate, kGateHeld));
    first.Keep(cam_.DdrFlush());
    first.Keep(cam_.bWriteReg(ioboard::kSensorTrigger, on));
    return first.Result();
  }

  HRESULT Stop(Board&) override {
    const HRESULT hr = cam_.bWriteReg(board::kGate, kGateHeld);
    host::SleepMs(10);
    return hr;
  }

 private:
  // The monochrome board: the gate held, the set-up and the levels with the
  // sensor's restart (its failure ends the start), then the sample width,
  // the mode, the gate open and the stream, the trigger armed (those
  // results not looked at). The colour board: the set-up, the sample width,
  // the mode, the levels and restart with the gate open, the processor and
  // the stream (each failure ends the start), the trigger armed and the
  // timing flag (not looked at).
  HRESULT StartUp(const SensorState& s) override {
    RowList<30> setUp(RegRow{board::kGate, kGateHeld});
    for (const RegRow& r : sensor5440::kSetupOutputOn) setUp.Add(r);
    RowList<18> restart;
    for (const RegRow& r : sensor5440::kIoLevels) restart.Add(r);
    for (const RegRow& r : m::kStartRestart) restart.Add(r);
    HRESULT hr = b_.Singles(setUp);
    if (hr < 0) return hr;
    if (!colour_) {
      if ((hr = b_.Singles(restart)) < 0) return hr;
      cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
      WriteModeTable(s);
      cam_.bWriteReg(board::kGate, kGateRunning);
      cam_.bWriteReg(ioboard::kStream, 1);
      ArmStoredTrigger(s);
      return S_OK;
    }
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(s);
    restart.Add(RegRow{board::kGate, kGateRunning});
    if ((hr = b_.Singles(restart)) < 0 || (hr = cam_.IspSetup(m::kIspBayer, m::kIspDemosaic)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0)
      return hr;
    ArmStoredTrigger(s);
    cam_.bWriteReg(board::kTimingFlag, 1);
    return S_OK;
  }

  // In a trigger mode the sensor armed, the stored source written again,
  // 5 ms, the frame memory flushed; codes dropped.
  void ArmStoredTrigger(const SensorState& s) {
    if (!s.triggerMode) return;
    SetTrigger(b_, 1);
    b_.Io().SetTriggerSource(b_.Io().triggerSource);
    host::SleepMs(5);
    cam_.DdrFlush();
  }

  uint8_t Mode(const SensorState& s) const { return s.resolution < 3 ? static_cast<uint8_t>(s.resolution) : 0; }

  rules::Exposure Expose(uint32_t time, const SensorState& s) const {
    return rules::ExposureOf(time, line_, s.preciseRate, static_cast<uint8_t>(s.resolution));
  }
  // The frame the precise rate gives, at least the mode's shortest (the
  // trace's vmax).
  uint32_t FrameOfRate(const SensorState& s) const {
    const uint64_t clocks = uint64_t{line_} * s.preciseRate;
    return static_cast<uint32_t>(std::max<uint64_t>(clocks ? rules::kFrameClock10 / clocks : 0, minFrame_));
  }

  // The mode's shortest frame, the frame memory of the window, the line of
  // the share and the board's settle value for the row and sample width;
  // with `apply` the precise rate again.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    const uint8_t mode = Mode(s);
    minFrame_ = rules::TimingOf(mode).minFrame;
    FrameMemory(roiWidth_, roiHeight_, s);
    const bool fast = b_.Link(), wide = s.highBitDepth;
    baseLine_ = rules::BaseLine(mode, fast, wide);
    line_ = rules::LineOfBandwidth(baseLine_, percent);
    cam_.bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    cam_.bWriteReg(ioboard::kLinePace,
                   fast ? (wide ? m::kSettleUsb3Wide : m::kSettleUsb3) : (wide ? m::kSettleUsb2Wide : m::kSettleUsb2));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The frame memory from FPGA version 0x500 on (its result not looked
  // at), then the packets of a row of the window; the last write's result.
  HRESULT FrameMemory(uint32_t w, uint32_t h, const SensorState& s) {
    const bool wide = s.highBitDepth;
    if (cam_.fpgaVersion >= m::kFrameMemoryVersion) SendPairRows(cam_, b_.FrameMemory(w * h * (wide ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
    cam_.bWriteReg(board::kRowPackets, p.tail);
    return cam_.bWriteReg(board::kFramePackets, static_cast<uint16_t>(p.packets));
  }

  // The board's window: width in units of 4, the columns biased by mode,
  // the top by mode and board; then the frame memory, whose result is the
  // window's.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) {
    roiWidth_ = w;
    roiHeight_ = h;
    const uint8_t mode = Mode(s);
    const uint16_t* top = colour_ ? m::kColourTop : cam_.fpgaVersion <= m::kTopVersion ? m::kTop : m::kTopLater;
    cam_.bWriteReg(ioboard::kCropWidth, static_cast<uint16_t>(w / 4));
    cam_.bWriteReg(ioboard::kCropHeight, static_cast<uint16_t>(h));
    cam_.bWriteReg(ioboard::kCropLeft, static_cast<uint16_t>((x + m::kLeftBias[mode]) / 4));
    cam_.bWriteReg(ioboard::kCropTop, static_cast<uint16_t>(y + top[mode]));
    return FrameMemory(w, h, s);
  }

  // The mode's readout and board mode one write at a time (a failure ends
  // the table), its whole window, the line, the exposure and gain again;
  // nothing is reported.
  void WriteModeTable(const SensorState& s) {
    const uint8_t mode = Mode(s);
    RowList<6> rows;
    for (uint8_t i = 0; i < 5; ++i)
      rows.Add(Page(0, static_cast<uint8_t>(sensor5440::kReadoutMode + i), m::kReadouts[mode][i]));
    rows.Add(RegRow{board::kMode, mode});
    b_.Singles(rows);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
    Line(s.bandwidth, false, s);
    b_.Camera().ResendExposure();
  }

  const bool colour_;
  CSonyCmos& cam_;
  uint32_t line_ = 690, baseLine_ = 690;
  uint32_t minFrame_ = 3728;
  uint32_t roiWidth_ = 5440, roiHeight_ = 3648;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor183a(bool colour, SonyIoLineBoard& board) {
  return std::make_unique<Sensor183a>(board, colour);
}

}  // namespace vantrel
