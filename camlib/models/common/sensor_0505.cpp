// The camera of the 5120 x 5120 sensor of chip 0x0505 on the I/O-line board
// with frame memory, from its description (sensor0505::Desc). A class of its
// own: its exposure counts lines of a tenth-microsecond line length with the
// frame from the precise rate in the sensor's own bytes, its trigger switch
// is a pair of sensor lists of which the trigger one is sent only when the
// sensor is not already in trigger mode, a triggered start primes the
// sensor with a short exposure and pulse, and its I/O times follow the
// sensor's line; no rule the other I/O-line cameras share holds that. What
// those boards do alike (the chip check, the window rule, the frame
// memory's rows, the sample-width switch, the sequencer, real time, the
// capability word) comes from their shared bodies.
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_0505_desc.h"
#include "models/common/strobe_delays.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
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
constexpr uint32_t kSequencerOffsetUs = 5;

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

class Sensor0505Camera : public SonyIoBoard<Sensor0505Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = 50.0;

  Sensor0505Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const sensor0505::Desc& desc)
      : SonyIoBoard(desc.io, model, cfg, path), d_(desc) {}

  uint32_t GetCaps() override { return CountingIoBoardCaps(*this); }  // 3

  HRESULT SetExpoTime(uint32_t t) override {  // 13
    // The sensor's fixed part of an exposure, as its two parts.
    const double lines = std::trunc((t - 15.9 - 0.4) / LineUs());
    return SendExposure(lines > 0 ? static_cast<uint32_t>(lines) : 0, uint64_t(std::trunc(t * Io().clockScale)));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t n = sensor0505::GainStep(d_.gain, gain);
    const RowList<2> rows(SensorRow(kGainA, n * 8 + 4), SensorRow(kGainB, n * 4 + 1));
    return SendBulkRows(*this, rows);
  }

  // Video: the frame memory flushed. Trigger modes: the sensor out of and
  // into trigger mode, the software source on the board, a priming
  // exposure and pulse, then the stored count, exposure, gain and source.
  HRESULT StartStep() override {  // 19
    if (!triggerMode) return DdrFlush();
    SetSensorTrigger(0);
    host::SleepMs(10);
    SetSensorTrigger(1);
    Io().WriteTriggerSource(kSoftwareSource);
    SendExposure(static_cast<uint32_t>(kPrimingExposureUs / LineUs()),
                 static_cast<uint64_t>(Io().clockScale * kPrimingTicksUs));
    HRESULT hr = SendBulkRows(*this, kPriming);
    if (hr < 0) return hr;
    bWriteReg(ioboard::kTriggerCount, Io().reg03);
    Pl().CallExpoProcBoth();
    if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    return DdrFlush();
  }

  // The pixel format has already changed: the sample width with the frame
  // memory held, the line for it and the precise rate again.
  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { SetBandwidth(Pl().bandwidth, true); });
  }

  // The stored mode with the stream paused: video flushes and resumes
  // before the sequencer stops and the sensor leaves trigger mode; the
  // trigger modes go on paused until exposure and gain are sent again and
  // the memory is flushed.
  void SetTriggerMode() override { SwitchTriggerModeHeld(); }  // 22

  // 0xFFFF takes the sensor out of trigger mode (the stored mode stays); 0
  // re-arms it with a count of one, the stream paused and always resumed,
  // the first failure returned; any other count is a burst, released at
  // once by the software pulse when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    return count == 0 ? RearmHeld(1, 1) : SonyIoBoardBase::Trigger(count);
  }

  // Tenths of a frame a second: the window's rows and 40 more, in blocks of
  // 40 lines of four line lengths, and a line and a half.
  uint32_t GetMaxFrameRate() override {  // 51
    const double frame = (roiH_ + 40.0) / 40.0 * line_ * 4 + line_ * 0.15;
    return static_cast<uint32_t>(10000000.0 / frame);
  }
  // The longest frame of 65,537 lines.
  uint32_t GetMinFrameRate() override {  // 52
    const uint32_t longest = 65537u * line_ / 10u;
    return static_cast<uint32_t>(10000000.0 / (line_ * 0.2 + line_ * 0.15 + longest)) + 1;
  }

  // The frame memory for the window, then the line at `percent` of the
  // link's and sample width's full-bandwidth line.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    SetDdrFrame(roiW_, roiH_);
    const uint32_t base = (Link() ? d_.fastLinkLine : kUsb2Line) * (HighBitDepth() ? 2 : 1);
    line_ = LineAtBandwidth(base, percent);
    SendBulkRows(*this, RowList<2>(SensorRow(kLine, line_ & 0xFF), SensorRow(kLine + 1, line_ >> 8)));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The entry's gain codes in one word; the entry is not looked at.
  HRESULT SetSequencerGain(uint32_t, uint16_t gain) override {  // 71
    const uint32_t n = sensor0505::GainStep(d_.gain, gain);
    return bWriteReg(d_.io.sequencer.gain, static_cast<uint16_t>((n * 4 + 1) << 8 | (n * 8 + 4)));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), then the bandwidth with
  // the precise rate again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return SetBandwidth(Pl().bandwidth, true);
  }

  // The I/O times (the I/O part's delay pairs), each one pair list. In a
  // trigger mode both as set. In video mode the first counts back from the
  // exposure's start (one tick from there on); the second stays a
  // microsecond short of its frame, and of nothing when there is none:
  // taken from a frame of no lines it would wrap to all ones.
  HRESULT SetStrobeDelay0(uint32_t us) {
    return SendTime(kTimeAHigh, strobe::StartDelayTicks(triggerMode != 0, us, kTimeALines, line_, TimeClocks()));
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    const strobe::Clocks c = TimeClocks();
    return SendTime(kTimeBHigh,
                    strobe::Ticks(strobe::EndDelayUs(triggerMode != 0, us, kTimeBLines, line_, c), c.ioMHz));
  }

  // The board stopped, the sample width, the sensor's set-up, running, the
  // resolution's window and (colour) the board's processor; the board run.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr;
    if ((hr = bWriteReg(kRun, 0)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    bWriteReg(Reg(kSetUpC), 0x9D);
    bWriteReg(Reg(kSetUpA), 0xF3);
    host::SleepMs(10);
    if ((hr = SendBulkRows(*this, d_.setUp.rows, d_.setUp.count)) < 0) return hr;
    WriteTable(kSetUpEnd);
    ApplyResolution(Resolution());
    host::SleepMs(25);
    if (d_.colour && (hr = IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if ((hr = bWriteReg(kRun, 0xFFFF)) < 0) return hr;
    return bWriteReg(ioboard::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(Reg(kOperation), 0x21);
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: the resolution's readout and whole window, its line without
  // the precise rate, exposure and gain again. The camera object names the
  // still's resolution on the way out too: the preview's comes back then,
  // else the preview would go on at the still's size.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint8_t target = still_.Target(Pl().resolution, res, entering);
    Pl().resolution = target;
    ApplyResolution(target);
    SetBandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
    host::SleepMs(50);
    return S_OK;
  }

 protected:
  // The sensor's trigger list, sent unless the sensor is already in trigger
  // mode (the video list always), then the board's side.
  HRESULT SetSensorTrigger(uint8_t on) override {
    if (!on)
      SendBulkRows(*this, kVideoTable);
    else if (!triggerTable_)
      SendBulkRows(*this, kTriggerTable);
    triggerTable_ = on != 0;
    return bWriteReg(ioboard::kSensorTrigger, on ? 1 : 0);
  }
  void AfterTriggerSwitch(bool) override {}
  // The stream held by the board's pause around a trigger switch.
  HRESULT HoldStream(bool hold) override { return Pause(hold); }
  uint32_t SequencerTicks(uint32_t timeUs) override {
    return strobe::Ticks(timeUs > kSequencerOffsetUs ? timeUs - kSequencerOffsetUs : 0, Io().clockScale);
  }

 private:
  double LineUs() const { return line_ * 0.1; }
  strobe::Clocks TimeClocks() { return {kTimeClockMHz, Io().clockScale}; }

  // The exposure of `lines` and `ticks` in the frame the precise rate asks
  // for (the fastest before one is set), one list.
  HRESULT SendExposure(uint32_t lines, uint64_t ticks) {
    const uint32_t precise = Pl().preciseRate;
    const uint32_t rate = precise ? precise : GetMaxFrameRate();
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
    return SendBulkRows(*this, rows);
  }

  HRESULT SendTime(uint16_t high, uint32_t ticks) {
    const RowList<2> rows(RegRow{high, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF)});
    return SendPairRows(*this, rows);
  }

  void ApplyResolution(uint8_t res) {
    bWriteReg(kResolution, res);
    const ResolutionRow* row = ResolutionRowOf(Cam::model, res);
    SetWindow(static_cast<uint16_t>(row ? row->width : kFullSide), static_cast<uint16_t>(row ? row->height : kFullSide),
              0, 0);
  }

  // A window of w x h from (x, y) in the resolution's pixels: the sensor's
  // readout and rows, the board's crop; its memory, then a flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    roiW_ = w;
    roiH_ = h;
    const uint8_t res = Resolution() < 3 ? Resolution() : 0;
    const auto v = static_cast<uint16_t>(y * kVerticalScale[res]);
    const uint32_t rows = h + kVerticalExtra;
    const RowList<12> list(SensorRow(kReadout, d_.readout[res]), SensorRow(kVerticalStart, v & 0xFF),
                           SensorRow(kVerticalStart + 1, v >> 8), SensorRow(kVerticalSize, rows & 0xFF),
                           SensorRow(kVerticalSize + 1, rows >> 8), SensorRow(kWindowA, 5), SensorRow(kWindowB, 0),
                           SensorRow(kWindowMode, 5), RegRow{kCropWidth, static_cast<uint16_t>(w >> 2)},
                           RegRow{kCropHeight, h},
                           RegRow{kCropLeft, static_cast<uint16_t>((x + kHorizontalOffset[res]) >> 2)},
                           RegRow{kCropTop, static_cast<uint16_t>(kVerticalExtra)});
    SendBulkRows(*this, list);
    SetDdrFrame(w, h);
    return DdrFlush();
  }

  // The frame memory for w x h frames, then the frame's packet words.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const DdrLayout d = DdrLayoutOf(w, h, HighBitDepth());
    SendBulkRows(*this, FrameMemory(d.slotBytes));
    bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((d.words % 64) << 8));
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((d.words / 64) >> 16));
  }

  const sensor0505::Desc& d_;
  uint32_t line_ = kInitialLine;
  uint32_t roiW_ = kFullSide, roiH_ = kFullSide;
  bool triggerTable_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewSensor0505Camera(const sensor0505::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor0505Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
