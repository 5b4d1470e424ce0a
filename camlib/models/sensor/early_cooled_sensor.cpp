#include "models/sensor/early_cooled_sensor.h"

#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/boards/board74.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace reg = earlycooled::reg;

// The TEC block: the fan, drive and limit (50) set up before it is powered
// through 0x4200, a failed write reported and the block left unpowered.
constexpr IoTecBlock kEarlyCooledTec = {reg::kPower,  reg::kFan,    reg::kDrive,  reg::kLimit,      50,
                                        reg::kTecOff, reg::kFanOff, reg::kTarget, reg::kTecVoltage, reg::kTemperature,
                                        true};

SonyIoBoardDesc EarlyCooledBoardOf(const EarlyCooledDesc& d) {
  SonyIoBoardDesc b;
  b.io = d.sensor;
  b.restartFlushCounts = true;
  b.caps = {kIoBoardCaps, 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = 50.0;  // the I/O part's ticks
  b.sensorTemperature = d.thermometer;
  b.tec = d.thermometer ? nullptr : &kEarlyCooledTec;
  b.sequencerModeAsGiven = true;
  b.sequencerBoardTicks = true;
  b.sequencerOffsetUs = d.sequencerOffsetUs;
  return b;
}

namespace {

constexpr uint8_t kSoftwareSource = 5;

// A sensor of its own: its window counts from the right (or bottom) edge and
// its exposure's board timing runs on the older boards' 50 MHz ticks with a
// line clock that may follow the board's version; no named rule has these.
class EarlyCooled final : public IoLineSensor {
 public:
  EarlyCooled(const EarlyCooledDesc& d, SonyIoLineBoard& b) : IoLineSensor(b), d_(d), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t time, const SensorState& s) override {
    const TriggerFrameClock clock = Clock();
    const uint32_t t = time > d_.offsetUs ? time - d_.offsetUs : 0;
    const uint32_t ticks = board74::Ticks(t);
    const uint32_t lines = board74::ExposureLines(t, line_, clock.lineMHz);
    const uint32_t precise = s.preciseRate;
    const uint32_t clocks = precise * line_;
    const uint32_t frame = std::max(clocks ? static_cast<uint32_t>(clock.frameClock10 / clocks) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line_);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(d_.shutterMargin, d_.longestFrame, d_.stretchedShutter));
    const uint32_t rows = d_.readoutOfShortestFrame ? minFrame_ : height_;
    const auto readout =
        static_cast<uint32_t>(std::trunc(line_ * 50.0 * (rows + earlycooled::kReadoutExtraLines) / clock.lineMHz));
    return IoCheckedRows(
        RowList<13>(b_.Bracket(true), SenWide(d_.shutter, fs.shutter, 3, d_.topMask),
                    SenWide(d_.frame, fs.frameLength, 3, d_.topMask), b_.Bracket(false),
                    RegRow{d_.exposureRegs[0], High(ticks)}, RegRow{d_.exposureRegs[1], Low(ticks)},
                    RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(board74::Ticks(d_.offsetUs))},
                    RegRow{d_.readoutRegs[0], High(readout)}, RegRow{d_.readoutRegs[1], Low(readout)}));
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    return IoCheckedRows(
        RowList<4>(b_.Bracket(true), Sen(d_.gain, code & 0xFF), Sen(d_.gain + 1, (code >> 8) & 1), b_.Bracket(false)));
  }

  // The sensor into standby, then the TEC block powered down.
  HRESULT Stop(Board&) override {
    if (d_.thermometer) return b_.StandbySensor(10);
    b_.StandbySensor(0);
    const HRESULT hr = b_.PowerDownCooling();
    host::SleepMs(10);
    return hr;
  }

  // In a trigger mode one software-triggered frame of 100 us flushes the
  // sensor; then the stream and the frame memory.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = PrimedStart(s);
    return true;
  }

  // The uncooled revision-4 board switches its sensor's readout with the
  // width, in one list whose result is not looked at.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const RowTable& list = d_.widthSwitch[s.highBitDepth ? 1 : 0];
    FirstFailure first(cam_.bWriteReg(ioboard::kFlushStrobe, 1));
    host::SleepMs(1);
    first.Keep(cam_.bFifoReset());
    host::SleepMs(1);
    if (!list.count)
      first.Keep(cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0));
    else
      b_.Send(list.rows, list.count);
    ApplyBandwidth(s.bandwidth, Precise(s), s);
    first.Keep(cam_.bWriteReg(ioboard::kFlushStrobe, 0));
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = TriggerFrameMaxRate(false, 0, minFrame_, line_, Clock());
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = TriggerFrameMinRate(false, line_, baseLine_, Clock());
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = ApplyBandwidth(percent, apply, s);
    return true;
  }

  // The rectangle (all zero: the whole frame), its columns counted from the
  // right edge (or its rows from the bottom); then the line and frame
  // again, whose result is the call's.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, d_.fullWidth, d_.fullHeight);
    const bool fromBottom = d_.rowsFromBottom;
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(fromBottom ? r.left : d_.fullWidth - r.right),
              static_cast<uint32_t>(fromBottom ? d_.fullHeight - r.bottom : r.top), s);
    *hr = ApplyBandwidth(s.bandwidth, Precise(s), s);
    return true;
  }

  // The sensor's readout switch, then its release and the board's side.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowTable& list = d_.triggerRows[on ? 1 : 0];
    HRESULT hr = b_.Send(list.rows, list.count);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = WriteRelease()) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on ? 1 : 0);
  }

 private:
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr;
    if (d_.standbyFirst && (hr = b_.StandbySensor(0)) < 0) return hr;
    for (uint8_t i = 0; i < d_.listCount; ++i) {
      if (i == d_.depthBefore) {
        const RowTable& depth = d_.depthRows[s.highBitDepth ? 1 : 0];
        if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0 ||
            (hr = b_.Singles(depth.rows, depth.count)) < 0)
          return hr;
      }
      const earlycooled::StartList& list = d_.lists[i];
      const RowTable& rows = i == d_.wideList && s.highBitDepth ? d_.wideRows : list.rows;
      hr = b_.Send(rows.rows, rows.count);
      if (!list.resultIgnored && hr < 0) return hr;
      if (list.pauseMs) host::SleepMs(list.pauseMs);
    }
    if ((hr = SetWindow(d_.fullWidth, d_.fullHeight, 0, 0, s)) < 0 && d_.listFailuresReported) return hr;
    const RegRow run = Page(iosensor::kStandbyPage, iosensor::kStandby, 0);
    if ((hr = cam_.bWriteReg(run.reg, run.value)) < 0) return hr;
    host::SleepMs(25);
    return WriteRelease();
  }

  // A start step that primes a trigger mode: the sensor and board into it,
  // the software source written unstored and one software-triggered frame
  // of 100 us (the pulse as one pair list, or as three single writes), a
  // failure of either ending the step; exposure, gain and the stored source
  // again, 5 ms. Then in every mode the stream on (its failure the step's
  // where the board reports it) and the frame memory flushed, whose result
  // is the step's.
  HRESULT PrimedStart(const SensorState& s) {
    HRESULT hr;
    if (s.triggerMode) {
      if ((hr = SetTrigger(b_, 1)) < 0) return hr;
      CIoUsb& io = b_.Io();
      io.WriteTriggerSource(kSoftwareSource);
      b_.Camera().Expose(100);
      if (d_.pulseAsList) {
        if ((hr = b_.Send(ioboard::kPulseRows, 3)) < 0) return hr;
      } else {
        for (const RegRow& r : ioboard::kPulseRows)
          if ((hr = cam_.bWriteReg(r.reg, r.value)) < 0) return hr;
      }
      b_.Camera().ResendExposure();
      io.SetTriggerSource(io.triggerSource);
      host::SleepMs(5);
    }
    hr = cam_.bWriteReg(ioboard::kStream, 1);
    if (d_.streamFailureReported && hr < 0) return hr;
    return cam_.DdrFlush();
  }

  // The sensor's line clock: the board's version word picks it where the
  // description says so, once the open passed.
  bool LaterClock() const {
    const EarlyCooledDesc::ClockByVersion& c = d_.clockByVersion;
    return c.from && b_.Opened() && cam_.fpgaVersion >= c.from;
  }
  TriggerFrameClock Clock() const {
    const bool later = LaterClock();
    return {later ? d_.clockByVersion.clockMHz : earlycooled::kLineClockMHz,
            later ? FrameClock10Of(d_.clockByVersion.clockMHz) : earlycooled::kFrameClock10, 0xFFFFFF};
  }

  bool Precise(const SensorState& s) const { return d_.alwaysPrecise || s.precise; }
  HRESULT WriteRelease() {
    const RegRow row = Sen(d_.release, 0);
    return cam_.bWriteReg(row.reg, row.value);
  }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = height_ + d_.frameMargin;
    SetDdrFrame(width_, height_, s);
    const uint8_t link = b_.Link() ? 0 : 1;
    baseLine_ = LaterClock()                              ? d_.clockByVersion.baseLine[link]
                : s.highBitDepth && d_.wideBaseLine[link] ? d_.wideBaseLine[link]
                                                          : d_.baseLine[link];
    line_ = LineAtBandwidth(baseLine_, percent & 0xFF);
    const RowList<4> rows(b_.Bracket(true), SenWide(d_.lineLength, line_, 2), b_.Bracket(false));
    const HRESULT hr = b_.Send(rows);
    if (d_.listFailuresReported && !d_.lineFailureQuiet && hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window's sensor and board rows (their result not looked at unless
  // the board reports it), then its frame memory and the flush, whose
  // result is the window's.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t right, uint32_t top, const SensorState& s) {
    width_ = w;
    height_ = h;
    const uint32_t cw = w + d_.windowWidthExtra;
    const uint32_t ch = d_.heightInSixteens ? ((h + d_.windowHeightExtra) & 0xFFF0) + 16 : h + d_.windowHeightExtra;
    const uint16_t b = d_.windowBase;
    const RowList<13> rows(Sen(d_.windowMode, 0x03), Sen(b, right & 0xFF), Sen(b + 1, (right >> 8) & 0x1F),
                           Sen(b + 2, top & 0xFF), Sen(b + 3, (top >> 8) & 0x0F), Sen(b + 4, cw & 0xFF),
                           Sen(b + 5, (cw >> 8) & 0x1F), Sen(b + 6, ch & 0xFF), Sen(b + 7, (ch >> 8) & 0x0F),
                           RegRow{d_.boardWindow[0], static_cast<uint16_t>(w / 4)},
                           RegRow{d_.boardWindow[1], static_cast<uint16_t>(h)}, RegRow{d_.boardWindow[2], d_.boardLeft},
                           RegRow{d_.boardWindow[3], d_.boardTop});
    const HRESULT hr = b_.Send(rows);
    if (d_.listFailuresReported && hr < 0) return hr;
    const HRESULT memory = SetDdrFrame(w, h, s);
    if (d_.listFailuresReported && memory < 0) return memory;
    return cam_.DdrFlush();
  }

  // The frame memory for w x h frames (the list's result) and the packets
  // (theirs not looked at).
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const uint32_t bytesPerPixel = s.highBitDepth ? 2 : 1;
    const HRESULT hr = b_.Send(b_.FrameMemory(w * h * bytesPerPixel + 4096));
    const bool units = d_.unitPackets;
    const PacketLayout p = LayoutOf(units ? PacketRule::kUnitsOf64 : PacketRule::kRowPackets, w, h, bytesPerPixel);
    cam_.bWriteReg(units ? ioboard::kPacketTail : reg::kPacketRow, p.tail);
    cam_.bWriteReg(units ? ioboard::kPackets : reg::kPackets, static_cast<uint16_t>(p.packets));
    return hr;
  }

  static uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
  static uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  const EarlyCooledDesc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = d_.line, baseLine_ = d_.line;
  uint32_t width_ = d_.fullWidth, height_ = d_.fullHeight;
  uint32_t minFrame_ = d_.fullHeight + d_.frameMargin;
};

}  // namespace

std::unique_ptr<Sensor> NewEarlyCooledSensor(const EarlyCooledDesc& desc, SonyIoLineBoard& board) {
  return std::make_unique<EarlyCooled>(desc, board);
}

}  // namespace vantrel
