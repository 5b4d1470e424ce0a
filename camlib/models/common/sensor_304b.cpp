// The camera of the 4096 x 3000 sensor of chip 0x304B from its description
// (Sensor304b): a sensor on a 74.25 MHz clock, binning 2 x 2 (2048 x 1500)
// and 4 x 4 (1008 x 750) itself, behind a board with I/O lines that also
// packs 12-bit samples (3 bytes for 2 pixels). Its register lists are bulk
// records; it switches to a still resolution while streaming.
#include <algorithm>
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_304b_desc.h"
#include "models/common/strobe_delays.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "pipeline/core/pixel_format.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace sensor304b;

constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr double kIoClockMHz = 50.0;
constexpr uint32_t kShutterMargin = 8;
constexpr uint32_t kLongestFrame = 0xFFFFFF;  // 24 bits of frame length
constexpr uint32_t kBinnedMinFrame = 1538, kBinnedLoopLines = 1558;
constexpr uint32_t kFrameOverheadBytes = 4096;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = kOpen;
  s.bracket = 0x08;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.sequencer = {board::kSequencerGain, board::kSequencerTimeHigh, board::kSequencerTimeLow};
  return s;
}();

constexpr RegRow kPulse[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
constexpr uint32_t kDummyExposureUs = 50;
constexpr uint16_t kDummyFrames = 2, kSoftwareSource = 5;

// The colour board's filters: the strength whole in both sharpening
// registers; the denoise tables in 0x8100 on (the cooled boards' rows), the
// level in 0x9F00; both from FPGA version 0x1000 on.
constexpr SonySharpen kSharpen = {board::kSharpenA, board::kSharpenB, 1, 0};
constexpr SonyDenoise kDenoise = [] {
  SonyDenoise d{};
  for (size_t i = 0; i < std::size(d.regs1d); ++i) d.regs1d[i] = boardfilters::kRows1d[i].reg;
  for (size_t i = 0; i < std::size(d.regs2d); ++i) d.regs2d[i] = boardfilters::kRows2d[i].reg;
  d.control = board::kDenoiseLevel;
  return d;
}();
constexpr devcap::CapsRule kFilterCaps = {kIoBoardCaps, devcap::kHwUsm | devcap::kDenoise, 0x1000};

// A class, not a model: the family camera that runs every Sensor304b
// description. Its packed 12-bit frame memory, two binned readouts and
// still switch while streaming are no rule the I/O-line board's camera
// holds.
class Sensor304bCamera : public SonyIoBoard<Sensor304bCamera>, public strobe::KeptDelays<Sensor304bCamera> {
  using Delays = strobe::KeptDelays<Sensor304bCamera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoClockMHz;
  static constexpr strobe::Clocks kStrobeClocks = {kLineClockMHz, kIoClockMHz};

  Sensor304bCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor304b& sensor)
      : SonyIoBoard<Sensor304bCamera>(kSensor, model, cfg, path), d_(sensor) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t offset = time >= 14 ? 14 : (time ? time - 1 : 0);
    const uint32_t d = time - offset;
    const double n = std::floor(double(d) * kLineClockMHz / line_ + 0.5);
    const uint32_t lines = std::max<uint32_t>(n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n), 1);
    const uint32_t ticks = Ticks(d);
    loopLines_ = Binned() ? kBinnedLoopLines : height_ + 42u;
    const uint64_t divisor = uint64_t{line_} * Pl().preciseRate;
    uint32_t frame = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame));
    const uint32_t shutter = fs.shutter;
    frame = fs.frameLength;
    // The board's wait after the exposure: the frame's ticks less the
    // exposure's, at least 11 lines.
    const double frameTicks = std::trunc(double(uint64_t{line_} * loopLines_) * kIoClockMHz / kLineClockMHz);
    const double least = std::trunc(double(uint64_t{line_} * 11) * kIoClockMHz / kLineClockMHz);
    const double exposure = double(time) * kIoClockMHz;
    const double wait = frameTicks > least + exposure ? frameTicks - exposure : least;
    const uint32_t after = wait >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(wait);
    if (d_.keptStrobes) {
      shutter_ = shutter;
      frame_ = frame;
    }
    RowList<15> rows(Bracket(true), Reg(reg::kShutter, shutter & 0xFF), Reg(reg::kShutter + 1, (shutter >> 8) & 0xFF),
                     Reg(reg::kShutter + 2, (shutter >> 16) & 0xFF), Reg(reg::kFrameLength, frame & 0xFF),
                     Reg(reg::kFrameLength + 1, (frame >> 8) & 0xFF), Reg(reg::kFrameLength + 2, (frame >> 16) & 0xFF),
                     Bracket(false), RegRow{board::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
                     RegRow{board::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
                     RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(Ticks(offset))},
                     RegRow{ioboard::kFramePeriodHighLater, static_cast<uint16_t>(after >> 16)},
                     RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(after & 0xFFFF)});
    if (d_.keptStrobes) {
      rows.Add(RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(shutter >> 16)});
      rows.Add(RegRow{ioboard::kShutterLow, static_cast<uint16_t>(shutter & 0xFFFF)});
    }
    return SendBulkRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(kGainHold, Reg(d_.gain, code & 0xFF), Reg(d_.gain + 1, (code >> 8) & 0x01), kGainRelease);
    return SendBulkRows(*this, rows);
  }

  // The sample width switched with the frame memory held, by the slot the
  // model's formats reach.
  void SetHighBitDepth(bool) override {
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }  // 20
  void SetPixelFormat(uint8_t) override {
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }  // 21

  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      DdrFlush();
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      Pl().CallExpoProcBoth();
      SetSensorTrigger(0);
    } else if (triggerMode == 1 || triggerMode == 2) {
      SetSensorTrigger(1);
      if (triggerMode == 1) {
        Io().SetTriggerSource(kSoftwareSource);
      } else {
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        // The dummy frame takes the software source without keeping it.
        if (d_.dummyFrame) Io().WriteTriggerSource(kSoftwareSource);
      }
      if (d_.dummyFrame) DummyFrame();
      Pl().CallExpoProcBoth();
      if (d_.dummyFrame && triggerMode == 2) Io().SetTriggerSource(Io().triggerSource);
      DdrFlush();
      host::SleepMs(10);
    }
    Pause(false);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr = S_OK;
    if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
    if (count == 0) {
      // The re-arm ends at its first failure, but the paused stream always
      // goes on.
      const auto rearm = [this] {
        HRESULT step = Pause(true);
        if (step < 0) return step;
        host::SleepMs(10);
        if ((step = SetSensorTrigger(0)) < 0 || (step = Io().SetIoReg03(1)) < 0) return step;
        host::SleepMs(50);
        if ((step = SetSensorTrigger(1)) < 0) return step;
        return DdrFlush();
      };
      FirstFailure first(rearm());
      first.Keep(Pause(false));
      if (first.Result() < 0) return first.Result();
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource != 5 && !Mixed()) return S_OK;
    return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
  }

  uint32_t GetCaps() override {  // 3
    return d_.filters ? BoardCapsOf(*this, kFilterCaps) : SonyIoBoardBase::GetCaps();
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t d = uint64_t{minFrame_} * line_;
    return d ? static_cast<uint32_t>(kFrameClock10 / d) : 0;
  }
  // The least rate of the longest frame (0xFFFFFE lines) is 0.3 frames a
  // second at the fast full-resolution line, 0.1 at every other: kept as
  // those values rather than computed through a product that passes 32 bits.
  uint32_t GetMinFrameRate() override { return d_.slowestOfLongestFrame && baseLine_ == 1041 ? 3 : 1; }  // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT SetSharpen(int32_t value) override {  // 55
    return d_.filters ? SendSonySharpen(*this, kSharpen, value) : SonyIoBoardBase::SetSharpen(value);
  }
  HRESULT SetDenoise(int32_t level) override {  // 56
    return d_.filters ? SendSonyDenoise(*this, kDenoise, level) : SonyIoBoardBase::SetDenoise(level);
  }
  WordList GetWordList() override {  // 64
    return d_.words ? WordList{d_.words, d_.wordCount} : SonyIoBoardBase::GetWordList();
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(10);
    HRESULT hr = StandbySensor(0);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    // The readout list with the model's value in its last row.
    constexpr RegRow kLast = kReadout[std::size(kReadout) - 1];
    RowList<std::size(kReadout)> readout;
    for (size_t i = 0; i + 1 < std::size(kReadout); ++i) readout.Add(kReadout[i]);
    readout.Add(RegRow{kLast.reg, static_cast<uint16_t>((kLast.value & 0xFF00) | d_.readoutLast)});
    if ((hr = SendBulkRows(*this, kClockSetup)) < 0 || (hr = SendBulkRows(*this, kSetup)) < 0 ||
        (hr = SendBulkRows(*this, readout)) < 0)
      return hr;
    SetModeRegs();
    RowList<std::size(kRun) + 1> run;
    for (const RegRow& r : kRun) run.Add(r);
    if (d_.timingOn) run.Add(RegRow{board::kTimingOn, 1});
    if ((hr = SendBulkRows(*this, run)) < 0) return hr;
    if (d_.ispDemosaic) IspSetup(4, d_.ispDemosaic);
    if (triggerMode) {
      host::SleepMs(20);
      SetSensorTrigger(1);
      if ((hr = bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0) return hr;
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    return DdrFlush();
  }

  HRESULT Standby() override { return StandbySensor(10); }

  // The camera object names the still resolution on the way in and out.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    StandbySensor(10);
    SetModeRegs();
    Bandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
    const RegRow wake = Reg(reg::kStandby, 0), release = Reg(reg::kSetting, 0);
    bWriteReg(wake.reg, wake.value);
    host::SleepMs(10);
    bWriteReg(release.reg, release.value);
    // A raw still passes the board's ISP by.
    if (d_.ispDemosaic) IspEn(!(entering && raw));
    return DdrFlush();
  }

  // The strobe delays: counted from the kept shutter and frame where the
  // board derives them, else the I/O part's own.
  HRESULT SetStrobeDelay0(uint32_t us) {
    return d_.keptStrobes ? Delays::SetStrobeDelay0(us) : Io().CIoUsb::SetDelayPair1C(us);
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    return d_.keptStrobes ? Delays::SetStrobeDelay1(us) : Io().CIoUsb::SetDelayPair20(us);
  }
  strobe::FrameLines StrobeFrame() const { return {triggerMode != 0, shutter_, frame_, line_}; }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<7> rows(Reg(reg::kStandby, 1), Reg(reg::kSetting, 1), Reg(reg::kTrigger, on), Reg(reg::kStandby, 0),
                          vantrel::Pause(5), Reg(reg::kSetting, 0), RegRow{ioboard::kSensorTrigger, on});
    return SendBulkRows(*this, rows);
  }
  void AfterTriggerSwitch(bool) override {}
  HRESULT SoftwarePulse() override { return SendBulkRows(*this, kPulse); }
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendBulkRows(*this, rows, count); }
  // The sequencer's exposure less 3 us (exposures of 3 us or less: one).
  uint32_t SequencerTicks(uint32_t timeUs) override { return Ticks(timeUs > 3 ? timeUs - 3 : (timeUs ? 1 : 0)); }

 private:
  bool Binned() { return Resolution() != 0; }
  bool Packed() { return Pl().pixelFormat == pl::kRaw12Pack; }
  bool Eight() { return Pl().pixelFormat == pl::kRaw8; }
  // One software-triggered frame of 50 us (two frames a trigger for it),
  // then the kept frames per trigger again.
  void DummyFrame() {
    SetExpoTime(kDummyExposureUs);
    const RowList<5> rows(RegRow{ioboard::kTriggerCount, kDummyFrames}, kPulse[0], kPulse[1], kPulse[2],
                          RegRow{ioboard::kTriggerCount, Io().reg03});
    SendBulkRows(*this, rows);
    host::SleepMs(10);
  }
  static uint32_t Ticks(double us) {
    const double t = std::trunc(us * kIoClockMHz);
    return t >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(t);
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const bool binned = Binned();
    minFrame_ = binned ? kBinnedMinFrame : height_ + 42u;
    SetDdrFrame(width_, height_);
    if (Link())
      baseLine_ = binned || Eight() ? 1041 : Packed() ? 1250 : 1595;
    else
      baseLine_ = (binned ? 4404u : 9132u) * (HighBitDepth() ? 2u : 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<4> rows(Bracket(true), Reg(reg::kLineLength, line_ & 0xFF), Reg(reg::kLineLength + 1, line_ >> 8),
                          Bracket(false));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  void SetModeRegs() {
    const uint8_t res = Resolution();
    const RowList<5> rows(Reg(reg::kReadoutMode, res ? 0x11 : 0x00), Reg(reg::kWindowMode, res ? 0x00 : 0x03),
                          RegRow{ioboard::kBinning, static_cast<uint16_t>(res == 2 ? d_.quarterMode : res)},
                          RegRow{board::kQuarter, static_cast<uint16_t>(res == 2 ? 1 : 0)},
                          RegRow{board::kModeClear, static_cast<uint16_t>(res == 2 ? d_.quarterClear : 0)});
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint8_t res = Resolution();
    if (res == 2 && d_.quarterTwice) {
      const RowList<4> rows(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 2)},
                            RegRow{bulkreg::kCropHeight, static_cast<uint16_t>(2 * h)},
                            RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 2 + 1)},
                            RegRow{bulkreg::kCropTop, static_cast<uint16_t>(2 * y + d_.cropTop)});
      SendBulkRows(*this, rows);
    } else if (res != 0) {
      const RowList<4> rows(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{bulkreg::kCropHeight, h},
                            RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 4 + (res == 1 ? 1 : 0))},
                            RegRow{bulkreg::kCropTop, static_cast<uint16_t>(y + (res == 1 ? d_.cropTop : 4))});
      SendBulkRows(*this, rows);
    } else {
      const uint32_t cw = w + 16u, ch = h + 8u;
      const RowList<12> rows(Reg(reg::kWindow, x & 0xFF), Reg(reg::kWindow + 1, (x >> 8) & 0x1F),
                             Reg(reg::kWindow + 2, y & 0xFF), Reg(reg::kWindow + 3, (y >> 8) & 0x0F),
                             Reg(reg::kWindow + 4, cw & 0xFF), Reg(reg::kWindow + 5, (cw >> 8) & 0x1F),
                             Reg(reg::kWindow + 6, ch & 0xFF), Reg(reg::kWindow + 7, (ch >> 8) & 0x0F),
                             RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{bulkreg::kCropHeight, h},
                             RegRow{bulkreg::kCropLeft, 2}, RegRow{bulkreg::kCropTop, d_.cropTop});
      SendBulkRows(*this, rows);
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  // The frame memory's slots, then the frame's packets: 12-bit samples
  // packed, 8-bit ones, or 16-bit ones.
  void SetDdrFrame(uint16_t w, uint16_t h) {
    const uint32_t pixels = uint32_t{w} * h;
    const bool packed = Packed();
    const uint32_t bytes = (packed ? 3 * pixels / 2 : Eight() ? pixels : 2 * pixels) + kFrameOverheadBytes;
    RowList<6> memory;
    if (d_.packing) memory.Add(RegRow{board::kPacking, static_cast<uint16_t>(packed ? 1 : 3)});
    for (const RegRow& r : FrameMemory(bytes)) memory.Add(r);
    SendBulkRows(*this, memory);
    PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, Eight() ? 1 : 2);
    if (packed) {
      // Packed samples count in bits: 128-bit units, a partial one whole.
      const uint32_t bits = 12 * pixels;
      p = {static_cast<uint16_t>(((bits / 128 + 4) % 64 + (bits % 128 ? 1 : 0)) * 256), (bits + 512) / 8192};
    }
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  const Sensor304b& d_;
  uint32_t line_ = 842;
  uint32_t width_ = 4096, height_ = 3000;
  uint32_t minFrame_ = 4216;
  uint32_t baseLine_ = 842;
  uint32_t loopLines_ = 3042;
  uint32_t shutter_ = 10, frame_ = 0;  // the last exposure's, where the strobe delays count from them
  StillReturn still_;
};

}  // namespace

ICam* NewSensor304bCamera(const Sensor304b& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor304bCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
