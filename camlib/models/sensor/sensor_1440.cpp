#include "models/sensor/sensor_1440.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel {

using namespace sensor1440;

namespace {

constexpr double kLineClockMHz = 74.25;
constexpr uint32_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr double kIoClockMHz = 50.0;
constexpr uint32_t kShutterMargin = 15, kBinnedStretchedShutter = 14;
constexpr uint32_t kLongestFrame = 0xFFFFF;  // 20 bits of frame length
constexpr uint32_t kSlowestFrame = 1048574;  // the longest frame the slowest rate counts
constexpr uint32_t kFrameMargin = 46;        // lines a frame keeps beyond the window
constexpr uint32_t kReadRowsMargin = 62, kBinnedReadRows = 598;
constexpr uint32_t kSequencerOffsetUs = 5;
constexpr uint32_t kArmingExposureUs = 100;
constexpr uint16_t kFullHeight = 1080;
// The fixed part of the exposure the board adds, in its ticks.
constexpr uint16_t kExposureOffsetTicks = static_cast<uint16_t>(kIoExposureOffsetUs * kIoClockMHz);
// USB 2.0 lines at full bandwidth, full and binned (twice at high bit depth).
constexpr uint32_t kSlowLine = 3086, kSlowBinnedLine = 1490;
constexpr uint16_t kBinnedMode = sonyboard::kReadoutMode;  // the board's side of the binned readout
constexpr uint16_t kCropLeftFull = 8, kCropLeftBinned = 4, kCropTopFull = 10, kCropTopBinned = 10;

constexpr RegRow S(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value & 0xFF)); }

constexpr RegRow kClocks[] = {S(0x0289, 0xB0), S(0x028A, 0x0F), S(0x028B, 0xB0), S(0x028C, 0x0C)};
// clang-format off
constexpr RegRow kSettings[] = {
    S(0x0C00, 0x80), S(0x120E, 0x58), S(0x1214, 0x1C), S(0x041A, 0x00), S(0x0426, 0x02), S(0x0A32, 0xF5),
    S(0x0A33, 0x00), S(0x1241, 0x2A), S(0x0F48, 0xA3), S(0x0F49, 0x00), S(0x0F4A, 0x85), S(0x0F4B, 0x00),
    S(0x0958, 0xA3), S(0x0959, 0x00), S(0x095A, 0x85), S(0x095B, 0x00), S(0x0365, 0x00), S(0x0369, 0x10),
    S(0x036A, 0x02), S(0x0279, 0x08), S(0x0AA2, 0xF6), S(0x12A2, 0x06), S(0x0AA3, 0x00), S(0x02AF, 0x0D),
    S(0x12C1, 0xF6), S(0x12C7, 0x0F), S(0x12C8, 0x00), S(0x03C8, 0xF3), S(0x03D0, 0xF4),
};
// clang-format on
static_assert(sizeof(kSettings) / sizeof(kSettings[0]) == 29, "the fixed settings are 29 rows");
// The thermometer: latched by 0x021D = 1 then 0, read from the board's copy.
constexpr RegRow kLatchOn = S(reg::kThermometer, 1), kLatchOff = S(reg::kThermometer, 0);
constexpr uint16_t kTemperature[6] = {kLatchOn.reg, kLatchOn.value, kLatchOff.reg, kLatchOff.value, 0x301E, 0x301F};

}  // namespace

SonyIoBoardDesc Sensor1440BoardOf(const Desc& d) {
  SonyIoBoardDesc b;
  b.io = d.io;
  b.pulse = IoPulseForm::kWrites;
  b.restartFlushCounts = true;
  b.storedVersion = true;
  b.clockMHz = kIoClockMHz;
  b.sensorTemperature = &kTemperature;
  b.sequencerTicksWrap = true;
  b.sequencerOffsetUs = kSequencerOffsetUs;
  return b;
}

namespace {

// A sensor of its own: the full frame's rows run opposite to the image's,
// the binned frame is the board's crop alone and a stretched frame's shutter
// differs when binned; no named rule has these.
class Sensor1440 final : public IoLineSensor {
 public:
  Sensor1440(const Desc& d, SonyIoLineBoard& b) : IoLineSensor(b), d_(d), cam_(b.Cam()) {}

  // The frame from the precise rate, stretched behind a longer exposure;
  // the shutter and the frame held together, then the board's exposure, its
  // fixed part and the read-out time in its ticks, one list.
  SensorRows ExposureRows(uint32_t time, const SensorState& st) override {
    const uint32_t u = time - kIoExposureOffsetUs;
    const auto clocks = static_cast<int64_t>(double(u) * kIoClockMHz);
    const double n = double(u) * kLineClockMHz / line_ + 0.5;
    const uint32_t counted = n > 4294967295.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t divisor = st.preciseRate * line_;
    const uint32_t frame = std::max(divisor ? kFrameClock10 / divisor : 0, vmaxMin_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, st.preciseRate, line_);
    const uint32_t lines = std::max<uint32_t>(counted, 1);
    FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame));
    const bool stretched = !(frame > kShutterMargin && lines < frame - kShutterMargin);
    if (stretched && Binned(st)) fs.shutter = kBinnedStretchedShutter;
    const uint32_t readRows = Binned(st) ? kBinnedReadRows : height_ + kReadRowsMargin;
    const auto readout = static_cast<int64_t>(line_ * kIoClockMHz * readRows / kLineClockMHz);
    const uint32_t s = fs.shutter, v = fs.frameLength;
    return IoCheckedRows(RowList<13>(b_.Bracket(true), S(reg::kShutter, s), S(reg::kShutter + 1, s >> 8),
                                     S(reg::kShutter + 2, (s >> 16) & 0x0F), S(reg::kFrameLength, v),
                                     S(reg::kFrameLength + 1, v >> 8), S(reg::kFrameLength + 2, (v >> 16) & 0x0F),
                                     b_.Bracket(false), RegRow{ioboard::kExposureHigh, LowWord(uint64_t(clocks) >> 16)},
                                     RegRow{ioboard::kExposureLow, LowWord(uint64_t(clocks))},
                                     RegRow{ioboard::kExposureOffset, kExposureOffsetTicks},
                                     RegRow{ioboard::kFramePeriodHigh, LowWord(uint64_t(readout) >> 16)},
                                     RegRow{ioboard::kFramePeriodLow, LowWord(uint64_t(readout))}));
  }

  HRESULT Stop(Board&) override { return b_.StandbySensor(10); }

  // In trigger mode the sensor is armed with one software-triggered
  // exposure of 100 us before the real exposure, gain and source come back.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = Arm(s);
    return true;
  }

  // The sample width with the frame memory held: the board's and the
  // sensor's width rows in standby, then the line length again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const bool wide = s.highBitDepth;
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    const RowList<5> rows(S(reg::kStandby, 1), RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(wide ? 1 : 0)},
                          S(0x020C, wide ? 1 : 2), S(0x0216, wide ? 1 : 2), S(reg::kStandby, 0));
    b_.Send(rows);
    ApplyBandwidth(s.bandwidth, true, s);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    const uint32_t d = vmaxMin_ * line_;
    *rate = d ? kFrameClock10 / d : 0;
    return true;
  }
  // The slowest rate: the longest frame at the full-bandwidth line, plus
  // one (a product past 32 bits at the slow link's deep line is kept whole).
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{lineBase_ ? lineBase_ : 1} * kSlowestFrame) + 1);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = ApplyBandwidth(percent, apply, s);
    return true;
  }

  // The rectangle (all zero: the whole frame); in the full frame the
  // sensor's rows run opposite to the image's.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t y = Binned(s) ? r.top : kFullHeight - r.bottom;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y), s);
    ApplyBandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The sensor stopped and in standby while its trigger mode changes, then
  // started again; the board's side last. The first failure ends it.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<5> rows(S(reg::kMaster, 1), S(reg::kStandby, 1), S(reg::kTrigger, on), S(reg::kTriggerAlso, on),
                          S(reg::kStandby, 0));
    HRESULT hr = b_.Send(rows);
    if (hr < 0) return hr;
    host::SleepMs(5);
    const RegRow start = S(reg::kMaster, 0);
    if ((hr = cam_.bWriteReg(start.reg, start.value)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

 private:
  static bool Binned(const SensorState& s) { return s.resolution == 1; }

  HRESULT Arm(const SensorState& s) {
    if (s.triggerMode) {
      HRESULT hr = SetTrigger(b_, 1);
      if (hr < 0) return hr;
      CIoUsb& io = b_.Io();
      io.WriteTriggerSource(5);
      b_.Camera().Expose(kArmingExposureUs);
      if ((hr = b_.SoftwarePulse()) < 0) return hr;
      b_.Camera().ResendExposure();
      if ((hr = io.SetTriggerSource(io.triggerSource)) < 0) return hr;
      host::SleepMs(5);
    }
    cam_.bWriteReg(ioboard::kStream, 1);
    return cam_.DdrFlush();
  }

  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr;
    const RegRow standby = S(reg::kStandby, 1);
    if ((hr = cam_.bWriteReg(standby.reg, standby.value)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0 ||
        (hr = b_.Send(kClocks, static_cast<uint16_t>(std::size(kClocks)))) < 0)
      return hr;
    host::SleepMs(10);
    if ((hr = b_.Send(kSettings, static_cast<uint16_t>(std::size(kSettings)))) < 0) return hr;
    const bool high = s.highBitDepth;
    const RowList<12> setup(S(0x0205, d_.readoutDrive), S(0x020C, high ? 0x01 : 0x02), S(0x020E, 0x01),
                            S(0x0216, high ? 0x01 : 0x02), S(0x021B, 0x00), S(0x021C, d_.levelRevision),
                            S(0x0236, 0xC0), S(0x02B0, 0x00), S(0x0454, d_.levelColour), S(0x0455, 0x00),
                            S(0x0412, 0x08), S(0x0222, 0xF0));
    if ((hr = b_.Send(setup)) < 0) return hr;
    WriteModeTable(s);
    const RegRow operating = S(reg::kStandby, 0), start = S(reg::kMaster, 0);
    cam_.bWriteReg(operating.reg, operating.value);
    host::SleepMs(30);
    if ((hr = cam_.bWriteReg(start.reg, start.value)) < 0 || !d_.colour) return hr;
    return cam_.IspSetup(4, 2);
  }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) {
    vmaxMin_ = Binned(s) && d_.binnedShortestFrame ? d_.binnedShortestFrame : height_ + kFrameMargin;
    SetDdrFrame(width_, height_, s);
    const bool high = s.highBitDepth;
    if (b_.Link())
      lineBase_ = Binned(s) ? (high ? d_.link.binnedHigh : d_.link.binned8) : (high ? d_.link.fullHigh : d_.link.full8);
    else
      lineBase_ = (Binned(s) ? kSlowBinnedLine : kSlowLine) * (high ? 2u : 1u);
    line_ = LineAtBandwidth(lineBase_, percent);
    const RowList<4> rows(b_.Bracket(true), S(reg::kLineLength, line_), S(reg::kLineLength + 1, line_ >> 8),
                          b_.Bracket(false));
    const HRESULT hr = b_.Send(rows);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The readout of the resolution (results not looked at), then its whole
  // window.
  void WriteModeTable(const SensorState& s) {
    const bool binned = Binned(s);
    const RowList<3> rows(RegRow{kBinnedMode, static_cast<uint16_t>(binned ? 1 : 0)},
                          S(reg::kWindowMode, binned ? 0x00 : 0x03), S(reg::kReadout, binned ? 0x11 : 0x00));
    b_.Send(rows);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The window w x h from (x, y): in the full frame the sensor's rows (1456
  // columns from 0, h + 8 rows from y) and the board's columns; binned the
  // board's crop alone. Then the frame memory for it, flushed.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const RegRow crop[] = {
        {ioboard::kCropWidth, static_cast<uint16_t>(w / 4)},
        {ioboard::kCropHeight, h},
        {ioboard::kCropLeft, static_cast<uint16_t>((x + (Binned(s) ? kCropLeftBinned : kCropLeftFull)) / 4)},
        {ioboard::kCropTop, static_cast<uint16_t>(Binned(s) ? y + kCropTopBinned : kCropTopFull)}};
    if (Binned(s)) {
      b_.Send(crop, static_cast<uint16_t>(std::size(crop)));
    } else {
      const uint32_t rows = h + 8u;
      const RowList<12> window(S(reg::kWindow, 0), S(reg::kWindow + 1, 0), S(reg::kWindow + 2, y),
                               S(reg::kWindow + 3, (y >> 8) & 0x0F), S(reg::kWindow + 4, 0xB0),
                               S(reg::kWindow + 5, 0x05), S(reg::kWindow + 6, rows),
                               S(reg::kWindow + 7, (rows >> 8) & 0x0F), crop[0], crop[1], crop[2], crop[3]);
      b_.Send(window);
    }
    SetDdrFrame(w, h, s);
    cam_.DdrFlush();
  }

  // The frame memory for frames of w x h (and a page), one list; then the
  // frame's row packets as single writes.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    constexpr uint32_t kFrameExtraBytes = 4096;
    const uint32_t depth = s.highBitDepth ? 2 : 1;
    b_.Send(b_.FrameMemory(w * h * depth + kFrameExtraBytes));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, depth);
    cam_.bWriteReg(ioboard::kPackets, p.tail);
    return cam_.bWriteReg(ioboard::kPacketsHigh, LowWord(p.packets));
  }

  const Desc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = 424;
  uint32_t width_ = 1440, height_ = kFullHeight;
  uint32_t vmaxMin_ = 1126;
  uint32_t lineBase_ = 424;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor1440(const Desc& desc, SonyIoLineBoard& board) {
  return std::make_unique<Sensor1440>(desc, board);
}

}  // namespace vantrel
