#include "models/sensor/io1920_sensor.h"

#include <cmath>
#include <iterator>

#include "base/hresult.h"

#include "base/model_flags.h"
#include "base/trace.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

SonyIoBoardDesc Io1920BoardOf(const Io1920Sensor& d) {
  SonyIoBoardDesc b;
  b.io = d.io;
  b.lists = d.records ? IoListForm::kRecords : IoListForm::kPairs;
  b.pulse = d.pulseAsWrites ? IoPulseForm::kWrites : IoPulseForm::kList;
  b.hold = d.pausesStream ? IoHoldForm::kPause : IoHoldForm::kLegacy;
  b.sequencerWrites = d.singleWrites;
  b.reexposeOnRestart = d.reexposeOnRestart;
  b.restartFlushCounts = d.restartFlushCounts;
  b.filters = d.filters;
  b.caps = {kIoBoardCaps | (d.filters ? devcap::kHwUsm | devcap::kDenoise : 0u)};
  b.clockMHz = d.clockMHz;
  b.tickMHz = d.tickMHz;
  b.laterFrom = d.byVersion.from;
  b.laterClockMHz = d.byVersion.clockMHz;
  b.laterTickMHz = d.byVersion.tickMHz;
  b.ownRealtimeUpTo = d.byVersion.ownRealtimeUpTo;
  return b;
}

namespace {

constexpr uint16_t kFullWidth = 1920, kFullHeight = 1200;
constexpr uint32_t kShutterMargin = 10;
constexpr uint32_t kPeriodLines = 1254;  // the board's frame period in lines
constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kSkipped = 16;  // the reduction code's binning bit
constexpr uint16_t kMostRows = 64;
constexpr uint16_t kClockRows = static_cast<uint16_t>(std::size(io1920sensor::kClockSetup));
using io1920sensor::kClockSetup;
using io1920sensor::Reg;
namespace sen = io1920sensor;
constexpr RegRow kPulse[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
constexpr uint16_t kPulseRows = static_cast<uint16_t>(std::size(kPulse));

// A sensor of its own: its window counts from the right edge in the
// resolution's reduction, its regions and reductions are its own pages'
// registers, and its line follows the bandwidth (or a later board's speed
// level) with the frame memory laid out per window; no named rule has these.
class Io1920 final : public IoLineSensor {
 public:
  Io1920(const Io1920Sensor& d, SonyIoLineBoard& b)
      : IoLineSensor(b), d_(d), cam_(b.Cam()), line_(d.line), baseLine_(d.line) {}

  // Frame lines in lines of `line_` clocks, the exposure's sensor lines and
  // the board's exposure, fixed part and frame period in I/O ticks.
  SensorRows ExposureRows(uint32_t time, const SensorState& s) override {
    const double clock = b_.ClockMHz();
    const uint32_t t = time > kIoExposureOffsetUs ? time - kIoExposureOffsetUs : 0;
    const double n = std::floor(double(t) * clock / line_ + 0.5);
    const uint32_t lines = n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t rate = s.preciseRate;
    const uint64_t divisor = uint64_t{line_} * rate;
    uint32_t frame = divisor ? static_cast<uint32_t>(FrameClock10() / divisor) : 0;
    if (frame < minFrame_) frame = minFrame_;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    const FrameShutter fs = ApplyShutterRule(lines, frame, {kShutterMargin, 0, kShutterMargin, kShutterMargin});
    const uint32_t ticks = b_.ExposureTicks(time);
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const Io1920Regs& r = d_.regs;
    return IoCheckedRows(RowList<11>(
        b_.Bracket(true), Reg(sen::kShutter, fs.shutter & 0xFF), Reg(sen::kShutter + 1, (fs.shutter >> 8) & 0x0F),
        RegRow{r.frameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
        RegRow{r.frameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)}, b_.Bracket(false),
        RegRow{r.exposureHigh, static_cast<uint16_t>(ticks >> 16)},
        RegRow{r.exposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(kIoExposureOffsetUs * clock)},
        RegRow{r.periodHigh, static_cast<uint16_t>(period >> 16)},
        RegRow{r.periodLow, static_cast<uint16_t>(period & 0xFFFF)}));
  }

  HRESULT Stop(Board&) override { return b_.StandbySensor(10); }

  // The line length of the speed level where the board picks it by level;
  // elsewhere the board has no speed of its own.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!d_.speedLines) {
      *hr = E_NOTIMPL;
      return true;
    }
    const SpeedLine& l = level < d_.speedLevels ? d_.speedLines[level] : d_.otherSpeed;
    const unsigned high = s.highBitDepth ? 1 : 0;
    minFrame_ = height_ + d_.frameMargin;
    line_ = baseLine_ = b_.Link() ? l.link[high] : l.slow[high];
    *hr = cam_.bWriteReg(d_.regs.lineLength, static_cast<uint16_t>(line_));
    return true;
  }

  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = StreamStart(s);
    return true;
  }

  // The sample width with the frame memory held; where the sensor's
  // registers follow it, they are programmed again with the sensor in
  // standby, and in trigger mode one frame is released at the new width.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (d_.speedLines) {
      SwitchDepthRunning(s);
      return true;
    }
    if (!d_.depthRows) {
      SwitchSampleWidth(s, [&] { return ApplyBandwidth(s.bandwidth, true, s); });
      return true;
    }
    const bool halts = !d_.depthSwitchInPlace;
    if (halts) cam_.bLegacyInit(0);
    HoldAndProgramDepth(s);
    ApplyBandwidth(s.bandwidth, true, s);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    if (s.triggerMode && !d_.depthSwitchKeepsTrigger) {
      CIoUsb& io = b_.Io();
      io.WriteTriggerSource(kSoftwareSource);
      b_.Camera().Expose(100);
      if (halts) {
        const RowList<4> release(RegRow{ioboard::kTriggerCount, 1}, kPulse[0], kPulse[1], kPulse[2]);
        b_.Singles(release);
      } else {
        b_.SoftwarePulse();
      }
      b_.Camera().ResendExposure();
      io.SetTriggerSource(io.triggerSource);
      if (halts) io.SetIoReg03(io.reg03);
      host::SleepMs(5);
      cam_.DdrFlush();
    }
    if (halts) cam_.bLegacyInit(3);
    return true;
  }

  // The board's output (raw at the current sample width, or RGB888 from its
  // ISP) switched with the stream paused and the frame memory held, then
  // the line length for the new output. Every step runs, so the stream is
  // always let go; the first failure is traced since the pixel-format slot
  // returns nothing.
  bool SwitchOutput(Board&, uint8_t, const SensorState& s) override {
    if (!d_.rgbOutput) return false;
    FirstFailure first(cam_.Pause(true));
    first.Keep(SwitchSampleWidth(s, [&] {
      FirstFailure output(cam_.bWriteReg(ioboard::kRgbOutput, Rgb(s) ? 1 : 0));
      output.Keep(ApplyBandwidth(s.bandwidth, true, s));
      return output.Result();
    }));
    first.Keep(cam_.Pause(false));
    if (first.Result() < 0) LOG_ERROR("%s: 0x%08x", "SetPixelFormat", static_cast<uint32_t>(first.Result()));
    return true;
  }

  bool Regions(Board&, const RECT* rects, uint32_t count, const SensorState&, HRESULT* hr) override {
    if (!d_.regions) return false;
    RECT bounding{};
    *hr = ValidateRoiN(&bounding, rects, count, 4, 4, 4, 4);
    return true;
  }

  // A reduced resolution is reduced again in the new mode (binned or
  // skipped), and the region written again.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    if (!d_.reductions) return false;
    if (s.resolution != 0) {
      const RowList<2> rows(RegRow{io1920reg::kReduced, 1}, RegRow{io1920reg::kReduction, ReductionCode(s)});
      b_.Send(rows);
    }
    cam_.RewriteRoi();
    *hr = S_OK;
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!d_.blackLevel) return false;
    *hr = b_.Singles(BlackLevelList(level, s));
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t d = uint64_t{minFrame_} * line_;
    *rate = d ? static_cast<uint32_t>(FrameClock10() / d) : 0;
    return true;
  }
  // The slowest rate: the sensor clock over the longest frame (32 bits of
  // lines of the full-speed line) rounds to nothing, so 1 (0.1 frames a
  // second).
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t lines = d_.slowestFrameLines ? d_.slowestFrameLines : 0xFFFFFFF5ull;
    *rate = static_cast<uint32_t>(FrameClock10() / (uint64_t{baseLine_ ? baseLine_ : 1} * lines) + 1);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = ApplyBandwidth(percent, apply || !d_.bandwidthAsAsked, s);
    return true;
  }

  // The regions side by side, each with its own offset and size in sensor
  // pixels; the board reads out their enclosing window.
  bool WriteRegions(Board&, const RECT* rects, uint32_t count, const RECT* bounding, const SensorState& s,
                    HRESULT* hr) override {
    if (!d_.regions) return false;
    if (count == 0 || !rects || !bounding) {
      SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    } else {
      b_.Send(RegionRows(rects, count, *bounding, s));
      width_ = static_cast<uint32_t>(bounding->right - bounding->left);
      height_ = static_cast<uint32_t>(bounding->bottom - bounding->top);
      SetDdrFrame(width_, height_, s);
      cam_.DdrFlush();
    }
    ApplyBandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole resolution), the sensor's offset
  // counted from the right edge, then the line length for the new window.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(s.rowWidth - r.right), static_cast<uint16_t>(r.top), s);
    if (!d_.speedLines) ApplyBandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // Sensor and board in (1) or out of (0) trigger mode.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<5> rows(Reg(sen::kStandby, 1), b_.Bracket(true), Reg(sen::kTrigger, on ? d_.triggerCode : 0),
                          b_.Bracket(false), Reg(sen::kStandby, 0));
    if (d_.singleWrites) {
      RowList<7> table;
      for (const RegRow& r : rows) table.Add(r);
      table.Add(vantrel::Pause(10));
      table.Add(RegRow{ioboard::kSensorTrigger, on});
      return b_.Singles(table);
    }
    const HRESULT hr = b_.Send(rows);
    if (hr < 0 && !d_.triggerListGoesOn) return hr;
    host::SleepMs(10);
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

 private:
  // The sensor in standby, its clocks, the sample width, the set-up (its
  // sample-width registers first), the readout (with the reduction), the
  // whole window, the black level, then the rows that start it.
  HRESULT StartUp(const SensorState& s) override {
    const bool d = s.highBitDepth;
    HRESULT hr = b_.StandbySensor(0);
    if (hr < 0 || (hr = d_.records ? b_.Send(kClockSetup, kClockRows) : b_.Singles(kClockSetup, kClockRows)) < 0)
      return hr;
    const uint16_t width = d_.startDepthValue ? d_.startDepthValue : d ? 1 : 0;
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, width)) < 0) return hr;
    RowList<kMostRows> setup;
    if (d_.depthInSetup) setup.Add(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(d ? 1 : 0)});
    AddDepthRows(setup, d, d_.setupDepthRows);
    for (uint16_t i = 0; i < d_.setup.count; ++i) setup.Add(d_.setup.rows[i]);
    if ((hr = d_.singleWrites ? b_.Singles(setup) : b_.Send(setup)) < 0) return hr;
    WriteReadout(s);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if (d_.blackLevel && !d_.blackLevelInRun) b_.Singles(BlackLevelList(s.blackLevel, s));
    RowList<kMostRows> run;
    if (d_.rgbOutput) run.Add(RegRow{ioboard::kRgbOutput, static_cast<uint16_t>(Rgb(s) ? 1 : 0)});
    const RowTable& rows = d && d_.run12.count ? d_.run12 : d_.run;
    for (uint16_t i = 0; i < rows.count; ++i) run.Add(rows.rows[i]);
    if ((hr = d_.records ? b_.Send(run) : b_.Singles(run)) < 0) return hr;
    return d_.ispDemosaic && (cam_.model->flag & modelflag::kIsp) ? cam_.IspSetup(4, d_.ispDemosaic) : S_OK;
  }

  HRESULT StreamStart(const SensorState& s) {
    if (s.triggerMode) {
      // The dummy exposure's source and time, and the settings sent again,
      // end the step where the board says so.
      const auto ends = [this](HRESULT hr) { return hr < 0 && !d_.dummyExposureGoesOn; };
      CIoUsb& io = b_.Io();
      HRESULT hr = SetTrigger(b_, 1);
      if (hr < 0 || ends(hr = io.WriteTriggerSource(kSoftwareSource)) || ends(hr = b_.Camera().Expose(100))) return hr;
      if ((hr = d_.startPulseAsWrites ? b_.Singles(kPulse, kPulseRows) : b_.SoftwarePulse()) < 0 ||
          ends(hr = b_.Camera().ResendExposure()))
        return hr;
      if ((hr = io.SetTriggerSource(io.triggerSource)) < 0 && !d_.storedSourceGoesOn) return hr;
      host::SleepMs(5);
      if ((hr = cam_.DdrFlush()) < 0) return hr;
    }
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // The sensor clock in 0.1 Hz.
  uint64_t FrameClock10() const { return static_cast<uint64_t>(std::llround(b_.ClockMHz() * 10000000.0)); }
  bool Reduced(const SensorState& s) const { return d_.reductions && s.resolution != 0; }
  bool Rgb(const SensorState& s) const { return d_.rgbOutput && s.rgb; }
  // The current resolution's reduction in each direction.
  static uint32_t Fh(const SensorState& s) { return s.rowWidth ? kFullWidth / s.rowWidth : 1; }
  static uint32_t Fv(const SensorState& s) { return s.rowHeight ? kFullHeight / s.rowHeight : 1; }
  uint16_t ReductionCode(const SensorState& s) const {
    const uint16_t a = s.resolution < d_.reductionCount ? d_.reductions[s.resolution] : 0;
    return s.skip && a ? a - kSkipped : a;
  }

  // The sample-width rows, the first `most` of them where it is not 0.
  template <size_t N>
  void AddDepthRows(RowList<N>& rows, bool high, uint8_t most = 0) const {
    const uint8_t count = most && most < d_.depthRowCount ? most : d_.depthRowCount;
    for (uint8_t i = 0; i < count; ++i) {
      const DepthRow& r = d_.depthRows[i];
      rows.Add(Page(r.page, r.reg, high ? r.at12 : r.at8));
    }
  }

  // The level arrives at the output's depth; the sensor takes it at 10 bits.
  RowList<4> BlackLevelList(uint16_t level, const SensorState& s) const {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 2);
    return RowList<4>(b_.Bracket(true), Reg(sen::kBlackLevel, v & 0xFF), Reg(sen::kBlackLevel + 1, (v >> 8) & 1),
                      b_.Bracket(false));
  }

  // The readout rows: single writes, or one pair list with the reduction.
  void WriteReadout(const SensorState& s) {
    if (d_.readoutAsList) {
      b_.Send(d_.readout.rows, d_.readout.count);
      return;
    }
    if (!d_.reductions) {
      b_.Singles(d_.readout.rows, d_.readout.count);
      return;
    }
    RowList<kMostRows> rows;
    for (uint16_t i = 0; i < d_.readout.count; ++i) rows.Add(d_.readout.rows[i]);
    rows.Add(RegRow{io1920reg::kReduced, s.resolution != 0});
    rows.Add(RegRow{io1920reg::kReduction, ReductionCode(s)});
    b_.Send(rows);
  }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) {
    const bool reduced = Reduced(s);
    minFrame_ = reduced ? d_.reducedMinFrame : height_ + d_.frameMargin;
    SetDdrFrame(width_, height_, s);
    const unsigned high = s.highBitDepth ? 1 : 0;
    const bool link = b_.Link();
    if (d_.byVersion.from && b_.LaterBoard())
      baseLine_ = link ? d_.byVersion.linkLine : d_.byVersion.slowLine * (high + 1u);
    else
      baseLine_ = link ? d_.linkLine[high][reduced] : d_.slowLine * (high + 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    cam_.bWriteReg(d_.regs.lineLength, static_cast<uint16_t>(line_));
    if (d_.linkPace[0] || d_.linkPace[1] || d_.slowPace[0] || d_.slowPace[1])
      cam_.bWriteReg(ioboard::kLinePace, link ? d_.linkPace[high] : d_.slowPace[high]);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window in sensor pixels (the resolution's reduction undone).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const uint32_t fh = Fh(s), fv = Fv(s);
    const uint32_t sx = x * fh, sy = y * fv, cw = w * fh + 16u, ch = h * fv + 8u;
    const RowList<13> rows(
        Reg(sen::kWindow, 0x03), Reg(sen::kWindow + 1, sx & 0xFF), Reg(sen::kWindow + 2, (sx >> 8) & 0x1F),
        Reg(sen::kWindow + 3, sy & 0xFF), Reg(sen::kWindow + 4, (sy >> 8) & 0x0F), Reg(sen::kWindow + 5, cw & 0xFF),
        Reg(sen::kWindow + 6, (cw >> 8) & 0x1F), Reg(sen::kWindow + 7, ch & 0xFF),
        Reg(sen::kWindow + 8, (ch >> 8) & 0x0F), RegRow{d_.regs.cropWidth, static_cast<uint16_t>((w >> 2) * fh)},
        RegRow{d_.regs.cropHeight, static_cast<uint16_t>(h * fv)}, RegRow{d_.regs.cropLeft, d_.cropLeft},
        RegRow{d_.regs.cropTop, d_.cropTop});
    if (d_.singleWrites)
      b_.Singles(rows);
    else
      b_.Send(rows);
    SetDdrFrame(w, h, s);
    if (d_.speedLines) {
      b_.Camera().ApplySpeed();
      return;
    }
    if (!d_.windowSetsLine) return;
    ApplyBandwidth(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

  // The region list: each region's enable code (2 when all start at one
  // column, else 3), then per region its offset from the sensor's bottom,
  // its width (the last one 16 wider) and height on sensor page 3, and the
  // board's window of their enclosing rectangle.
  RowList<64> RegionRows(const RECT* rects, uint32_t count, const RECT& bounding, const SensorState& s) const {
    const uint32_t n = count < d_.regions ? count : d_.regions;
    bool sameLeft = n >= 2;
    for (uint32_t i = 1; i < n; ++i) sameLeft = sameLeft && rects[i].left == rects[0].left;
    const uint8_t k = sameLeft ? 2 : 3;
    RowList<64> rows(b_.Bracket(true), Reg(sen::kStandby, 1), Reg(sen::kHold, 1));
    for (uint32_t i = 0; i < d_.regions; ++i) rows.Add(Reg(static_cast<uint16_t>(sen::kWindow + 9 * i), i < n ? k : 0));
    const uint32_t fh = Fh(s), fv = Fv(s);
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const uint32_t e = i + 1 == n ? 16 : 0;
      const uint32_t v[4] = {uint32_t(r.left) * fh, kFullHeight - uint32_t(r.bottom) * fv,
                             uint32_t(r.right - r.left) * fh + e, uint32_t(r.bottom - r.top) * fv};
      for (uint32_t j = 0; j < 4; ++j) {
        rows.Add(Reg(static_cast<uint16_t>(sen::kWindow + 9 * i + 1 + 2 * j), v[j] & 0xFF));
        rows.Add(Reg(static_cast<uint16_t>(sen::kWindow + 9 * i + 2 + 2 * j), (v[j] >> 8) & 0x07));
      }
      rows.Add(Reg(sen::kHold, 0));
      rows.Add(Reg(sen::kStandby, 0));
    }
    const uint32_t bw = static_cast<uint32_t>(bounding.right - bounding.left);
    const uint32_t bh = static_cast<uint32_t>(bounding.bottom - bounding.top);
    rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(fh * (bw / 4))});
    rows.Add(RegRow{ioboard::kCropHeight, static_cast<uint16_t>(fv * bh)});
    rows.Add(RegRow{ioboard::kCropLeft, d_.cropLeft});
    rows.Add(RegRow{ioboard::kCropTop, 8});
    rows.Add(b_.Bracket(false));
    return rows;
  }

  // The frame memory's slots for frames of w x h (an older board of a
  // version-picked kind keeps its slot count), and the frame's packets.
  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const uint8_t sample = Rgb(s) ? 3 : s.highBitDepth ? 2 : 1;  // bytes a pixel
    const uint32_t bytes = w * h * sample + d_.frameOverheadBytes;
    if (b_.LaterBoard()) b_.Send(b_.FrameMemory(bytes));
    const PacketLayout p = LayoutOf(d_.packets, w, h, sample);
    const PacketRegs& r = d_.packetRegs;
    if (r.tail) cam_.bWriteReg(r.tail, p.tail);
    if (r.packets) cam_.bWriteReg(r.packets, static_cast<uint16_t>(p.packets & 0xFFFF));
    if (r.packetsHigh) cam_.bWriteReg(r.packetsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // The sample width switched with the frame memory held (its flush strobe
  // raised, the FIFO reset): the bit-depth register, then `lineLength`, then
  // the strobe lowered. Every step runs, so the memory is always let go;
  // the first failure is the result.
  template <typename LineLength>
  HRESULT SwitchSampleWidth(const SensorState& s, LineLength&& lineLength) {
    FirstFailure first(cam_.bWriteReg(ioboard::kFlushStrobe, 1));
    host::SleepMs(1);
    first.Keep(cam_.bFifoReset());
    host::SleepMs(1);
    first.Keep(cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0));
    first.Keep(lineLength());
    first.Keep(cam_.bWriteReg(ioboard::kFlushStrobe, 0));
    return first.Result();
  }

  // The frame memory held (its strobe raised, the FIFO reset) and the
  // sensor's sample-width registers programmed in standby with the board's
  // sample width; the strobe stays raised.
  void HoldAndProgramDepth(const SensorState& s) {
    const bool d = s.highBitDepth;
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    RowList<kMostRows> rows(Reg(sen::kStandby, 1), RegRow{ioboard::kHighBitDepth, d});
    AddDepthRows(rows, d);
    rows.Add(Reg(sen::kStandby, 0));
    b_.Send(rows);
  }

  // The later board's sample-width switch: the frame memory held and the
  // FIFO reset while the sensor's sample-width registers change in standby,
  // then the frame memory's layout and the speed (line and exposure) for
  // the new width; the stream keeps running.
  void SwitchDepthRunning(const SensorState& s) {
    HoldAndProgramDepth(s);
    SetDdrFrame(width_, height_, s);
    b_.Camera().ApplySpeed();
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
  }

  const Io1920Sensor& d_;
  CSonyCmos& cam_;
  uint32_t line_;
  uint32_t width_ = kFullWidth, height_ = kFullHeight;
  uint32_t minFrame_ = kPeriodLines;
  uint32_t baseLine_;
};

}  // namespace

std::unique_ptr<Sensor> NewIo1920Sensor(const Io1920Sensor& desc, SonyIoLineBoard& board) {
  return std::make_unique<Io1920>(desc, board);
}

}  // namespace vantrel
