// The 5120 x 5120 sensor of chip 0x0505 on the I/O-line board with frame
// memory, from its description (sensor0505::Desc), as the generic camera's
// sensor. A sensor of its own: its exposure counts lines of a
// tenth-microsecond line length with the frame from the precise rate in the
// sensor's own bytes, its trigger switch is a pair of sensor lists of which
// the trigger one is sent only when the sensor is not already in trigger
// mode, a triggered start primes the sensor with a short exposure and
// pulse, and its I/O times follow the sensor's line; no named rule holds
// that. What the board does alike (the chip check, the window rule, the
// frame memory's rows, the sample-width switch, the sequencer, real time,
// the capability word, the trigger switch held by its pause) comes from
// its description. It stands above the shared cameras as it runs the
// strobe delays' formulas (common/strobe_delays.h).
#include "models/common/sensor_0505.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/boards/wide_io_map.h"
#include "models/common/strobe_delays.h"
#include "models/core/frame_memory.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

// The camera's board (the bulk records' Board() names a record).
using AnyBoard = class Board;

// The gate's switch with the sensor switched into every trigger mode and
// the stream held by the board's pause, its re-arm with a count of one, a
// cancel that returns the sensor to free running; the sequencer's times
// past 5 us; the version the open read; the I/O boards' set with the
// trigger counter and its bits of catalogue bit 56 and the FPGA version.
SonyIoBoardDesc Sensor0505BoardOf(const sensor0505::Desc& desc) {
  SonyIoBoardDesc b;
  b.io = desc.io;
  b.hold = IoHoldForm::kPause;
  b.trigger = IoTriggerForm::kHeld;
  b.cancelFreesSensor = true;
  b.caps = {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, true};
  b.storedVersion = true;
  b.sequencerIoTicks = true;
  b.sequencerOffsetUs = 5;
  b.clockMHz = 50.0;
  return b;
}

namespace {

using sensor0505::Reg;

// The sensor's registers.
constexpr uint16_t kOperation = 0x00;                            // 0x21 standby, 0x23 running, 0x03 triggered
constexpr uint16_t kExposureTake = 0x02, kExposureLines = 0x03;  // the lines in three bytes, low first
constexpr uint16_t kTriggerLow = 0x06, kTriggerHigh = 0x07;
constexpr uint16_t kFrameLines = 0x0E;  // two bytes, low first
constexpr uint16_t kWindowMode = 0x10, kReadout = 0x12, kVerticalStart = 0x13, kVerticalSize = 0x15;
constexpr uint16_t kWindowA = 0x55, kWindowB = 0x56;
constexpr uint16_t kLine = 0xA0;  // two bytes, low first
constexpr uint16_t kGainA = 0xDB, kGainB = 0xDD;
constexpr uint16_t kSetUpA = 0xCF, kSetUpB = 0xD1, kSetUpC = 0xD2;

// The board's registers.
constexpr uint16_t kRun = bulkreg::kFrameCounter;  // 0 while the sensor is reprogrammed, 0xFFFF running
constexpr uint16_t kResolution = bulkreg::kReadout;
constexpr uint16_t kCropWidth = bulkreg::kCropWidth, kCropHeight = bulkreg::kCropHeight, kCropLeft = bulkreg::kCropLeft,
                   kCropTop = bulkreg::kCropTop;
constexpr uint16_t kExposureHigh = wideio::kExposureMid, kExposureLow = wideio::kExposureLow;
constexpr uint16_t kTimeAHigh = 0xEC1C, kTimeBHigh = 0xEC20;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kFullSide = 5120;
constexpr uint32_t kVerticalExtra = 12;  // the sensor reads 12 rows beyond the window
constexpr uint32_t kInitialLine = 174;   // tenths of a microsecond
constexpr uint32_t kUsb2Line = 979;      // the line at full bandwidth on USB 2.0, 8 bits
constexpr uint32_t kTimeALines = 12;     // I/O time A counts from this many lines (+ 4) into the frame
constexpr uint32_t kTimeBLines = 0;      // the lines I/O time B is kept within
constexpr double kTimeClockMHz = 74.25;  // the I/O times' line clock
constexpr double kPrimingExposureUs = 33.7, kPrimingTicksUs = 50.0;

// Vertical start multiple and horizontal offset by resolution.
constexpr uint32_t kVerticalScale[3] = {1, 2, 4};
constexpr uint32_t kHorizontalOffset[3] = {120, 60, 30};

constexpr RegRow SensorRow(uint16_t n, uint32_t value) { return {Reg(n), static_cast<uint16_t>(value & 0xFFFF)}; }

// The sensor in and out of trigger mode, each one list.
inline constexpr RegRow kTriggerTable[] = {SensorRow(kOperation, 0x20),
                                           SensorRow(kTriggerHigh, 0x00),
                                           SensorRow(kTriggerLow, 0x01),
                                           {kRun, 0},
                                           Pause(50),
                                           {kRun, 0xFFFF},
                                           SensorRow(kOperation, 0x03)};
inline constexpr RegRow kVideoTable[] = {SensorRow(kOperation, 0x00),
                                         SensorRow(kTriggerLow, 0xFF),
                                         SensorRow(kTriggerHigh, 0xFF),
                                         {kRun, 0},
                                         SensorRow(kOperation, 0x23),
                                         Pause(50),
                                         {kRun, 0xFFFF}};
// After the set-up list, one write at a time.
inline constexpr RegRow kSetUpEnd[] = {Pause(10), SensorRow(kSetUpB, 0x80), Pause(60), SensorRow(kOperation, 0x23),
                                       Pause(50)};
// The priming trigger: no count, the pulse, 20 ms.
inline constexpr RegRow kPriming[] = {{ioboard::kTriggerCount, 0},
                                      {ioboard::kSoftwarePulse, 0},
                                      {ioboard::kSoftwarePulse, 1},
                                      {ioboard::kSoftwarePulse, 0},
                                      Pause(20)};

// A class, not a model: the sensor of every sensor0505::Desc description.
class Sensor0505 final : public IoLineSensor {
 public:
  Sensor0505(const sensor0505::Desc& desc, SonyIoLineBoard& b) : IoLineSensor(b), d_(desc), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard&, uint32_t t, const SensorState& s, HRESULT* hr) override {
    // The sensor's fixed part of an exposure, as its two parts.
    const double lines = std::trunc((t - 15.9 - 0.4) / LineUs());
    *hr = SendExposure(lines > 0 ? static_cast<uint32_t>(lines) : 0, uint64_t(std::trunc(t * b_.Io().clockScale)), s);
    return true;
  }

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t n = sensor0505::GainStep(d_.gain, gain);
    const RowList<2> rows(SensorRow(kGainA, n * 8 + 4), SensorRow(kGainB, n * 4 + 1));
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // Video: the frame memory flushed. Trigger modes: the sensor out of and
  // into trigger mode, the software source on the board, a priming
  // exposure and pulse, then the stored count, exposure, gain and source.
  bool StartStream(AnyBoard&, const SensorState& s, HRESULT* out) override {
    if (!s.triggerMode) {
      *out = cam_.DdrFlush();
      return true;
    }
    SensorTrigger(0);
    host::SleepMs(10);
    SensorTrigger(1);
    b_.Io().WriteTriggerSource(kSoftwareSource);
    SendExposure(static_cast<uint32_t>(kPrimingExposureUs / LineUs()),
                 static_cast<uint64_t>(b_.Io().clockScale * kPrimingTicksUs), s);
    HRESULT hr = SendBulkRows(cam_, kPriming);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    cam_.bWriteReg(ioboard::kTriggerCount, b_.Io().reg03);
    b_.Camera().ResendExposure();
    if ((hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) {
      *out = hr;
      return true;
    }
    *out = cam_.DdrFlush();
    return true;
  }

  // The pixel format has already changed: the sample width with the frame
  // memory held, the line for it and the precise rate again.
  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { Line(s.bandwidth, true, s); });
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = MaxRate();
    return true;
  }
  // The longest frame of 65,537 lines.
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    const uint32_t longest = 65537u * line_ / 10u;
    *rate = static_cast<uint32_t>(10000000.0 / (line_ * 0.2 + line_ * 0.15 + longest)) + 1;
    return true;
  }
  bool Bandwidth(AnyBoard&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  // The entry's gain codes in one word; the entry is not looked at.
  bool SequencerGain(AnyBoard&, uint32_t, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t n = sensor0505::GainStep(d_.gain, gain);
    *hr = cam_.bWriteReg(d_.io.sequencer.gain, static_cast<uint16_t>((n * 4 + 1) << 8 | (n * 8 + 4)));
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), then the bandwidth with
  // the precise rate again.
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The I/O times (the I/O part's delay pairs), each one pair list. In a
  // trigger mode both as set. In video mode the first counts back from the
  // exposure's start (one tick from there on); the second stays a
  // microsecond short of its frame, and of nothing when there is none:
  // taken from a frame of no lines it would wrap to all ones.
  bool WriteStrobeDelay(AnyBoard&, uint8_t which, uint32_t us, const SensorState& s, HRESULT* hr) override {
    const bool triggered = s.triggerMode != 0;
    const strobe::Clocks c = TimeClocks();
    *hr = which == 0
              ? SendTime(kTimeAHigh, strobe::StartDelayTicks(triggered, us, kTimeALines, line_, c))
              : SendTime(kTimeBHigh, strobe::Ticks(strobe::EndDelayUs(triggered, us, kTimeBLines, line_, c), c.ioMHz));
    return true;
  }

  // ICam 196: the resolution's readout and whole window, its line without
  // the precise rate, exposure and gain again.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard&, const SensorState& s) override {
    ApplyResolution(s);
    Line(s.bandwidth, false, s);
    b_.Camera().ResendExposure();
    host::SleepMs(50);
    return S_OK;
  }

  HRESULT SetTrigger(AnyBoard&, uint8_t on) override { return SensorTrigger(on); }

  HRESULT Stop(AnyBoard&) override {
    const HRESULT hr = cam_.bWriteReg(sensor0505::Reg(kOperation), 0x21);
    host::SleepMs(10);
    return hr;
  }

 private:
  // The board stopped, the sample width, the sensor's set-up, running, the
  // resolution's window and (colour) the board's processor; the board run.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr;
    if ((hr = cam_.bWriteReg(kRun, 0)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    cam_.bWriteReg(sensor0505::Reg(kSetUpC), 0x9D);
    cam_.bWriteReg(sensor0505::Reg(kSetUpA), 0xF3);
    host::SleepMs(10);
    if ((hr = SendBulkRows(cam_, d_.setUp.rows, d_.setUp.count)) < 0) return hr;
    b_.Singles(kSetUpEnd, static_cast<uint16_t>(std::size(kSetUpEnd)));
    ApplyResolution(s);
    host::SleepMs(25);
    if (d_.colour && (hr = cam_.IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if ((hr = cam_.bWriteReg(kRun, 0xFFFF)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // The sensor's trigger list, sent unless the sensor is already in trigger
  // mode (the video list always), then the board's side.
  HRESULT SensorTrigger(uint8_t on) {
    if (!on)
      SendBulkRows(cam_, kVideoTable);
    else if (!triggerTable_)
      SendBulkRows(cam_, kTriggerTable);
    triggerTable_ = on != 0;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on ? 1 : 0);
  }

  double LineUs() const { return line_ * 0.1; }
  strobe::Clocks TimeClocks() { return {kTimeClockMHz, b_.Io().clockScale}; }

  // Tenths of a frame a second: the window's rows and 40 more, in blocks of
  // 40 lines of four line lengths, and a line and a half.
  uint32_t MaxRate() const {
    const double frame = (roiH_ + 40.0) / 40.0 * line_ * 4 + line_ * 0.15;
    return static_cast<uint32_t>(10000000.0 / frame);
  }

  // The frame memory for the window, then the line at `percent` of the
  // link's and sample width's full-bandwidth line.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    SetDdrFrame(roiW_, roiH_, s);
    const uint32_t base = (b_.Link() ? d_.fastLinkLine : kUsb2Line) * (s.highBitDepth ? 2 : 1);
    line_ = LineAtBandwidth(base, percent);
    SendBulkRows(cam_, RowList<2>(SensorRow(kLine, line_ & 0xFF), SensorRow(kLine + 1, line_ >> 8)));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The exposure of `lines` and `ticks` in the frame the precise rate asks
  // for (the fastest before one is set), one list.
  HRESULT SendExposure(uint32_t lines, uint64_t ticks, const SensorState& s) {
    const uint32_t precise = s.preciseRate;
    const uint32_t rate = precise ? precise : MaxRate();
    const double x = LineUs();
    const double frame = std::trunc(((rate ? 10000000u / rate : 0) - (x + x + line_ * 0.15)) / x);
    const auto f = static_cast<uint16_t>(frame > 0 ? static_cast<uint32_t>(frame) : 0);
    const auto e = static_cast<uint32_t>(ticks);
    const RowList<9> rows(SensorRow(kExposureTake, 1), SensorRow(kExposureLines + 2, lines >> 16 & 0xFF),
                          SensorRow(kExposureLines + 1, lines >> 8 & 0xFF), SensorRow(kExposureLines, lines & 0xFF),
                          SensorRow(kFrameLines, f & 0xFF), SensorRow(kFrameLines + 1, f >> 8),
                          RegRow{kExposureHigh, static_cast<uint16_t>(e >> 16)},
                          RegRow{kExposureLow, static_cast<uint16_t>(e & 0xFFFF)},
                          RegRow{kExposureLow, static_cast<uint16_t>(e & 0xFFFF)});
    return SendBulkRows(cam_, rows);
  }

  HRESULT SendTime(uint16_t high, uint32_t ticks) {
    const RowList<2> rows(RegRow{high, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF)});
    return SendPairRows(cam_, rows);
  }

  // The resolution's readout and its whole window.
  void ApplyResolution(const SensorState& s) {
    cam_.bWriteReg(kResolution, static_cast<uint16_t>(s.resolution));
    SetWindow(static_cast<uint16_t>(s.rowWidth ? s.rowWidth : kFullSide),
              static_cast<uint16_t>(s.rowHeight ? s.rowHeight : kFullSide), 0, 0, s);
  }

  // A window of w x h from (x, y) in the resolution's pixels: the sensor's
  // readout and rows, the board's crop; its memory, then a flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    roiW_ = w;
    roiH_ = h;
    const uint8_t res = s.resolution < 3 ? static_cast<uint8_t>(s.resolution) : 0;
    const auto v = static_cast<uint16_t>(y * kVerticalScale[res]);
    const uint32_t rows = h + kVerticalExtra;
    const RowList<12> list(SensorRow(kReadout, d_.readout[res]), SensorRow(kVerticalStart, v & 0xFF),
                           SensorRow(kVerticalStart + 1, v >> 8), SensorRow(kVerticalSize, rows & 0xFF),
                           SensorRow(kVerticalSize + 1, rows >> 8), SensorRow(kWindowA, 5), SensorRow(kWindowB, 0),
                           SensorRow(kWindowMode, 5), RegRow{kCropWidth, static_cast<uint16_t>(w >> 2)},
                           RegRow{kCropHeight, h},
                           RegRow{kCropLeft, static_cast<uint16_t>((x + kHorizontalOffset[res]) >> 2)},
                           RegRow{kCropTop, static_cast<uint16_t>(kVerticalExtra)});
    SendBulkRows(cam_, list);
    SetDdrFrame(w, h, s);
    return cam_.DdrFlush();
  }

  // The frame memory for w x h frames, then the frame's packet words.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const DdrLayout d = DdrLayoutOf(w, h, s.highBitDepth);
    SendBulkRows(cam_, b_.FrameMemory(d.slotBytes));
    cam_.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((d.words % 64) << 8));
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((d.words / 64) >> 16));
  }

  const sensor0505::Desc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = kInitialLine;
  uint32_t roiW_ = kFullSide, roiH_ = kFullSide;
  bool triggerTable_ = false;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor0505(const sensor0505::Desc& desc, SonyIoLineBoard& board) {
  return std::make_unique<Sensor0505>(desc, board);
}

}  // namespace vantrel
