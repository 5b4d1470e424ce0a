#include "models/common/u3cmos01760_sensor.h"

#include <cstdint>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/common/strobe_delays.h"
#include "models/common/u3cmos01760_desc.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group17::u3cmos01760kma;
namespace sensor7425 = group17::sensor7425;

// The gate's switch with the sensor switched into every trigger mode and
// the stream held by the legacy initialisation, its re-arm and counts, the
// version the open read, the sequencer's times past the board's 5 us, the
// sensor's thermometer; the sequencer, UART and mixed triggers from 0x200,
// the trigger counter from 0x206, reload from 0x108, the colour board's
// filters from 0x400. The monochrome board keeps frames in its memory from
// 0x705 (real time its own switch before), the colour board never.
SonyIoBoardDesc Sensor01760BoardOf(bool colour, const BoardChipCheck& open, const FrameRead* frames) {
  SonyIoBoardDesc b;
  b.io = sensor7425::OnIoBoard(open, {16, 4, kAllResolutions, m::kWidth, m::kHeight, 256, 32, false});
  b.trigger = IoTriggerForm::kHeld;
  b.caps = {0, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, m::kCapsVersion, true};
  b.loopTriggerFrom = m::kCounterVersion;
  b.reloadFrom = m::kReloadVersion;
  if (colour) b.filtersFrom = m::kFiltersVersion;
  b.storedVersion = true;
  b.sequencerIoTicks = true;
  b.sequencerOffsetUs = m::kExposureOffsetUs;
  b.sensorTemperature = &m::kTemperatureRegisters;
  b.ownRealtimeUpTo = colour ? 0xFFFF : m::kFrameMemoryVersion - 1;
  b.clockMHz = m::kIoClockMHz;
  b.frames = frames;
  return b;
}

namespace {

namespace board = m::board;
namespace reg = m::reg;
using m::kExposureOffsetUs;
using m::kHeight;
using m::kLineClockMHz;
using m::kWidth;
using m::Reg;
using sensor7425::TicksOf;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr TriggerFrameClock kRateClock = {kLineClockMHz, kFrameClock10, m::kLongestFrame};
constexpr strobe::Clocks kClocks = {kLineClockMHz, m::kIoClockMHz};

// The colour board's denoise: the strength's tables from 0xA000 on, the
// level in 0x9400.
constexpr SonyDenoise kDenoise = {
    {0xA000, 0x4600, 0x4800, 0xB600, 0xB800, 0xBA00, 0xBC00, 0xBE00, 0xC000, 0xC200, 0xC400,
     0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00, 0xD000, 0xD200, 0x8200, 0x8400, 0x8600, 0xDA00},
    {0xDC00, 0xDE00, 0xF000, 0x8800, 0x8A00, 0x8C00},
    0x9400};

// A tick count as a pair of I/O registers, high word first.
RegRow High(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v >> 16)}; }
RegRow Low(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v & 0xFFFF)}; }

// A sensor of its own: its exposure list carries the board's read-out wait,
// loop period and strobe delays beside the shutter and frame length, its
// window counts from the right edge and its readout switch sits in the
// sensor; no named rule has these.
class Sensor01760 final : public IoLineSensor {
 public:
  Sensor01760(SonyIoLineBoard& b, bool colour) : IoLineSensor(b), colour_(colour), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(time, s);
    return true;
  }

  // The gain in 0.1 dB, nine bits in the sensor's gain registers.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SendPairRows(cam_, sensor7425::GainRows(gain));
    return true;
  }

  // The monochrome board in a trigger mode: the sensor switched, three
  // frames of a 50 us exposure on the software source (written, not
  // stored) and one pulse, then the stored count, exposure, gain and
  // source again; every mode ends with the frame memory flushed. The colour
  // board keeps the family's step.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    if (colour_) return false;
    if (!s.triggerMode) {
      *out = cam_.DdrFlush();
      return true;
    }
    SensorTrigger(1);
    b_.Io().WriteTriggerSource(kSoftwareSource);
    Expose(m::kStartStepUs, s);
    const RowList<4> burst(RegRow{ioboard::kTriggerCount, m::kStartStepFrames}, ioboard::kPulseRows[0],
                           ioboard::kPulseRows[1], ioboard::kPulseRows[2]);
    HRESULT hr = SendPairRows(cam_, burst);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(b_.Link() ? m::kStartStepMs : m::kStartStepMsUsb2);
    cam_.bWriteReg(ioboard::kTriggerCount, b_.Io().reg03);
    b_.Camera().ResendExposure();
    if ((hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) {
      *out = hr;
      return true;
    }
    *out = cam_.DdrFlush();
    return true;
  }

  // The sample width with the frame memory held (its flush strobe raised,
  // the FIFO reset); the line for it follows.
  bool SwitchDepth(Board&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { Line(s.bandwidth, true, s); });
    return true;
  }

  // In a trigger mode on a board with the trigger counter the read-out's
  // limits; otherwise the shortest and longest frames.
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = TriggerFrameMaxRate(Triggered(s), roiHeight_ + m::kReadoutExtraLines, minFrame_, line_, kRateClock);
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = TriggerFrameMinRate(Triggered(s), line_, baseLine_, kRateClock);
    return true;
  }
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  // The colour board: a third of the strength in both registers, one list.
  bool WriteSharpen(Board&, int32_t value, HRESULT* hr) override {
    if (!colour_) return false;
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(value) / 3);
    *hr = SendPairRows(cam_, RowList<2>(RegRow{board::kSharpen1, v}, RegRow{board::kSharpen2, v}));
    return true;
  }
  bool WriteDenoise(Board&, int32_t level, HRESULT* hr) override {
    if (!colour_) return false;
    *hr = SendSonyDenoise(cam_, kDenoise, level);
    return true;
  }

  // The rectangle (all zero: the whole frame); the sensor's horizontal
  // offset counts from the right edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kWidth, kHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kWidth - r.right), static_cast<uint16_t>(r.top), s);
    *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The strobe delays as the host sets them, kept for every exposure.
  bool WriteStrobeDelay(Board&, uint8_t which, uint32_t us, const SensorState& s, HRESULT* hr) override {
    const bool triggered = s.triggerMode != 0;
    if (which == 0) {
      strobeStart_ = us;
      const uint32_t t = StrobeStartTicks(triggered);
      *hr = SendPairRows(cam_, RowList<2>(High(board::kStrobeStartHigh, t), Low(board::kStrobeStartHigh + 1, t)));
    } else {
      strobeEnd_ = us;
      const uint32_t t = StrobeEndTicks(triggered);
      *hr = SendPairRows(cam_, RowList<2>(High(board::kStrobeEndHigh, t), Low(board::kStrobeEndHigh + 1, t)));
    }
    return true;
  }

  // The readout switch inside the sensor's setting window; the monochrome
  // board sets its trigger register in the same list, the colour board
  // only once the sensor's setting window closed.
  HRESULT SetTrigger(Board&, uint8_t on) override { return SensorTrigger(on); }

  HRESULT Stop(Board&) override { return b_.StandbySensor(10); }

 private:
  // The fixed settings, the clocks, the sample width, the levels and the
  // readout mode, the whole window, then the sensor out of standby; the
  // monochrome board starts its stream and timing in one list, the colour
  // board sets up its processor first and, in a trigger mode, arms the
  // sensor (those results not looked at).
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = SendPairRows(cam_, m::kMain);
    if (hr < 0) return hr;
    host::SleepMs(m::kMainMs);
    if ((hr = SendPairRows(cam_, m::kClockSetup)) < 0) return hr;
    host::SleepMs(m::kClockMs);
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    RowList<std::size(m::kLevels) + std::size(m::kColourLevels)> levels;
    for (const RegRow& r : m::kLevels) levels.Add(r);
    if (colour_)
      for (const RegRow& r : m::kColourLevels) levels.Add(r);
    if ((hr = SendPairRows(cam_, levels)) < 0) return hr;
    hr = SendPairRows(cam_, m::kReadoutMode);
    if (!colour_ && hr < 0) return hr;
    hr = SetWindow(kWidth, kHeight, 0, 0, s);
    if (!colour_ && hr < 0) return hr;
    const RegRow running = Reg(reg::kStandby, 0);
    if ((hr = cam_.bWriteReg(running.reg, running.value)) < 0) return hr;
    host::SleepMs(m::kRunMs);
    if (!colour_) return SendPairRows(cam_, m::kRun);
    if ((hr = cam_.bWriteReg(m::kRun[0].reg, m::kRun[0].value)) < 0) return hr;
    const uint16_t demosaic = cam_.fpgaVersion >= m::kFiltersVersion ? m::kIspDemosaic : m::kIspDemosaicEarly;
    if ((hr = cam_.IspSetup(m::kIspBayer, demosaic)) < 0) return hr;
    if ((hr = cam_.bWriteReg(m::kRun[1].reg, m::kRun[1].value)) < 0 ||
        (hr = cam_.bWriteReg(m::kRun[2].reg, m::kRun[2].value)) < 0)
      return hr;
    if (s.triggerMode) {
      SensorTrigger(1);
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
      host::SleepMs(5);
      cam_.DdrFlush();
    }
    return S_OK;
  }

  // The shutter and frame length in the sensor, the board's exposure
  // timing (the exposure past its 5 us, its read-out wait and loop period)
  // and both strobe delays of the new frame, in one list; a positive code
  // is success.
  HRESULT Expose(uint32_t time, const SensorState& s) {
    // Below the offset the difference wraps (sensor7425::ExposureLines).
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const uint32_t lines = sensor7425::ExposureLines(time, line_);
    const uint32_t rate = s.preciseRate;
    const uint32_t frame = sensor7425::FrameAtRate(rate, line_, minFrame_);
    const double io = b_.Io().clockScale;
    const uint32_t mt = TicksOf(time * io);
    const uint32_t u = TicksOf((roiHeight_ + double{m::kReadoutExtraLines}) * line_ * io / kLineClockMHz);
    const uint32_t v =
        TicksOf(double{m::kLeastWaitLines} * line_ * io / (colour_ ? m::kColourWaitClockMHz : m::kWaitClockMHz));
    const uint32_t wait = sensor7425::ReadoutWait(u, v, mt);
    // The loop period of the precise rate (none before a rate is set).
    const uint32_t loop = rate ? TicksOf(io * (10000000 / rate)) : 0;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, waittimeclk2fpga = %u, loopperiod = %u",
              "SetExpoTimeInternal", frame, rate, line_, wait, loop);
    const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(m::kShutterMargin, m::kLongestFrame));
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    const uint32_t e = TicksOf(io * d), f = TicksOf(io * kExposureOffsetUs);
    const uint32_t sh = shutter_, vmax = frame_;
    const bool triggered = s.triggerMode != 0;
    const uint32_t e1 = StrobeStartTicks(triggered), e2 = StrobeEndTicks(triggered);
    RowList<21> rows;
    sensor7425::AddShutterAndFrame(rows, sh, vmax);
    const RowList<13> timing(High(ioboard::kExposureHigh, e), Low(ioboard::kExposureLow, e),
                             RegRow{board::kFixed, static_cast<uint16_t>(f)}, High(board::kWaitHigh, wait),
                             Low(board::kWaitLow, wait), High(board::kLoopHigh, loop), Low(board::kLoopLow, loop),
                             High(board::kShutterHigh, sh), Low(board::kShutterLow, sh),
                             High(board::kStrobeStartHigh, e1), Low(board::kStrobeStartHigh + 1, e1),
                             High(board::kStrobeEndHigh, e2), Low(board::kStrobeEndHigh + 1, e2));
    for (const RegRow& r : timing) rows.Add(r);
    const HRESULT hr = SendPairRows(cam_, rows);
    return hr < 0 ? hr : S_OK;
  }

  // The readout switch inside the sensor's setting window; the monochrome
  // board sets its trigger register in the same list, the colour board
  // only once the sensor's setting window closed.
  HRESULT SensorTrigger(uint8_t on) {
    RowList<8> rows(Reg(reg::kStandby, 1), Reg(reg::kSetting, 1), b_.Bracket(true), Reg(reg::kTrigger, on),
                    Reg(reg::kReadout, 0x31 + 2 * on), b_.Bracket(false), Reg(reg::kStandby, 0));
    if (!colour_) rows.Add(RegRow{ioboard::kSensorTrigger, on});
    HRESULT hr = SendPairRows(cam_, rows);
    if (hr < 0) return hr;
    host::SleepMs(10);
    const RegRow close = Reg(reg::kSetting, 0);
    hr = cam_.bWriteReg(close.reg, close.value);
    if (colour_ && hr >= 0) hr = cam_.bWriteReg(ioboard::kSensorTrigger, on);
    return hr;
  }

  bool Triggered(const SensorState& s) { return s.triggerMode && (b_.Caps(0) & devcap::kLoopTrigger); }

  // What the delays follow: trigger mode and the last exposure's frame.
  strobe::FrameLines Lines(bool triggered) const { return {triggered, shutter_, frame_, line_}; }
  uint32_t StrobeStartTicks(bool triggered) const {
    const strobe::FrameLines f = Lines(triggered);
    return strobe::StartDelayTicks(f.triggered, strobeStart_, f.shutter, f.line, kClocks);
  }
  uint32_t StrobeEndTicks(bool triggered) const {
    const strobe::FrameLines f = Lines(triggered);
    return strobe::Ticks(strobe::EndDelayUs(f.triggered, strobeEnd_, f.frame, f.line, kClocks), kClocks.ioMHz);
  }

  // The line of the row and sample width at `percent`, the board's settle
  // value for them; the frame memory (or packets) of the window first.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = roiHeight_ + m::kFrameBlanking;
    FrameMemory(roiWidth_, roiHeight_, s);
    const bool fast = b_.Link(), wide = s.highBitDepth;
    baseLine_ = fast ? m::kLineUsb3 : wide ? m::kLineUsb2Wide : m::kLineUsb2;
    line_ = LineAtBandwidth(baseLine_, percent);
    const uint16_t settle =
        fast ? (wide ? m::kSettleUsb3Wide : m::kSettleUsb3) : (wide ? m::kSettleUsb2Wide : m::kSettleUsb2);
    SendPairRows(cam_, sensor7425::LineRows(line_, RegRow{board::kSettle, settle}));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The frame memory from FPGA version 0x705 on (the monochrome board; its
  // failure returned), then the packets of a row of the window (their
  // results the colour board's only).
  HRESULT FrameMemory(uint32_t w, uint32_t h, const SensorState& s) {
    const bool wide = s.highBitDepth;
    if (!colour_ && cam_.fpgaVersion >= m::kFrameMemoryVersion) {
      const HRESULT hr = SendPairRows(cam_, b_.FrameMemory(w * h * (wide ? 2 : 1) + 4096));
      if (hr < 0) return hr;
    }
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
    cam_.bWriteReg(board::kPacketTail, p.tail);
    const HRESULT hr = cam_.bWriteReg(board::kPackets, static_cast<uint16_t>(p.packets));
    return colour_ ? hr : S_OK;
  }

  // The window w x h, x from the right edge, in the sensor and the board in
  // one list; the frame memory and its flush after it (the monochrome
  // board's first failure; the colour board reports nothing).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    roiWidth_ = w;
    roiHeight_ = h;
    RowList<13> rows(Reg(reg::kWindowMode, 0x03));
    sensor7425::AddWindow(rows, w, h, x, y);
    rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4 + 1)});
    rows.Add(RegRow{ioboard::kCropHeight, h});
    rows.Add(RegRow{ioboard::kCropLeft, board::kCropLeftValue});
    rows.Add(RegRow{ioboard::kCropTop, board::kCropTopValue});
    HRESULT hr = SendPairRows(cam_, rows);
    if (colour_) {
      FrameMemory(w, h, s);
      return S_OK;
    }
    if (hr < 0 || (hr = FrameMemory(w, h, s)) < 0) return hr;
    if (cam_.fpgaVersion >= m::kFrameMemoryVersion && (hr = cam_.DdrFlush()) < 0) return hr;
    return S_OK;
  }

  const bool colour_;
  CSonyCmos& cam_;
  uint32_t line_ = m::kLineUsb3;
  uint32_t roiWidth_ = kWidth, roiHeight_ = kHeight;
  uint32_t minFrame_ = m::kFirstMinFrame;
  uint32_t baseLine_ = m::kLineUsb3;
  uint32_t shutter_ = m::kShutterMargin, frame_ = 0;
  uint32_t strobeStart_ = 0, strobeEnd_ = 0;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor01760(bool colour, SonyIoLineBoard& board) {
  return std::make_unique<Sensor01760>(board, colour);
}

}  // namespace vantrel
