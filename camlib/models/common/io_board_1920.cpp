// The camera of the 1920 x 1200 sensor's pair-list I/O-line board, from its
// description (Io1920Sensor): compiled once for the models that are their
// description alone. Exposure in lines of the sensor clock with the
// board's I/O timing beside it, the sensor's own trigger switch, the
// stream start and the frame-rate bounds are the board's; the board keeps
// as many frames as fit in its frame memory, is told each frame's packet
// layout, and counts the sensor's horizontal window from the right edge.
// Where the description has them: the sensor's reductions, several regions
// at once, a black level and a sample-width switch that programs the
// sensor again.
#include <cmath>

#include "base/model_flags.h"
#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/boards/io_board_1920.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "pipeline/core/pixel_format.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kFullWidth = 1920, kFullHeight = 1200;
constexpr uint32_t kShutterMargin = 10;
constexpr uint32_t kPeriodLines = 1254;  // the board's frame period in lines
constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kSkipped = 16;  // the reduction code's binning bit
using io1920sensor::kClockSetup;
using io1920sensor::Reg;
namespace sen = io1920sensor;
constexpr RegRow kPulse[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};

// A class, not a model: the family camera that runs every Io1920Sensor
// description.
class Io1920Camera : public SonyIoBoard<Io1920Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  // The I/O part counts the sensor's clock; the open sets the described
  // one.
  static constexpr double kIoClockScale = 37.125;

  Io1920Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Io1920Sensor& sensor)
      : SonyIoBoard<Io1920Camera>(sensor.io, model, cfg, path),
        d_(sensor),
        line_(sensor.line),
        baseLine_(sensor.line),
        clock_(sensor.clockMHz),
        tick_(sensor.tickMHz) {}

  // The board's version word, where it picks the clocks, picks them.
  HRESULT OpenUSB() override {
    clock_ = d_.clockMHz;
    tick_ = d_.tickMHz;
    Io().clockScale = clock_;
    const HRESULT hr = SonyIoBoard::OpenUSB();
    if (LaterBoard() && d_.byVersion.from) {
      clock_ = d_.byVersion.clockMHz;
      tick_ = d_.byVersion.tickMHz;
      Io().clockScale = clock_;
    }
    return hr;
  }

  // The trailer's stamps count the described clock.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts = kUsb;
    consts.tickMHz = tick_;
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // Frame lines in lines of `line_` clocks, the exposure's sensor lines and
  // the board's exposure, fixed part and frame period in I/O ticks.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > kIoExposureOffsetUs ? time - kIoExposureOffsetUs : 0;
    const double n = std::floor(double(t) * clock_ / line_ + 0.5);
    const uint32_t lines = n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t rate = Pl().preciseRate;
    const uint64_t divisor = uint64_t{line_} * rate;
    uint32_t frame = divisor ? static_cast<uint32_t>(FrameClock10() / divisor) : 0;
    if (frame < minFrame_) frame = minFrame_;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    const FrameShutter fs = ApplyShutterRule(lines, frame, {kShutterMargin, 0, kShutterMargin, kShutterMargin});
    const uint32_t ticks = ExposureTicks(time);
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const Io1920Regs& r = d_.regs;
    const RowList<11> rows(Bracket(true), Reg(sen::kShutter, fs.shutter & 0xFF),
                           Reg(sen::kShutter + 1, (fs.shutter >> 8) & 0x0F),
                           RegRow{r.frameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                           RegRow{r.frameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)}, Bracket(false),
                           RegRow{r.exposureHigh, static_cast<uint16_t>(ticks >> 16)},
                           RegRow{r.exposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
                           RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(kIoExposureOffsetUs * clock_)},
                           RegRow{r.periodHigh, static_cast<uint16_t>(period >> 16)},
                           RegRow{r.periodLow, static_cast<uint16_t>(period & 0xFFFF)});
    const HRESULT hr = Send(rows);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      // The dummy exposure's source and time, and the settings sent again,
      // end the step where the board says so.
      const auto ends = [this](HRESULT hr) { return hr < 0 && !d_.dummyExposureGoesOn; };
      HRESULT hr = SetSensorTrigger(1);
      if (hr < 0 || ends(hr = Io().WriteTriggerSource(kSoftwareSource)) || ends(hr = SetExpoTime(100))) return hr;
      if ((hr = d_.startPulseAsWrites ? WriteTable(kPulse) : SoftwarePulse()) < 0 || ends(hr = Pl().CallExpoProcBoth()))
        return hr;
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0 && !d_.storedSourceGoesOn) return hr;
      host::SleepMs(5);
      if ((hr = DdrFlush()) < 0) return hr;
    }
    return bWriteReg(ioboard::kStream, 1);
  }

  // The sample width with the frame memory held; where the sensor's
  // registers follow it, they are programmed again with the sensor in
  // standby, and in trigger mode one frame is released at the new width.
  void SetHighBitDepth(bool) override {  // 20
    if (d_.speedLines) return SwitchDepthRunning();
    if (!d_.depthRows) {
      SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
      return;
    }
    const bool halts = !d_.depthSwitchInPlace;
    if (halts) bLegacyInit(0);
    HoldAndProgramDepth();
    Bandwidth(Pl().bandwidth, true);
    bWriteReg(kFlushStrobe, 0);
    if (triggerMode && !d_.depthSwitchKeepsTrigger) {
      Io().WriteTriggerSource(kSoftwareSource);
      SetExpoTime(100);
      if (halts) {
        const RowList<4> release(RegRow{ioboard::kTriggerCount, 1}, kPulse[0], kPulse[1], kPulse[2]);
        WriteTable(release);
      } else {
        SoftwarePulse();
      }
      Pl().CallExpoProcBoth();
      Io().SetTriggerSource(Io().triggerSource);
      if (halts) Io().SetIoReg03(Io().reg03);
      host::SleepMs(5);
      DdrFlush();
    }
    if (halts) bLegacyInit(3);
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    if (!d_.regions) return CSonyCmos::SetRoiN(rects, count);
    RECT bounding{};
    return ValidateRoiN(&bounding, rects, count, 4, 4, 4, 4);
  }

  // A reduced resolution is reduced again in the new mode (binned or
  // skipped), and the region written again.
  HRESULT SetBinSkipMode(int32_t skip) override {  // 31
    if (!d_.reductions) return CSonyCmos::SetBinSkipMode(skip);
    if (Resolution() != 0) {
      const RowList<2> rows(RegRow{io1920reg::kReduced, 1}, RegRow{io1920reg::kReduction, ReductionCode()});
      Send(rows);
    }
    RewriteRoi();
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!d_.blackLevel) return CSonyCmos::SetBlackLevel(level);
    return WriteTable(BlackLevelRows(level));
  }

  // The board's output as a pixel format where its ISP also sends RGB888.
  void SetPixelFormat(uint8_t previous) override {  // 21
    if (!d_.rgbOutput) return CSonyCmos::SetPixelFormat(previous);
    SwitchOutputPaused(Rgb(), [this] { return Bandwidth(Pl().bandwidth, true); });
  }

  uint32_t GetCaps() override {  // 3
    if (!d_.filters) return SonyIoBoard::GetCaps();
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kHwUsm | devcap::kDenoise});
  }

  // Sharpening in both registers, the second's result kept.
  HRESULT SetSharpen(int32_t value) override {  // 55
    if (!d_.filters) return CSonyCmos::SetSharpen(value);
    const auto v = static_cast<uint16_t>(value);
    bWriteReg(boardfilters::kSharpenA, v);
    return bWriteReg(boardfilters::kSharpenB, v);
  }
  // The strength's weight tables and mode, one pair list.
  HRESULT SetDenoise(int32_t value) override {  // 56
    if (!d_.filters) return CSonyCmos::SetDenoise(value);
    int16_t line[64] = {}, square[25] = {};
    const int mode = CalcDenoiseTable(static_cast<uint8_t>(value), line, square);
    return Send(boardfilters::DenoiseRows(line, square, mode));
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t d = uint64_t{minFrame_} * line_;
    return d ? static_cast<uint32_t>(FrameClock10() / d) : 0;
  }
  // The slowest rate: the sensor clock over the longest frame (32 bits of
  // lines of the full-speed line) rounds to nothing, so 1 (0.1 frames a
  // second).
  uint32_t GetMinFrameRate() override {  // 52
    const uint64_t lines = d_.slowestFrameLines ? d_.slowestFrameLines : 0xFFFFFFF5ull;
    return static_cast<uint32_t>(FrameClock10() / (uint64_t{baseLine_ ? baseLine_ : 1} * lines) + 1);
  }

  // The line length of the speed level where the board picks it by level.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (!d_.speedLines) return CSonyCmos::SetSpeed(level);
    const SpeedLine& s = level < d_.speedLevels ? d_.speedLines[level] : d_.otherSpeed;
    const unsigned high = HighBitDepth() ? 1 : 0;
    minFrame_ = height_ + d_.frameMargin;
    line_ = baseLine_ = Link() ? s.link[high] : s.slow[high];
    return bWriteReg(d_.regs.lineLength, static_cast<uint16_t>(line_));
  }

  // Real time as the board's own switch up to the version word that says
  // so; the frame memory's slot count otherwise.
  HRESULT SetRealtime(bool on) override {  // 50
    if (!d_.byVersion.ownRealtimeUpTo || fpgaVersion > d_.byVersion.ownRealtimeUpTo)
      return SonyIoBoard::SetRealtime(on);
    realtime_ = on;
    return bWriteReg(ioboard::kRealtime, on ? 1 : 0);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    return Bandwidth(percent, apply || !d_.bandwidthAsAsked);
  }

  // 146: the version the open read, or the board's register where the open
  // read none.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (d_.io.open.fpgaVersionRegister) return GetStoredFpgaVersion(*this, version);
    return bReadReg(ioboard::kFpgaVersion, version);
  }

  // 155: the regions side by side, each with its own offset and size in
  // sensor pixels; the board reads out their enclosing window.
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    if (!d_.regions) return CSonyCmos::WriteRoiN(rects, count, bounding);
    if (count == 0 || !rects || !bounding) {
      SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    } else {
      Send(RegionRows(rects, count, *bounding));
      width_ = static_cast<uint32_t>(bounding->right - bounding->left);
      height_ = static_cast<uint32_t>(bounding->bottom - bounding->top);
      SetDdrFrame(width_, height_);
      DdrFlush();
    }
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole resolution), the sensor's
  // offset counted from the right edge, then the line length for the new
  // window.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(RowWidth() - r.right), static_cast<uint16_t>(r.top));
    if (!d_.speedLines) Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The sensor in standby, its clocks, the sample width, the set-up (its
  // sample-width registers first), the readout (with the reduction), the
  // whole window, the black level, then the rows that start it.
  HRESULT SensorInit(uint32_t) override {
    const bool d = HighBitDepth();
    HRESULT hr = StandbySensor(0);
    if (hr < 0 || (hr = d_.records ? Send(kClockSetup) : WriteTable(kClockSetup)) < 0) return hr;
    const uint16_t width = d_.startDepthValue ? d_.startDepthValue : d ? 1 : 0;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, width)) < 0) return hr;
    RowList<kMostRows> setup;
    if (d_.depthInSetup) setup.Add(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(d ? 1 : 0)});
    AddDepthRows(setup, d, d_.setupDepthRows);
    for (uint16_t i = 0; i < d_.setup.count; ++i) setup.Add(d_.setup.rows[i]);
    if ((hr = d_.singleWrites ? WriteTable(setup) : Send(setup)) < 0) return hr;
    WriteReadout();
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if (d_.blackLevel && !d_.blackLevelInRun) WriteTable(BlackLevelRows(Pl().blackLevel));
    RowList<kMostRows> run;
    if (d_.rgbOutput) run.Add(RegRow{ioboard::kRgbOutput, static_cast<uint16_t>(Rgb() ? 1 : 0)});
    const RowTable& rows = d && d_.run12.count ? d_.run12 : d_.run;
    for (uint16_t i = 0; i < rows.count; ++i) run.Add(rows.rows[i]);
    if ((hr = d_.records ? Send(run) : WriteTable(run)) < 0) return hr;
    return d_.ispDemosaic && (Cam::model->flag & modelflag::kIsp) ? IspSetup(4, d_.ispDemosaic) : S_OK;
  }

  HRESULT Standby() override { return StandbySensor(10); }

 protected:
  // Sensor and board in (1) or out of (0) trigger mode.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<5> rows(Reg(sen::kStandby, 1), Bracket(true), Reg(sen::kTrigger, on ? d_.triggerCode : 0),
                          Bracket(false), Reg(sen::kStandby, 0));
    if (d_.singleWrites) {
      RowList<7> table;
      for (const RegRow& r : rows) table.Add(r);
      table.Add(vantrel::Pause(10));
      table.Add(RegRow{ioboard::kSensorTrigger, on});
      return WriteTable(table);
    }
    const HRESULT hr = Send(rows);
    if (hr < 0 && !d_.triggerListGoesOn) return hr;
    host::SleepMs(10);
    return bWriteReg(ioboard::kSensorTrigger, on);
  }

  HRESULT HoldStream(bool hold) override { return d_.pausesStream ? Pause(hold) : SonyIoBoard::HoldStream(hold); }

  void AfterTriggerSwitch(bool restarting) override { FlushAfterSwitch(restarting); }
  HRESULT FlushAfterTriggerSwitch(bool restarting) override {
    const HRESULT hr = FlushAfterSwitch(restarting);
    return d_.restartFlushCounts ? hr : S_OK;
  }

  HRESULT SoftwarePulse() override {
    if (d_.pulseAsWrites) return WriteTable(kPulse);
    return d_.records ? SendBulkRows(*this, kPulse) : SonyIoBoard::SoftwarePulse();
  }
  HRESULT SendRows(const RegRow* rows, uint16_t count) override { return Send(rows, count); }
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override {
    return d_.singleWrites ? WriteTable(rows, count) : Send(rows, count);
  }

 private:
  static constexpr uint16_t kMostRows = 64;

  // A list as the board takes it: bulk records, or register pairs.
  HRESULT Send(const RegRow* rows, uint16_t count) {
    return d_.records ? SendBulkRows(*this, rows, count) : SendPairRows(*this, rows, count);
  }
  template <size_t N>
  HRESULT Send(const RowList<N>& rows) {
    return Send(rows.data(), rows.size());
  }
  template <size_t N>
  HRESULT Send(const RegRow (&rows)[N]) {
    return Send(rows, static_cast<uint16_t>(N));
  }

  // The frame memory flushed after a trigger switch; a restart first sends
  // exposure and gain again where the board wants them, then waits 1 ms.
  HRESULT FlushAfterSwitch(bool restarting) {
    if (restarting) {
      if (d_.reexposeOnRestart) Pl().CallExpoProcBoth();
      host::SleepMs(1);
    }
    return DdrFlush();
  }

  // The sensor clock in 0.1 Hz.
  uint64_t FrameClock10() const { return static_cast<uint64_t>(std::llround(clock_ * 10000000.0)); }
  // A board of one kind, or of the version word that picks the later clocks.
  bool LaterBoard() const { return !d_.byVersion.from || fpgaVersion >= d_.byVersion.from; }
  bool Reduced() { return d_.reductions && Resolution() != 0; }
  bool Rgb() { return d_.rgbOutput && Pl().pixelFormat == pl::kRgb888; }
  // The current resolution's reduction in each direction.
  uint32_t Fh() { return RowWidth() ? kFullWidth / RowWidth() : 1; }
  uint32_t Fv() { return RowHeight() ? kFullHeight / RowHeight() : 1; }
  uint16_t ReductionCode() {
    const uint8_t index = Resolution();
    const uint16_t a = index < d_.reductionCount ? d_.reductions[index] : 0;
    return Pl().skip && a ? a - kSkipped : a;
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
  RowList<4> BlackLevelRows(uint16_t level) {
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 2);
    return RowList<4>(Bracket(true), Reg(sen::kBlackLevel, v & 0xFF), Reg(sen::kBlackLevel + 1, (v >> 8) & 1),
                      Bracket(false));
  }

  // The readout rows: single writes, or one pair list with the reduction.
  void WriteReadout() {
    if (d_.readoutAsList) {
      Send(d_.readout.rows, d_.readout.count);
      return;
    }
    if (!d_.reductions) {
      WriteTable(d_.readout.rows, d_.readout.count);
      return;
    }
    RowList<kMostRows> rows;
    for (uint16_t i = 0; i < d_.readout.count; ++i) rows.Add(d_.readout.rows[i]);
    rows.Add(RegRow{io1920reg::kReduced, Resolution() != 0});
    rows.Add(RegRow{io1920reg::kReduction, ReductionCode()});
    Send(rows);
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const bool reduced = Reduced();
    minFrame_ = reduced ? d_.reducedMinFrame : height_ + d_.frameMargin;
    SetDdrFrame(width_, height_);
    const unsigned high = HighBitDepth() ? 1 : 0;
    if (d_.byVersion.from && LaterBoard())
      baseLine_ = Link() ? d_.byVersion.linkLine : d_.byVersion.slowLine * (high + 1u);
    else
      baseLine_ = Link() ? d_.linkLine[high][reduced] : d_.slowLine * (high + 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(d_.regs.lineLength, static_cast<uint16_t>(line_));
    if (d_.linkPace[0] || d_.linkPace[1] || d_.slowPace[0] || d_.slowPace[1])
      bWriteReg(ioboard::kLinePace, Link() ? d_.linkPace[high] : d_.slowPace[high]);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The window in sensor pixels (the resolution's reduction undone).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint32_t fh = Fh(), fv = Fv();
    const uint32_t sx = x * fh, sy = y * fv, cw = w * fh + 16u, ch = h * fv + 8u;
    const RowList<13> rows(
        Reg(sen::kWindow, 0x03), Reg(sen::kWindow + 1, sx & 0xFF), Reg(sen::kWindow + 2, (sx >> 8) & 0x1F),
        Reg(sen::kWindow + 3, sy & 0xFF), Reg(sen::kWindow + 4, (sy >> 8) & 0x0F), Reg(sen::kWindow + 5, cw & 0xFF),
        Reg(sen::kWindow + 6, (cw >> 8) & 0x1F), Reg(sen::kWindow + 7, ch & 0xFF),
        Reg(sen::kWindow + 8, (ch >> 8) & 0x0F), RegRow{d_.regs.cropWidth, static_cast<uint16_t>((w >> 2) * fh)},
        RegRow{d_.regs.cropHeight, static_cast<uint16_t>(h * fv)}, RegRow{d_.regs.cropLeft, d_.cropLeft},
        RegRow{d_.regs.cropTop, d_.cropTop});
    if (d_.singleWrites)
      WriteTable(rows);
    else
      Send(rows);
    SetDdrFrame(w, h);
    if (d_.speedLines) {
      Pl().SetSpeed(Pl().speed, true);
      return;
    }
    if (!d_.windowSetsLine) return;
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  // The region list: each region's enable code (2 when all start at one
  // column, else 3), then per region its offset from the sensor's bottom,
  // its width (the last one 16 wider) and height on sensor page 3, and the
  // board's window of their enclosing rectangle.
  RowList<64> RegionRows(const RECT* rects, uint32_t count, const RECT& bounding) {
    const uint32_t n = count < d_.regions ? count : d_.regions;
    bool sameLeft = n >= 2;
    for (uint32_t i = 1; i < n; ++i) sameLeft = sameLeft && rects[i].left == rects[0].left;
    const uint8_t k = sameLeft ? 2 : 3;
    RowList<64> rows(Bracket(true), Reg(sen::kStandby, 1), Reg(sen::kHold, 1));
    for (uint32_t i = 0; i < d_.regions; ++i) rows.Add(Reg(static_cast<uint16_t>(sen::kWindow + 9 * i), i < n ? k : 0));
    const uint32_t fh = Fh(), fv = Fv();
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
    rows.Add(Bracket(false));
    return rows;
  }

  // The frame memory's slots for frames of w x h (an older board of a
  // version-picked kind keeps its slot count), and the frame's packets.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const uint8_t sample = Rgb() ? 3 : HighBitDepth() ? 2 : 1;  // bytes a pixel
    const uint32_t bytes = w * h * sample + d_.frameOverheadBytes;
    if (LaterBoard()) Send(FrameMemory(bytes));
    const PacketLayout p = LayoutOf(d_.packets, w, h, sample);
    const PacketRegs& r = d_.packetRegs;
    if (r.tail) bWriteReg(r.tail, p.tail);
    if (r.packets) bWriteReg(r.packets, static_cast<uint16_t>(p.packets & 0xFFFF));
    if (r.packetsHigh) bWriteReg(r.packetsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // The frame memory held (its strobe raised, the FIFO reset) and the
  // sensor's sample-width registers programmed in standby with the board's
  // sample width; the strobe stays raised.
  void HoldAndProgramDepth() {
    const bool d = HighBitDepth();
    bWriteReg(kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    RowList<kMostRows> rows(Reg(sen::kStandby, 1), RegRow{ioboard::kHighBitDepth, d});
    AddDepthRows(rows, d);
    rows.Add(Reg(sen::kStandby, 0));
    Send(rows);
  }

  // The later board's sample-width switch: the frame memory held and the
  // FIFO reset while the sensor's sample-width registers change in standby,
  // then the frame memory's layout and the speed (line and exposure) for
  // the new width; the stream keeps running.
  void SwitchDepthRunning() {
    HoldAndProgramDepth();
    SetDdrFrame(width_, height_);
    Pl().SetSpeed(Pl().speed, true);
    bWriteReg(kFlushStrobe, 0);
  }

  const Io1920Sensor& d_;
  uint32_t line_;
  uint32_t width_ = kFullWidth, height_ = kFullHeight;
  uint32_t minFrame_ = kPeriodLines;
  uint32_t baseLine_;
  double clock_;  // the sensor's clock, the I/O part's ticks a microsecond too
  double tick_;   // the trailer's stamps a microsecond
};

}  // namespace

ICam* NewIo1920Camera(const Io1920Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Io1920Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
