#include "models/common/sensor_1291_gated.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_6224.h"
#include "models/common/u3cmos61040_desc.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group17::u3cmos61040kma;

// The gated board: the sensor's switch alone with the stream stopped by
// the legacy initialisation and the frame memory flushed before it goes
// on, a re-arm returning its flush's failure, bursts released by the pulse
// of single writes from the software source only; trigger reload and the
// host's look-up table.
SonyIoBoardDesc Gated1291BoardOf(const BoardChipCheck& open, const FrameRead* frames) {
  SonyIoBoardDesc b;
  b.io.open = open;
  b.io.roi = {16, 4, kAllResolutions, 0, 0, 32, 32, false};
  b.pulse = IoPulseForm::kWrites;
  b.trigger = IoTriggerForm::kSensorFlushed;
  b.restartFlushCounts = true;
  b.burstPulse = IoBurstPulse::kSoftwareOnly;
  b.caps = {devcap::kReload | devcap::kHostLut, 0, 0, true};
  b.clockMHz = sensor9568::kLineMHz;
  b.frames = frames;
  return b;
}

namespace {

namespace board = m::board;
namespace sensor = sensor9568::sensor;
using m::kGateHeld;
using m::kGateRunning;
using sensor9568::kFrameClock10;
using sensor9568::kInitialLine;
using sensor9568::kLineMHz;
using sensor9568::kSlowestFrame;
using sensor9568::Sen;

constexpr uint16_t kIspBayer = 1, kIspDemosaic = 1;
// The second mode's column offset: 4 on the monochrome board, none on the colour one.
constexpr uint16_t kHalfColumnOffset[2] = {4, 0};  // [colour]

RegRow Word(uint16_t r, uint64_t v) { return {r, static_cast<uint16_t>(v & 0xFFFF)}; }

// The 9568 x 6380 sensor: one readout mode a resolution.
class Gated9568 : public IoLineSensor {
 public:
  Gated9568(SonyIoLineBoard& b, bool colour) : IoLineSensor(b), colour_(colour), cam_(b.Cam()) {}

  uint32_t Modes() const override { return 4; }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(time, s);
    return true;
  }
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = Gain(gain, s);
    return true;
  }

  // In a trigger mode the gate armed and the stored source, in video mode
  // the gate open; then the stream. The first failure ends it.
  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = gatedio::StartStream(cam_, b_.Io(), [this](uint8_t on) { return Gate(on); });
    return true;
  }

  // Mode 0 has a table by sample width; the register, the packets, the
  // line. Results not looked at.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (Mode(s) == 0) InitSensor(s);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WritePacketLayout(roiWidth_, roiHeight_, s);
    Line(s.bandwidth, true, false, s);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = MaxRate();
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = MinRate();
    return true;
  }
  bool Bandwidth(Board&, uint32_t percent, bool, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, true, false, s);
    return true;
  }

  // Out of trigger mode the reset alone; in it the reset raised again.
  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(board::kTriggerReset, 0);
    *out = !s.triggerMode || hr < 0 ? hr : cam_.bWriteReg(board::kTriggerReset, 1);
    return true;
  }

  // The frames per trigger: none is no count; the count goes into the
  // trigger frame's clocks, so the exposure is sent again.
  bool WriteBurstCount(Board&, uint16_t count, const SensorState&, HRESULT* hr) override {
    *hr = count == 0 ? E_INVALIDARG : Burst(count);
    return true;
  }

  // The rectangle (all zero: the mode's whole frame), its columns counted
  // from the right edge, then the line. Results not looked at.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const uint32_t w = s.rowWidth;
    const RECT r = WholeWindowIfZero(rect, w, s.rowHeight);
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              w - static_cast<uint32_t>(r.right), static_cast<uint32_t>(r.top), s);
    Line(s.bandwidth, true, false, s);
    *hr = S_OK;
    return true;
  }

  // A still of another mode: the new mode's table with the gate closed and
  // the memory flushed, the line (at the shortest frame's rate on the way
  // into the still), the gate opened again whatever failed before it; the
  // first failure is the result.
  bool StillBegins(Board&, bool entering, const SensorState&) override {
    entering_ = entering;
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    FirstFailure first(cam_.bWriteReg(ioboard::kGate, kGateHeld));
    first.Keep(cam_.DdrFlush());
    first.Keep(InitSensor(s));
    Line(s.bandwidth, true, entering_, s);
    first.Keep(cam_.bWriteReg(ioboard::kGate, kGateRunning));
    return first.Result();
  }

  HRESULT SetTrigger(Board&, uint8_t on) override { return Gate(on); }

  // The gate closed, the sensor in standby; results not looked at.
  HRESULT Stop(Board&) override {
    cam_.bWriteReg(ioboard::kGate, kGateHeld);
    const RegRow standby = Sen(sensor::kStandby, 1);
    cam_.bWriteReg(standby.reg, standby.value);
    return S_OK;
  }

 protected:
  uint8_t Mode(const SensorState& s) const { return static_cast<uint8_t>(ModeIndex(s)); }

  // The shutter in pairs of lines, the frame, and the board's clocks of the
  // exposure's lines, of the lines before them and of a trigger's frames
  // and one shortest frame, one list.
  virtual HRESULT Expose(uint32_t time, const SensorState& s) {
    const double n = std::floor(double(time) * kLineMHz / line_ + 0.5);
    const uint32_t lines = n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t precise = s.preciseRate;
    const uint64_t clocks = uint64_t{precise} * line_;
    uint32_t vmax = std::max(clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0u, minFrame_);
    vmax += vmax & 1u;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, precise, line_);
    const sensor9568::Exposure e = sensor9568::PairShutterOf(lines, vmax);
    const uint32_t exposure = (e.frame - 2 * e.shutter) * line_, before = 2 * e.shutter * line_;
    const uint64_t frames = (uint64_t{e.frame} * b_.Io().reg03 + minFrame_) * line_;
    const RowList<11> rows(Sen(sensor::kShutter, e.shutter & 0xFF), Sen(sensor::kShutter + 1, (e.shutter >> 8) & 0x7F),
                           Word(ioboard::kFrameLengthHigh, e.frame >> 16), Word(ioboard::kFrameLengthLow, e.frame),
                           Word(board::kExposureHigh, exposure >> 16), Word(board::kExposureLow, exposure),
                           Word(board::kDelayHigh, before >> 16), Word(board::kDelayLow, before),
                           Word(board::kTriggerFrameTop, frames >> 32), Word(board::kTriggerFrameHigh, frames >> 16),
                           Word(board::kTriggerFrameLow, frames));
    return SendPairRows(cam_, rows);
  }
  // The same code in both of the sensor's gain pairs, one list.
  virtual HRESULT Gain(uint16_t gain, const SensorState&) { return SendPairRows(cam_, sensor9568::GainRows(gain)); }
  virtual uint32_t MinRate() const {
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * kSlowestFrame) + 1);
  }

  // The sensor's rows the frame exceeds the window's height by.
  virtual uint32_t FrameMargin() const { return sensor9568::kFrameMargin; }
  // The line at full bandwidth of a mode, link and sample width, and the
  // board's pace.
  virtual uint32_t FullBandwidthLine(uint8_t mode, bool fast, bool high) const {
    return colour_ && mode == 2 ? m::kColourThirdLine * (high ? 2 : 1) * (fast ? 1 : 12)
                                : sensor9568::FullSpeedLine(mode, !fast, high, false);
  }
  virtual uint16_t Pace(bool fast, bool high) const { return sensor9568::kPacing[fast ? 0 : 1][high ? 1 : 0]; }
  // The start-up's first rows: the sensor's power, 100 ms, its wake-up rows.
  virtual RowList<12> StartTable() const {
    RowList<12> start;
    for (const RegRow& r : m::kPowerUp) start.Add(r);
    for (const RegRow& r : sensor9568::kStartRows) start.Add(r);
    return start;
  }

  // The packets, the window stored, then the sensor's first row and rows and
  // the board's crop: one list (monochrome) or one write each (colour).
  virtual HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t xFromRight, uint32_t y, const SensorState& s) {
    WritePacketLayout(w, h, s);
    roiWidth_ = w;
    roiHeight_ = h;
    const uint8_t mode = Mode(s);
    const m::WindowForm f = mode == 0   ? m::kFullForm
                            : mode == 1 ? m::WindowForm{kHalfColumnOffset[colour_ ? 1 : 0], m::kHalfConstant}
                            : mode == 2 ? m::kThirdForm
                                        : m::kNinthForm;
    const auto v = static_cast<uint16_t>(sensor9568::StartRow(mode, y));
    const auto rows = static_cast<uint16_t>(h + sensor9568::kRowPad);
    const RowList<8> list(Sen(sensor::kFirstRow, v & 0xFF), Sen(sensor::kFirstRow + 1, (v >> 8) & 0x3F),
                          Sen(sensor::kRows, rows & 0xFF), Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                          Word(ioboard::kCropWidth, w / 4), Word(ioboard::kCropHeight, h),
                          Word(ioboard::kCropLeft, static_cast<uint16_t>(xFromRight + f.columnOffset) / 4),
                          Word(ioboard::kCropTop, f.constant));
    return colour_ ? b_.Singles(list) : SendPairRows(cam_, list);
  }

  // The mode's table (mode 0's head by sample width and its tail), then its
  // whole window. The first failure ends it.
  virtual HRESULT InitSensor(const SensorState& s) {
    const uint8_t mode = Mode(s);
    HRESULT hr;
    if (mode == 0) {
      if ((hr = SendTable(m::kHeads[s.highBitDepth ? 1 : 0])) < 0 || (hr = SendTable(Rows(m::kFullTail))) < 0)
        return hr;
    } else if ((hr = SendTable(m::kReducedTables[mode - 1])) < 0) {
      return hr;
    }
    return SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
  }

  // A row's packets (1024 bytes, the rest in 16-byte units) and the frame's.
  HRESULT WritePacketLayout(uint32_t w, uint32_t h, const SensorState& s) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, s.highBitDepth ? 2 : 1);
    return WritePackets(cam_, p.tail, p.packets);
  }

  const bool colour_;
  CSonyCmos& cam_;
  uint32_t line_ = kInitialLine, baseLine_ = kInitialLine;
  uint32_t minFrame_ = sensor9568::kHeight + sensor9568::kFrameMargin;
  uint32_t roiWidth_ = sensor9568::kWidth, roiHeight_ = sensor9568::kHeight;

 private:
  // The sensor's power, 100 ms and its start rows one write each, the
  // sample width, the mode's table, 10 ms, then the board's ISP off
  // (monochrome) or set up (colour). The first failure ends it.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr;
    if ((hr = b_.Singles(StartTable())) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0 || (hr = InitSensor(s)) < 0)
      return hr;
    host::SleepMs(10);
    return colour_ ? cam_.IspSetup(kIspBayer, kIspDemosaic) : cam_.bWriteReg(board::kIsp, 0);
  }

  HRESULT SendTable(const RowTable& t) {
    return colour_ ? b_.Singles(t.rows, t.count) : SendPairRows(cam_, t.rows, t.count);
  }

  // Into trigger mode the gate closes before the flush; out of it the flush
  // comes first and the gate opens; then the board's trigger. The first
  // failure ends it.
  HRESULT Gate(uint8_t on) {
    HRESULT hr;
    if (on) {
      if ((hr = cam_.bWriteReg(ioboard::kGate, kGateHeld)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    } else if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(ioboard::kGate, kGateRunning)) < 0) {
      return hr;
    }
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  // The frames per trigger on the board, stored, the exposure sent again.
  HRESULT Burst(uint16_t count) {
    const HRESULT hr = cam_.bWriteReg(ioboard::kTriggerCount, count);
    if (hr < 0) return hr;
    b_.Io().reg03 = count;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return b_.Camera().ExposureAgain();
  }

  uint32_t MaxRate() const {
    const uint64_t clocks = uint64_t{minFrame_} * line_;
    return clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
  }

  // The shortest frame and the packets of the window, the line at `percent`
  // of the mode's full-bandwidth line and the board's pace; then the rate
  // again: the shortest frame's with `atShortestFrame` (the stored rate
  // kept), else the stored one.
  HRESULT Line(uint32_t percent, bool apply, bool atShortestFrame, const SensorState& s) {
    const uint8_t mode = Mode(s);
    const bool fast = b_.Link(), high = s.highBitDepth;
    minFrame_ = roiHeight_ + FrameMargin();
    WritePacketLayout(roiWidth_, roiHeight_, s);
    baseLine_ = FullBandwidthLine(mode, fast, high);
    line_ = vantrel::LineAtBandwidth(baseLine_, percent);
    cam_.bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    cam_.bWriteReg(ioboard::kLinePace, Pace(fast, high));
    if (!apply) return S_OK;
    if (atShortestFrame)
      b_.Camera().ApplyRateKept(MaxRate());
    else
      b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  bool entering_ = false;  // the still switch under way enters the still
};

// U3CMOS25940KPA: the 6224 x 4168 colour sensor (common/sensor_6224.h) on
// the same board and stream gate, three readout modes: what differs from
// the 9568 x 6380 colour camera is the sensor's programme, window, shutter
// (single lines in mode 1), gain with its conversion-gain range, start rows
// and line bases.
class Gated6224 final : public Gated9568 {
 public:
  explicit Gated6224(SonyIoLineBoard& b) : Gated9568(b, true) {}

  uint32_t Modes() const override { return 3; }

  // The range of the pipeline's gain with the switch.
  bool WriteConversionGain(Board&, int32_t hcg, const SensorState& s, HRESULT* hr) override {
    const RegRow row = sensor6224::CgRow(std::max<uint16_t>(s.gain, 100), hcg != 0);
    *hr = cam_.bWriteReg(row.reg, row.value);
    return true;
  }

  // Mode 2 aligns top and bottom to 2 rows instead of 4.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    RoiRule rule = sensor6224::kRoi;
    if (Mode(s) == 2) rule.alignY = 2;
    NormalizeRoiRule(rect, rule, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

 private:
  HRESULT Expose(uint32_t time, const SensorState& s) override {
    const uint32_t lines = sensor6224::ExposureLinesOf(time, line_);
    const uint32_t precise = s.preciseRate;
    const uint32_t vmax = sensor6224::FrameLines(line_, precise, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, precise, line_);
    const bool pairs = Mode(s) != 1;
    const sensor6224::Shutter sh = sensor6224::ShutterOf(lines, vmax, line_, pairs);
    const uint32_t before = (pairs ? 2 : 1) * sh.shs * line_;
    const uint64_t frames = (uint64_t{sh.vmax} * b_.Io().reg03 + minFrame_) * line_;
    constexpr uint16_t kShs = 0x0018;
    const RowList<11> rows(Sen(kShs, sh.shs & 0xFF), Sen(kShs + 1, (sh.shs >> 8) & 0x7F),
                           Word(ioboard::kFrameLengthHigh, sh.vmax >> 16), Word(ioboard::kFrameLengthLow, sh.vmax),
                           Word(board::kExposureHigh, sh.exposureClocks >> 16),
                           Word(board::kExposureLow, sh.exposureClocks), Word(board::kDelayHigh, before >> 16),
                           Word(board::kDelayLow, before), Word(board::kTriggerFrameTop, frames >> 32),
                           Word(board::kTriggerFrameHigh, frames >> 16), Word(board::kTriggerFrameLow, frames));
    return SendPairRows(cam_, rows);
  }

  // The code in both halves, its range with the pipeline's conversion gain
  // and its readout setting, one list.
  HRESULT Gain(uint16_t gain, const SensorState& s) override {
    return SendPairRows(cam_, sensor6224::GainRows(sensor6224::GainCode(gain), s.conversionGain != 0));
  }
  uint32_t MinRate() const override { return sensor6224::MinFrameRate(baseLine_); }

  uint32_t FrameMargin() const override { return sensor6224::kFrameMargin; }
  uint32_t FullBandwidthLine(uint8_t mode, bool fast, bool high) const override {
    return sensor6224::kLineBase[std::min<uint8_t>(mode, 2)][fast ? 1 : 0][high ? 1 : 0];
  }
  uint16_t Pace(bool fast, bool high) const override { return sensor6224::kFrameUnit[fast ? 1 : 0][high ? 1 : 0]; }
  // The sensor's power (2 on this board), 100 ms, its wake-up rows.
  RowList<12> StartTable() const override {
    RowList<12> start(RegRow{board::kSensorPower, 2}, vantrel::Pause(100));
    for (const RegRow& r : sensor6224::kStartRows) start.Add(r);
    return start;
  }

  // The packets, the window stored, the sensor's first row and rows, the
  // board's crop; one write each.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t xFromRight, uint32_t y, const SensorState& s) override {
    WritePacketLayout(w, h, s);
    roiWidth_ = w;
    roiHeight_ = h;
    const uint8_t mode = Mode(s);
    constexpr uint16_t kColumnOffset[3] = {20, 8, 4};
    RowList<8> list;
    for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(mode, y), h)) list.Add(r);
    list.Add(Word(ioboard::kCropWidth, w / 4));
    list.Add(Word(ioboard::kCropHeight, h));
    list.Add(Word(ioboard::kCropLeft, static_cast<uint16_t>(xFromRight + kColumnOffset[mode]) / 4));
    list.Add(Word(ioboard::kCropTop, mode == 0 ? 0x2B : 0x17));
    return b_.Singles(list);
  }

  // Mode 0: the readout register 0, the head by sample width (a failure
  // ends it) and the tail whatever the head did; modes 1 and 2 their table
  // up to the first failure; then the whole window. Nothing is reported.
  HRESULT InitSensor(const SensorState& s) override {
    const uint8_t mode = Mode(s);
    if (mode == 0) {
      const bool high = s.highBitDepth;
      const RegRow full = Sen(sensor6224::kFullReadoutMode, 0);
      cam_.bWriteReg(full.reg, full.value);
      if (cam_.bWriteReg(board::kReadout, high ? 0 : 1) >= 0)
        high ? Table(sensor6224::kFullHighRows) : Table(sensor6224::kFull8Rows);
      Table(sensor6224::kFullCommonRows);
    } else if (cam_.bWriteReg(board::kReadout, mode + 1) >= 0) {
      mode == 1 ? Table(sensor6224::kBinned2Rows) : Table(sensor6224::kBinned3Rows);
    }
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
    return S_OK;
  }

  template <size_t N>
  HRESULT Table(const RegRow (&rows)[N]) {
    return b_.Singles(rows, static_cast<uint16_t>(N));
  }
};

}  // namespace

std::unique_ptr<Sensor> NewGated1291Sensor(Gated1291Sensor which, SonyIoLineBoard& board) {
  if (which == Gated1291Sensor::k6224) return std::make_unique<Gated6224>(board);
  return std::make_unique<Gated9568>(board, which == Gated1291Sensor::k9568Colour);
}

}  // namespace vantrel
