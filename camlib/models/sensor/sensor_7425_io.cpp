#include "models/sensor/sensor_7425_io.h"

#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sensor/sensor_7425.h"
#include "models/sensor/u3cmos00500_desc.h"
#include "models/sensor/u3cmos07040_desc.h"
#include "models/sensor/u3cmos31360_desc.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

using group17::Bridged7425Desc;
using group17::Sensor7425Chip;
namespace sensor7425 = group17::sensor7425;

namespace {

constexpr uint8_t kSoftwareSource = 5;
constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
}  // namespace

SonyIoBoardDesc Bridged7425BoardOf(const Bridged7425Desc& d) {
  namespace c00500 = group17::u3cmos00500kma;
  namespace c07040 = group17::u3cmos07040kma;
  namespace c31360 = group17::u3cmos31360kma;
  constexpr uint32_t kLater = devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger;
  SonyIoBoardDesc b;
  b.io = d.io;
  b.sequencerWrites = true;
  b.storedVersion = true;
  b.clockMHz = d.ioClockMHz;
  b.sequencerIoTicks = true;
  b.sequencerOffsetUs = sensor7425::kExposureOffsetUs;
  b.frames = d.frames;
  switch (d.chip) {
    case Sensor7425Chip::k428A:
      b.restartFlushCounts = d.flushFailureCounts;
      b.caps = {0, kLater, c07040::kCapsVersion, true};
      b.reloadFrom = c07040::kReloadVersion;
      b.sensorTemperature = &sensor7425::kBoardThermometer;
      // Without frame memory (up to 0x205) real time is the board's own
      // switch.
      b.ownRealtimeUpTo = c07040::kLastWithoutMemory;
      break;
    case Sensor7425Chip::k342A:
      b.restartFlushCounts = d.flushFailureCounts;
      // The colour board has none of the later capabilities.
      b.caps = d.colour ? devcap::CapsRule{0, 0, 0, true} : devcap::CapsRule{0, kLater, c31360::kCapsVersion, true};
      b.reloadFrom = c31360::kReloadVersion;
      b.sensorTemperature = &c31360::kTemperatureRegisters;
      b.ownRealtimeUpTo = 0xFFFF;  // no frame memory
      break;
    case Sensor7425Chip::k433A:
      // A trigger switch resets the FIFO and waits 30 ms; a re-arm returns
      // the reset's failure.
      b.switchFlush = IoSwitchFlush::kFifoThenFlush;
      b.rearmFifoCounts = true;
      b.caps = {0, kLater, c00500::kCapsVersion, true};
      b.sensorTemperature = &c00500::kTemperatureRegisters;
      b.neverExtended = true;
      break;
  }
  return b;
}

namespace {

using sensor7425::kLineClockMHz;
using sensor7425::kLongestFrame;
using sensor7425::Reg;
using sensor7425::TicksOf;

// What the sensors do alike: the gain in the sensor's 0.1 dB registers;
// the shortest and longest frames' rates; a rectangle's window with the
// full readout's rows counted from the sensor's bottom edge; the standby
// and the readout switch after their own pauses.
class Bridged7425 : public IoLineSensor {
 public:
  Bridged7425(const Bridged7425Desc& d, SonyIoLineBoard& b, uint32_t fullWidth, uint32_t fullHeight, uint32_t firstLine,
              uint32_t firstMinFrame, uint32_t firstBaseLine, uint32_t standbyMs, uint32_t triggerSettleMs)
      : IoLineSensor(b),
        d_(d),
        cam_(b.Cam()),
        fullHeight_(fullHeight),
        standbyMs_(standbyMs),
        triggerSettleMs_(triggerSettleMs),
        line_(firstLine),
        roiWidth_(fullWidth),
        roiHeight_(fullHeight),
        minFrame_(firstMinFrame),
        baseLine_(firstBaseLine) {}

  SensorRows GainRows(uint16_t gain, const SensorState&) override { return IoCheckedRows(sensor7425::GainRows(gain)); }

  // The exposure's rows as one list in the board's form; a positive code
  // is success.
  SensorRows ExposureRows(uint32_t time, const SensorState& s) override { return IoCheckedRows(Exposure(time, s)); }
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const HRESULT r = b_.Send(Exposure(time, s));
    *hr = r < 0 ? r : S_OK;
    return true;
  }

  // The shortest frame's rate; the slowest the longest frame at the base
  // line, plus one.
  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t clocks = uint64_t{minFrame_} * line_;
    *rate = clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_ ? baseLine_ : 1} * (kLongestFrame - 1)) + 1);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = ApplyBandwidth(percent, apply, s);
    return true;
  }

  // The sensor to standby, then the sensor's pause.
  HRESULT Stop(Board&) override { return b_.StandbySensor(standbyMs_); }

  // The readout switch, the sensor's settle time before its setting
  // window closes, the board's trigger register last; one table ending at
  // the first failure.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    return b_.Singles(sensor7425::SensorTriggerTable(on, triggerSettleMs_, ioboard::kSensorTrigger));
  }

  // The rectangle (all zero: the whole frame of the resolution); the full
  // readout's vertical offset counts from the sensor's bottom edge, the
  // binned one's from the top of the binned frame.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t y = Binned(s) ? r.top : static_cast<int32_t>(fullHeight_) - r.bottom;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y), s);
    *hr = ApplyBandwidth(s.bandwidth, true, s);
    return true;
  }

 protected:
  static bool Binned(const SensorState& s) { return s.resolution == 1; }
  template <size_t N>
  HRESULT Table(const RegRow (&rows)[N]) {
    return b_.Singles(rows, static_cast<uint16_t>(N));
  }
  // The shutter and frame length in the sensor, then the board's exposure
  // timing (the exposure past the offset, the offset, the read-out wait).
  virtual RowList<13> Exposure(uint32_t time, const SensorState& s) = 0;
  // The line of the row, readout and sample width at `percent` (the frame
  // memory or packets first), the precise rate again when `apply`; the
  // window w x h from (x, y).
  virtual HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) = 0;
  virtual void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) = 0;
  // The line's rows with the board's settle value `settle`.
  HRESULT Line(uint32_t percent, uint16_t settle) {
    line_ = LineAtBandwidth(baseLine_, percent);
    return b_.Singles(sensor7425::LineRows(line_, RegRow{ioboard::kLinePace, settle}));
  }
  // The packets of a row of the window; the last write's result.
  HRESULT Packets(uint32_t w, uint32_t h, const SensorState& s) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, s.highBitDepth ? 2 : 1);
    cam_.bWriteReg(ioboard::kPackets, p.tail);
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets));
  }
  // The board's exposure timing after the sensor's rows.
  template <size_t N>
  static void AddTiming(RowList<N>& rows, uint32_t exposure, uint32_t offset, uint32_t wait) {
    rows.Add(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(exposure >> 16)});
    rows.Add(RegRow{ioboard::kExposureLow, static_cast<uint16_t>(exposure & 0xFFFF)});
    rows.Add(RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(offset & 0xFFFF)});
    rows.Add(RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(wait >> 16)});
    rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(wait & 0xFFFF)});
  }

  const Bridged7425Desc& d_;
  CSonyCmos& cam_;
  const uint32_t fullHeight_, standbyMs_, triggerSettleMs_;
  uint32_t line_, roiWidth_, roiHeight_, minFrame_, baseLine_;
};

namespace chip428a {

using namespace group17::u3cmos07040kma;
using sensor7425::kExposureOffsetUs;

// The 3200 x 2200 sensor: its frame memory takes half-size frames in half
// the memory before FPGA version 0x700, and the board's read-out wait
// rides with each exposure. The colour board differs only in its
// start-up's end and in which start-step results it looks at.
class Sensor428A final : public Bridged7425 {
 public:
  Sensor428A(const Bridged7425Desc& d, SonyIoLineBoard& b)
      : Bridged7425(d, b, kWidth, kHeight, kLineUsb3[0][0], kFirstMinFrame, kLineUsb3[0][0], 10, 10) {}

  // In a trigger mode the sensor switched, one software-triggered 100 us
  // exposure on the software source (written, not stored), then exposure,
  // gain and the stored source again; then the stream and the flush. The
  // monochrome board looks at the stream's write, the colour board at the
  // source's.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    HRESULT hr;
    *out = [&] {
      if (s.triggerMode) {
        if ((hr = SetTrigger(b_, 1)) < 0) return hr;
        b_.Io().WriteTriggerSource(kSoftwareSource);
        b_.Camera().Expose(kStartStepUs);
        if ((hr = Table(ioboard::kPulseRows)) < 0) return hr;
        b_.Camera().ResendExposure();
        hr = b_.Io().SetTriggerSource(b_.Io().triggerSource);
        if (d_.colour && hr < 0) return hr;
        host::SleepMs(5);
      }
      hr = cam_.bWriteReg(ioboard::kStream, 1);
      if (!d_.colour && hr < 0) return hr;
      return cam_.DdrFlush();
    }();
    return true;
  }

  // The sample width with the frame memory held (its flush strobe raised,
  // the FIFO reset); the line for it follows. No result.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    ApplyBandwidth(s.bandwidth, true, s);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    return true;
  }

 private:
  // The fixed settings, the clocks, the sample width, the levels (each
  // failure ends the start-up), the readout mode (its failure not looked
  // at), the board's readout mode from FPGA version 0x700, the window of
  // the resolution, then the sensor out of standby and running; the colour
  // board sets up its processor last.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = b_.Singles(d_.main.rows, d_.main.count);
    if (hr < 0) return hr;
    host::SleepMs(kMainMs);
    if ((hr = Table(kClockSetup)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    if ((hr = Table(kLevels)) < 0) return hr;
    const bool binned = Binned(s);
    Table(kReadoutModes[binned ? 1 : 0]);
    if (cam_.fpgaVersion >= kWholeFrameVersion) cam_.bWriteReg(sonyboard::kReadoutMode, binned ? 1 : 0);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    const RegRow running = Reg(reg::kStandby, 0), set = Reg(reg::kSetting, 0);
    cam_.bWriteReg(running.reg, running.value);
    host::SleepMs(kRunMs);
    hr = cam_.bWriteReg(set.reg, set.value);
    if (d_.colour) return cam_.IspSetup(kIspBayer, kIspDemosaic);
    return hr;
  }

  RowList<13> Exposure(uint32_t time, const SensorState& s) override {
    // Below the offset the difference wraps (sensor7425::ExposureLines).
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const uint32_t lines = sensor7425::ExposureLines(time, line_);
    const uint32_t frame = sensor7425::FrameAtRate(s.preciseRate, line_, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, s.preciseRate, line_);
    const bool binned = Binned(s);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame, binned ? kBinnedShutterMargin : 0));
    const double io = b_.Io().clockScale;
    const uint32_t m = TicksOf(time * io);
    const uint32_t u = TicksOf((roiHeight_ + double{kReadoutExtraLines}) * line_ * io / kLineClockMHz);
    const uint32_t v =
        TicksOf(static_cast<double>(binned ? kBinnedLeastWaitLines : kLeastWaitLines) * line_ * io / kLineClockMHz);
    RowList<13> rows;
    sensor7425::AddShutterAndFrame(rows, fs.shutter, fs.frameLength);
    AddTiming(rows, TicksOf(io * d), TicksOf(io * kExposureOffsetUs), sensor7425::ReadoutWait(u, v, m));
    return rows;
  }

  // The line of the row, readout and sample width at `percent`, the
  // board's settle value for them; the frame memory of the window first.
  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const bool binned = Binned(s), wide = s.highBitDepth, fast = b_.Link();
    minFrame_ = binned ? kBinnedFrame : roiHeight_ + kFrameBlanking;
    FrameMemory(roiWidth_, roiHeight_, s);
    baseLine_ = fast ? kLineUsb3[binned][wide] : kLineUsb2[binned] * (wide ? 2 : 1);
    const uint16_t settle = fast ? (wide ? kSettleUsb3Wide : kSettleUsb3) : (wide ? kSettleUsb2Wide : kSettleUsb2);
    const HRESULT hr = Line(percent, settle);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The frame memory past FPGA version 0x205 (its result not looked at):
  // half-size frames (whole ones at wide samples) in 256,000,000 bytes,
  // from 0x700 whole frames (doubled at wide samples) in 512,000,000. Then
  // the packets of a row of the window, the last write's result returned.
  HRESULT FrameMemory(uint32_t w, uint32_t h, const SensorState& s) {
    const bool wide = s.highBitDepth;
    const uint16_t v = cam_.fpgaVersion;
    if (v > kLastWithoutMemory) {
      const bool whole = v >= kWholeFrameVersion;
      const uint32_t pixels = w * h;
      const uint32_t bytes =
          whole ? pixels * (wide ? 2 : 1) + kWholeFrameExtra : (wide ? pixels : pixels / 2) + kHalfFrameExtra;
      b_.Singles(b_.FrameMemory(bytes, whole ? kWholeMemoryBytes : kHalfMemoryBytes));
    }
    return Packets(w, h, s);
  }

  // The window w x h from (x, y): the full readout crops in the sensor
  // (16 columns and 8 rows larger) with the board's fixed crop, the binned
  // one in the board; then the frame memory and, past FPGA version 0x205,
  // its flush. No result.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    roiWidth_ = w;
    roiHeight_ = h;
    RowList<13> rows;
    if (Binned(s)) {
      rows.Add(Reg(reg::kWindowMode, 0));
      rows.Add(Reg(kWindowMode2, 0));
      rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{ioboard::kCropHeight, h});
      rows.Add(RegRow{ioboard::kCropLeft, static_cast<uint16_t>(x / 4 + kCropLeftValue)});
      rows.Add(RegRow{ioboard::kCropTop, static_cast<uint16_t>(y + kBinnedCropTop)});
    } else {
      rows.Add(Reg(reg::kWindowMode, 0x03));
      sensor7425::AddWindow(rows, w, h, x, y);
      rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{ioboard::kCropHeight, h});
      rows.Add(RegRow{ioboard::kCropLeft, kCropLeftValue});
      rows.Add(RegRow{ioboard::kCropTop, kCropTopValue});
    }
    b_.Singles(rows);
    FrameMemory(w, h, s);
    if (cam_.fpgaVersion > kLastWithoutMemory) cam_.DdrFlush();
  }
};

}  // namespace chip428a

namespace chip342a {

using namespace group17::u3cmos31360kma;

// The 6464 x 4852 sensor: its exposure counts past 31 us with a fixed
// read-out wait, its window's rows reach past 4095, it has no frame memory
// and no start step (the start-up ends with the trigger set-up), and its
// readout switch sits in the sensor. The colour board differs in a level,
// its binned readout, the window's top, its sample-width switch with the
// stream stopped and which results it looks at.
class Sensor342A final : public Bridged7425 {
 public:
  Sensor342A(const Bridged7425Desc& d, SonyIoLineBoard& b)
      : Bridged7425(d, b, kWidth, kHeight, kFirstLine, kFirstMinFrame, kFirstBaseLine, 0, 0) {}

  // No start step of its own: the start-up arms the trigger.
  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = 1;
    return true;
  }

  // The sample width, then the line for it; the colour board stops the
  // stream around the switch and flushes before it starts it again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (d_.colour) {
      cam_.bLegacyInit(0);
      host::SleepMs(10);
    }
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    ApplyBandwidth(s.bandwidth, true, s);
    if (d_.colour) {
      cam_.DdrFlush();
      host::SleepMs(10);
      cam_.bLegacyInit(3);
      host::SleepMs(10);
    }
    return true;
  }

  // The readout switch inside the sensor's setting window, 30 ms before it
  // closes, the board's trigger register last; one table ending at the
  // first failure.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<10> rows(Reg(reg::kStandby, 1), Reg(kSetting, 1), sensor7425::Bracket(true),
                           Reg(reg::kReadout, 0x19 + 2 * on), Reg(reg::kTrigger, on), sensor7425::Bracket(false),
                           Reg(reg::kStandby, 0), vantrel::Pause(30), Reg(kSetting, 0),
                           RegRow{ioboard::kSensorTrigger, on});
    return b_.Singles(rows);
  }

 private:
  // The fixed settings, the clocks and the levels (each failure ends the
  // start-up), the sample width and the readout mode (not looked at), the
  // window, the sensor out of standby, then the stream and, in a trigger
  // mode, the sensor armed with the stored source and the flush; the colour
  // board sets up its processor first and looks at those results.
  HRESULT StartUp(const SensorState& s) override {
    const bool colour = d_.colour;
    HRESULT hr = Table(kMain);
    if (hr < 0 || (hr = Table(kClockSetup)) < 0 || (hr = Table(kLevels[colour ? 1 : 0])) < 0) return hr;
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (Binned(s))
      Table(kBinnedModes[colour ? 1 : 0]);
    else
      Table(kFullMode);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    const RegRow running = Reg(reg::kStandby, 0), set = Reg(kSetting, 0);
    cam_.bWriteReg(running.reg, running.value);
    host::SleepMs(kRunMs);
    cam_.bWriteReg(set.reg, set.value);
    if (colour && (hr = cam_.IspSetup(kIspBayer, kIspDemosaic)) < 0) return hr;
    cam_.bWriteReg(ioboard::kStream, 1);
    if (!s.triggerMode) return S_OK;
    hr = SetTrigger(b_, 1);
    if (colour && hr < 0) return hr;
    hr = b_.Io().SetTriggerSource(b_.Io().triggerSource);
    if (colour && hr < 0) return hr;
    hr = cam_.DdrFlush();
    return colour && hr < 0 ? hr : S_OK;
  }

  RowList<13> Exposure(uint32_t time, const SensorState& s) override {
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const uint32_t lines = sensor7425::ExposureLines(time, line_, kExposureOffsetUs);
    const uint32_t frame = sensor7425::FrameAtRate(s.preciseRate, line_, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, s.preciseRate, line_);
    const bool binned = Binned(s);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(binned ? kBinnedShutterMargin : kShutterMargin, kLongestFrame));
    const double io = b_.Io().clockScale;
    RowList<13> rows;
    sensor7425::AddShutterAndFrame(rows, fs.shutter, fs.frameLength);
    AddTiming(rows, TicksOf(io * d), TicksOf(io * kExposureOffsetUs),
              TicksOf(line_ * io * (binned ? kBinnedWaitLines : kWaitLines) / kLineClockMHz));
    return rows;
  }

  // The line of the row, readout and sample width at `percent`, the
  // board's settle value; the packets of the window first.
  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const bool binned = Binned(s), wide = s.highBitDepth, fast = b_.Link();
    minFrame_ = binned ? kBinnedFrame : roiHeight_ + kFrameBlanking;
    Packets(roiWidth_, roiHeight_, s);
    baseLine_ = kLineUsb3[binned] * (fast ? 1 : kLineUsb2Factor) * (wide ? 2 : 1);
    const uint16_t settle = fast ? (wide ? kSettleUsb3Wide : kSettleUsb3) : (wide ? kSettleUsb2Wide : kSettleUsb2);
    Line(percent, settle);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window w x h from (x, y): the full readout crops in the sensor
  // (16 columns and 8 rows larger, rows past 4095), the binned one in the
  // board (the monochrome board's writes one by one); then the packets. No
  // result.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    roiWidth_ = w;
    roiHeight_ = h;
    if (Binned(s)) {
      const RowList<4> rows(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{ioboard::kCropHeight, h},
                            RegRow{ioboard::kCropLeft, static_cast<uint16_t>((x + board::kBinnedLeftBias) / 4)},
                            RegRow{ioboard::kCropTop, static_cast<uint16_t>(y + board::kBinnedTopBias)});
      if (d_.colour) {
        b_.Singles(rows);
      } else {
        for (const RegRow& r : rows) cam_.bWriteReg(r.reg, r.value);
      }
    } else {
      const uint32_t fullW = w + 16u, fullH = h + 8u, left = x, top = y;
      const uint32_t values[8] = {left & 0xFF,  (left >> 8) & 0x1F,  top & 0xFF,   (top >> 8) & 0x1F,
                                  fullW & 0xFF, (fullW >> 8) & 0x1F, fullH & 0xFF, (fullH >> 8) & 0x1F};
      RowList<12> rows;
      for (uint16_t i = 0; i < 8; ++i) rows.Add(Reg(static_cast<uint16_t>(reg::kWindow + i), values[i]));
      rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{ioboard::kCropHeight, h});
      rows.Add(RegRow{ioboard::kCropLeft, 2});
      rows.Add(RegRow{ioboard::kCropTop, board::kCropTop[d_.colour ? 1 : 0]});
      b_.Singles(rows);
    }
    Packets(w, h, s);
  }
};

}  // namespace chip342a

namespace chip433a {

using namespace group17::u3cmos00500kma;

// The 800 x 620 sensor: its exposure counts past 5 us with the board's
// frame period beside it, its line by link from the row's flags, its
// window counted from the bottom edge and its readout switch in the
// sensor. The colour board differs in the window's width unit and its
// start-up's end.
class Sensor433A final : public Bridged7425 {
 public:
  Sensor433A(const Bridged7425Desc& d, SonyIoLineBoard& b)
      : Bridged7425(d, b, kWidth, kHeight, kLineUsb3, kHeight + kFrameBlanking, kLineUsb3, 0, 30) {}

  // The sample width, then the line for it.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    ApplyBandwidth(s.bandwidth, true, s);
    return true;
  }

  // The rectangle (all zero: the whole frame); the sensor's vertical
  // offset counts from the bottom edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kWidth, kHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(kHeight - r.bottom), s);
    *hr = ApplyBandwidth(s.bandwidth, true, s);
    return true;
  }

 private:
  // 50 ms, the sensor to standby, the sample width, the clocks, defaults
  // and readout (each failure ends the start-up), the whole window, the
  // run and the stream; in a trigger mode the sensor armed with the stored
  // source, 5 ms, the FIFO reset and 30 ms. The colour board sets up its
  // processor before the stream and looks only at that result.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(50);
    HRESULT hr = b_.StandbySensor(0);
    if (hr < 0) return hr;
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = Table(kClockSetup)) < 0 || (hr = Table(kDefaults)) < 0 || (hr = Table(kReadoutSetup)) < 0) return hr;
    SetWindow(kWidth, kHeight, 0, 0, s);
    if (d_.colour) {
      Table(kRun);
      if ((hr = cam_.IspSetup(kIspBayer, kIspDemosaic)) < 0) return hr;
      cam_.bWriteReg(kStream.reg, kStream.value);
      if (s.triggerMode) {
        SetTrigger(b_, 1);
        b_.Io().SetTriggerSource(b_.Io().triggerSource);
        host::SleepMs(5);
        cam_.bFifoReset();
        host::SleepMs(30);
      }
      return S_OK;
    }
    if ((hr = Table(kRun)) < 0 || (hr = cam_.bWriteReg(kStream.reg, kStream.value)) < 0) return hr;
    if (s.triggerMode) {
      if ((hr = SetTrigger(b_, 1)) < 0) return hr;
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
      host::SleepMs(5);
      if ((hr = cam_.bFifoReset()) < 0) return hr;
      host::SleepMs(30);
    }
    return S_OK;
  }

  RowList<13> Exposure(uint32_t time, const SensorState& s) override {
    // Below the offset the difference wraps, as the sensor's timing takes
    // it; the catalogue's shortest exposure keeps such times away.
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const double clock = b_.Io().clockScale;
    const uint64_t ticks = static_cast<uint64_t>(d * clock);
    const uint32_t lines = sensor7425::ExposureLines(time, line_);
    const uint64_t divisor = uint64_t{s.preciseRate} * line_;
    const uint32_t rate = divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", std::max(rate, minFrame_),
              s.preciseRate, line_);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, std::max(rate, minFrame_), LongFrame(kShutterMargin, kLongestFrame));
    const uint32_t period = static_cast<uint32_t>(std::trunc(line_ * clock * kPeriodLines / kLineClockMHz));
    RowList<13> rows;
    sensor7425::AddShutterAndFrame(rows, fs.shutter, fs.frameLength);
    AddTiming(rows, static_cast<uint32_t>(ticks & 0xFFFFFFFFu),
              static_cast<uint32_t>(static_cast<int>(clock * kExposureOffsetUs)), period);
    return rows;
  }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    minFrame_ = roiHeight_ + kFrameBlanking;
    const bool fast = b_.Link();  // a USB 3 row
    baseLine_ = fast ? kLineUsb3 : kLineUsb2 * (s.highBitDepth ? 2 : 1);
    const HRESULT hr = Line(percent, fast ? kTimingUsb3 : kTimingUsb2);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window w x h from (x, y) in the sensor and the board; a failure
  // ends the table without a result.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState&) override {
    roiHeight_ = h;
    RowList<12> rows;
    sensor7425::AddWindow(rows, w, h, x, y);
    rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w >> (d_.colour ? 2 : 1))});
    rows.Add(RegRow{ioboard::kCropHeight, h});
    rows.Add(RegRow{ioboard::kCropLeft, 2});
    rows.Add(RegRow{ioboard::kCropTop, 0x20});
    b_.Singles(rows);
  }
};

}  // namespace chip433a

}  // namespace

std::unique_ptr<Sensor> NewBridged7425Sensor(const Bridged7425Desc& desc, SonyIoLineBoard& board) {
  switch (desc.chip) {
    case Sensor7425Chip::k428A:
      return std::make_unique<chip428a::Sensor428A>(desc, board);
    case Sensor7425Chip::k342A:
      return std::make_unique<chip342a::Sensor342A>(desc, board);
    case Sensor7425Chip::k433A:
      break;
  }
  return std::make_unique<chip433a::Sensor433A>(desc, board);
}

}  // namespace vantrel
