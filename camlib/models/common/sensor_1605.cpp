// The camera of the monochrome sensor of chip 0x1605 on the cooled I/O-line
// board, from its description (sensor1605::Desc): compiled once for the
// models that are their description alone. The board passes its registers
// 0x1000 to 0x11FF to the sensor's 8-bit registers; lines, exposure clocks
// and frame rates count the sensor's 48 MHz clock. The frame length follows
// the precise rate, the exposure stretches it; the window counts two sensor
// lines an output line in the binned mode. Trigger modes arm the board after
// a short exposure, with the stream paused around the switch; an exposure
// sequencer, a frame memory; on the cooled board a TEC with fan and a window
// heater (sensor1605::Board tells the boards apart).
#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_map.h"
#include "models/boards/wide_io_map.h"
#include "models/common/frame_memory_io_board.h"
#include "models/common/sensor_1605_desc.h"
#include "models/common/sensor_9701.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using sensor1605::Sensor;

// The board's registers.
constexpr uint16_t kModeBinned = board27::kReadoutMode, kModePair = 0x0D00, kModePairEnd = 0x0E00;
constexpr uint16_t kLine = board27::kLineLength, kFrameHigh = board27::kFrameHigh, kFrameLow = board27::kFrameLow;
constexpr uint16_t kCropWidth = board27::kCropWidth, kCropHeight = board27::kCropHeight, kCropLeft = board27::kCropLeft,
                   kCropTop = board27::kCropTop;
constexpr uint16_t kCgMode = 0x0C00, kLowNoiseMode = 0x0F00;
constexpr uint16_t kTriggerReset = 0xB400;  // 0 clears the trigger state, 1 arms it
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kHeldHigh = ioboard::kShutterHigh, kHeldLow = ioboard::kShutterLow;  // the line x shutter clocks
constexpr uint16_t kPeriodTop = wideio::kReadoutTop, kPeriodHigh = wideio::kReadoutMid,
                   kPeriodLow = wideio::kReadoutLow;
constexpr uint16_t kSeqExposureTop = 0xEC44, kSeqExposureHigh = 0xEC45, kSeqExposureLow = 0xEC46;
constexpr uint16_t kSeqShutterHigh = wideio::kEntryShutterHigh, kSeqShutterLow = wideio::kEntryShutterLow,
                   kSeqFrameHigh = 0xEC4A, kSeqFrameLow = 0xEC49;
constexpr uint16_t kSeqHeldHigh = 0xEC47, kSeqHeldLow = 0xEC48, kSeqGain = wideio::kEntryGain;
constexpr uint16_t kTecVoltageOld = 0x7200;  // before firmware revision 256
constexpr uint32_t kPeriodLines = 630;       // the trigger frame's lines the board counts
constexpr uint32_t kArmingExposureUs = 100;  // the exposure the board is armed with
constexpr uint32_t kFrameMargin = 30;        // lines a frame keeps beyond the window
constexpr uint16_t kWindowLines = 12, kWindowStart = 24;
constexpr uint32_t kLeastExposureLines = 2;
constexpr uint8_t kSoftwareSource = 5;
// The gain pair in HDR with the low-noise readout off (the uncooled board's
// own), and a sequencer entry's in HDR.
constexpr sensor9701::GainPair kHdrGain = {24, 2}, kHdrGainUncooled = {62, 2}, kHdrSequencerGain = {16, 2};
constexpr uint32_t kStopMs = 100, kStopMsUncooled = 10;

// A class, not a model: the family camera that runs every sensor1605::Desc
// description.
class Sensor1605Camera : public FrameMemoryIoBoard<Sensor1605Camera> {
  using Base = FrameMemoryIoBoard<Sensor1605Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = 48.0;

  Sensor1605Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const sensor1605::Desc& desc)
      : Base(desc.io, model, cfg, path, desc.clockMHz, {1600, 800, 600, 600, 800}), d_(desc) {}

  uint32_t GetCaps() override {  // 3
    const uint32_t hdr = Cooled() ? 0 : devcap::kHdrKb;
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kSeqFollowsRate | hdr, 0, 0, true});
  }

  // The frame from the precise rate, stretched behind a longer exposure;
  // the shutter, the frame, the exposure's clocks and the trigger frame's
  // in one list, the sensor held around its shutter. The uncooled board
  // takes the shutter without the hold and counts the shortest frame's
  // clocks as the readout.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Timing t = TimingOf(time);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.rateFrame,
              this->Pl().preciseRate.load(), line_);
    const uint32_t s = t.f.shutter, held = line_ * s;
    if (!Cooled()) {
      const uint64_t readout = uint64_t{line_} * vmaxMin_;
      const RowList<14> rows(
          Sensor(sensor1605::kShutter, s & 0xFF), Sensor(sensor1605::kShutter + 1, (s >> 8) & 0xFF),
          Sensor(sensor1605::kShutter + 2, (s >> 16) & 0xFF), Sensor(sensor1605::kShutter + 3, (s >> 24) & 0x0F),
          RegRow{kFrameHigh, LowWord(t.f.frame >> 16)}, RegRow{kFrameLow, LowWord(t.f.frame)},
          RegRow{kExposureTop, LowWord(t.clocks >> 32)}, RegRow{kExposureHigh, LowWord(t.clocks >> 16)},
          RegRow{kExposureLow, LowWord(t.clocks)}, RegRow{kHeldHigh, LowWord(held >> 16)},
          RegRow{kHeldLow, LowWord(held)}, RegRow{kPeriodTop, LowWord(readout >> 32)},
          RegRow{kPeriodHigh, LowWord(readout >> 16)}, RegRow{kPeriodLow, LowWord(readout)});
      return SendBulkRows(*this, rows);
    }
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const RowList<20> rows(
        RegRow{kLine, 0}, RegRow{kFrameHigh, 0}, RegRow{kFrameLow, 0}, Sensor(sensor1605::kControl, sensor1605::kHeld),
        Sensor(sensor1605::kShutter, s & 0xFF), Sensor(sensor1605::kShutter + 1, (s >> 8) & 0xFF),
        Sensor(sensor1605::kShutter + 2, (s >> 16) & 0xFF), Sensor(sensor1605::kShutter + 3, (s >> 24) & 0x0F),
        RegRow{kFrameHigh, LowWord(t.f.frame >> 16)}, RegRow{kFrameLow, LowWord(t.f.frame)},
        RegRow{kExposureTop, LowWord(t.clocks >> 32)}, RegRow{kExposureHigh, LowWord(t.clocks >> 16)},
        RegRow{kExposureLow, LowWord(t.clocks)}, RegRow{kHeldHigh, LowWord(held >> 16)},
        RegRow{kHeldLow, LowWord(held)}, RegRow{kPeriodTop, LowWord(period >> 32)},
        RegRow{kPeriodHigh, LowWord(period >> 16)}, RegRow{kPeriodLow, LowWord(period)},
        Sensor(sensor1605::kControl, sensor1605::kRunning), RegRow{kLine, LowWord(line_)});
    return SendBulkRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const sensor9701::GainPair g = !Hdr() || this->Pl().GetLowNoise() ? GainPairOf(gain)
                                   : Cooled()                         ? kHdrGain
                                                                      : kHdrGainUncooled;
    const RowList<2> rows(Sensor(sensor1605::kGainA, g.a), Sensor(sensor1605::kGainB, g.b));
    return SendBulkRows(*this, rows);
  }

  // In trigger mode the board armed again and the stored source taken;
  // the frame memory flushed.
  HRESULT StartStep() override {  // 19
    if (this->triggerMode) {
      HRESULT hr = SetSensorTrigger(1);
      if (hr < 0 || (hr = this->Io().SetTriggerSource(this->Io().triggerSource)) < 0) return hr;
    }
    return DdrFlush();
  }

  void SetHighBitDepth(bool on) override {  // 20
    this->bWriteReg(ioboard::kHighBitDepth, on ? 1 : 0);
    Bandwidth(this->Pl().bandwidth, true);
  }

  // The camera's new mode with the stream paused, 50 ms before it goes on.
  void SetTriggerMode() override {  // 22
    this->Pause(true);
    if (this->triggerMode == 0) {
      SetSensorTrigger(0);
      this->bWriteReg(ioboard::kMixedTrigger, 0);
      if (this->bWriteReg(ioboard::kSequencer, 0) >= 0) this->Pl().CallExpoProcBoth();
    } else if (this->triggerMode == 1) {
      SetSensorTrigger(1);
      this->Io().SetTriggerSource(kSoftwareSource);
    } else if (this->triggerMode == 2) {
      SetSensorTrigger(1);
      this->bWriteReg(ioboard::kMixedTrigger, this->Mixed() ? 1 : 0);
    }
    host::SleepMs(50);
    this->Pause(false);
  }

  // 0xFFFF runs the board on; 0 re-arms it with the stream paused, every
  // step tried and the stream always let go again, the first failure the
  // result; any other count is a burst, released by the software pulse when
  // software triggers count.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
    if (count == 0 && !Cooled()) return Rearm();
    if (count == 0) {
      FirstFailure first(this->Pause(true));
      first.Keep(DdrFlush());
      first.Keep(this->bWriteReg(kRun, 0xFFFF));
      first.Keep(this->bWriteReg(ioboard::kSensorTrigger, 0));
      host::SleepMs(10);
      SetExpoTime(kArmingExposureUs);
      first.Keep(this->bWriteReg(kRun, 0));
      first.Keep(this->bWriteReg(kRun, 1));
      first.Keep(DdrFlush());
      this->Pl().CallExpoProcBoth();
      first.Keep(this->bWriteReg(ioboard::kSensorTrigger, 1));
      first.Keep(DdrFlush());
      first.Keep(this->Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    if ((hr = this->Io().SetIoReg03(count)) < 0) return hr;
    if (this->Io().triggerSource != kSoftwareSource && !this->Mixed()) return S_OK;
    return SendBulkRows(*this, ioboard::kPulseRows);
  }

  // Rows to 4, columns to 16; at least 128 columns and the least rows of
  // the resolution, grown away from the nearer edge.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    RoiRule rule = d_.io.roi;
    if (Binned()) rule.minHeight = d_.binnedMinHeight;
    NormalizeRoiRule(rect, rule, this->Resolution(), this->RowWidth(), this->RowHeight());
    return S_OK;
  }

  // The cooling of the cooled board; the uncooled one keeps the family's.
  HRESULT SetHeat(uint16_t level) override {  // 32
    return Cooled() ? poweredcooling::SetHeat(*this, level) : SonyIoBoardBase::SetHeat(level);
  }
  HRESULT SetTEC(int32_t on) override {  // 33
    return Cooled() ? cooling_.SetTec(*this, on != 0) : SonyIoBoardBase::SetTEC(on);
  }
  HRESULT SetTECTarget(int32_t target) override {  // 34
    return Cooled() ? cooling_.SetTecTarget(*this, target) : SonyIoBoardBase::SetTECTarget(target);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    return Cooled() ? cooling_.SetFan(*this, level) : SonyIoBoardBase::SetFan(level);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    this->bWriteReg(kCgMode, static_cast<uint16_t>(mode & 0xFF));
    return this->Pl().CallExpoProcGain();
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return Cooled() ? cooling_.Temperature(*this, temperature) : ReadFamilyBoardTemperature(*this, temperature);
  }

  // The whole start-up again with the new setting, the camera's region,
  // bandwidth and speed kept; a start-up that failed is the result.
  HRESULT SetLowNoise(int32_t on) override {  // 39
    if (!Cooled()) return SonyIoBoardBase::SetLowNoise(on);
    this->bWriteReg(kRun, 0);
    host::SleepMs(100);
    const HRESULT init = InitSensor();
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    const RECT stored{this->roiDevice[0], this->roiDevice[1], this->roiDevice[2], this->roiDevice[3]};
    const RECT r = WholeWindowIfZero(stored, this->RowWidth(), this->RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    Bandwidth(this->Pl().bandwidth, true);
    SetDdrFrame(width_, height_);
    Bandwidth(this->Pl().bandwidth, false);
    this->Pl().SetSpeed(this->Pl().speed, true);
    return init < 0 ? init : S_OK;
  }

  // The frame memory held while the FIFO is reset; the first failure ends it.
  HRESULT DdrFlush() override {  // 49
    HRESULT hr = this->bWriteReg(ioboard::kFlushStrobe, 1);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = this->bFifoReset()) < 0) return hr;
    host::SleepMs(30);
    if ((hr = this->bWriteReg(ioboard::kFlushStrobe, 0)) < 0) return hr;
    host::SleepMs(1);
    return S_OK;
  }

  uint32_t GetMaxFrameRate() override { return ShortestFrameRate(); }           // 51
  uint32_t GetMinFrameRate() override { return LongestFrameRate(268435453u); }  // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT ResetTrigger() override {  // 57
    if (!Cooled()) return SonyIoBoardBase::ResetTrigger();
    const HRESULT hr = this->bWriteReg(kTriggerReset, 0);
    return this->triggerMode ? this->bWriteReg(kTriggerReset, 1) : hr;
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = this->bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on & 0xFF));
    if (hr < 0) return hr;
    if (!(on & 0xFF)) this->Pl().CallExpoProcBoth();
    return S_OK;
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const Timing t = TimingOf(time);
    const uint32_t s = t.f.shutter, held = line_ * s;
    // The uncooled board keeps the frame's low half at the higher register.
    const uint16_t frameHigh = LowWord(t.f.frame >> 16), frameLow = LowWord(t.f.frame);
    const RowList<10> rows(
        RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{kSeqExposureTop, LowWord(t.clocks >> 32)},
        RegRow{kSeqExposureHigh, LowWord(t.clocks >> 16)}, RegRow{kSeqExposureLow, LowWord(t.clocks)},
        RegRow{kSeqShutterHigh, LowWord(s >> 16)}, RegRow{kSeqShutterLow, LowWord(s)},
        RegRow{kSeqFrameHigh, Cooled() ? frameHigh : frameLow}, RegRow{kSeqFrameLow, Cooled() ? frameLow : frameHigh},
        RegRow{kSeqHeldHigh, LowWord(held >> 16)}, RegRow{kSeqHeldLow, LowWord(held)});
    return SendBulkRows(*this, rows);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const sensor9701::GainPair g = Hdr() ? kHdrSequencerGain : GainPairOf(gain);
    const HRESULT hr = this->bWriteReg(ioboard::kSequencerIndex, LowWord(index));
    if (hr < 0) return hr;
    return this->bWriteReg(kSeqGain, static_cast<uint16_t>((g.b << 8) + g.a));
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!Cooled()) return SonyIoBoardBase::GetTecVoltage(voltage);
    return poweredcooling::ReadTecVoltage(*this, voltage,
                                          this->revision < 256 ? kTecVoltageOld : poweredcooling::reg::kTecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), then the bandwidth again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return Bandwidth(this->Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }

  // The board stopped, then 100 ms (the uncooled board 10 ms).
  HRESULT Standby() override {
    const HRESULT hr = this->bWriteReg(kRun, 0);
    host::SleepMs(Cooled() ? kStopMs : kStopMsUncooled);
    return hr;
  }

  // The still's resolution on the way in, the preview's again on the way out
  // (the camera object names the still's both times), programmed with the
  // sensor held and the board stopped.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    this->Pl().resolution = still_.Target(this->Resolution(), res, entering);
    WriteRow(Sensor(sensor1605::kControl, sensor1605::kHeld));
    this->bWriteReg(kRun, 0);
    WriteModeTable();
    host::SleepMs(50);
    WriteRow(Sensor(sensor1605::kControl, sensor1605::kRunning));
    return this->bWriteReg(kRun, 0xFFFF);
  }

 protected:
  // The board out of (0) or into trigger mode: out, the memory flushed and
  // the board run on; in, armed after the short exposure with the real one
  // sent again. The first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (!on) return RunOn();
    if ((hr = SetExpoTime(kArmingExposureUs)) < 0 || (hr = this->bWriteReg(kRun, 0)) < 0 ||
        (hr = this->bWriteReg(kRun, 1)) < 0 || (hr = DdrFlush()) < 0)
      return hr;
    this->Pl().CallExpoProcBoth();
    return this->bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override {}

 private:
  // An exposure's clocks, and the frame and shutter for its lines.
  struct Timing {
    uint64_t clocks;
    uint32_t rateFrame;  // the precise rate's frame, before the exposure stretches it
    sensor9701::FrameShutter f;
  };
  Timing TimingOf(uint32_t time) {
    const double x = time * d_.clockMHz;
    const auto clocks = static_cast<uint64_t>(x);
    const double lines = x / line_ + 0.5;
    const uint32_t l = lines > 4294967295.0 ? 0 : static_cast<uint32_t>(lines);
    const uint32_t frame = PreciseFrame();
    return {clocks, frame, sensor9701::FrameFor(std::max(l, kLeastExposureLines), frame)};
  }

  // The uncooled board's re-arm with the stream paused: the arming ends at
  // its first failure, and the stream is let go again whatever came of it
  // (its first failure is the result).
  HRESULT Rearm() {
    HRESULT hr = this->Pause(true);
    if (hr >= 0) {
      host::SleepMs(10);
      if ((hr = SetSensorTrigger(1)) >= 0) hr = DdrFlush();
    }
    const HRESULT released = this->Pause(false);
    host::SleepMs(10);
    return hr < 0 ? hr : released < 0 ? released : S_OK;
  }

  bool Binned() { return this->Resolution() == 1; }
  bool Cooled() const { return d_.board == sensor1605::Board::kCooled; }
  bool Hdr() { return this->Pl().GetCG() == 2; }
  static sensor9701::GainPair GainPairOf(uint16_t gain) { return sensor9701::GainPairOf(gain, false, 0xFFFF); }
  HRESULT WriteRow(const RegRow& row) { return this->bWriteReg(row.reg, row.value); }

  // The sensor start-up: depth, conversion gain and low-noise flags, the
  // image of the setting (a failure ends it), the settling writes, the
  // mode, then the writes that run the board (a failure ends it). The
  // uncooled board waits 1 ms first, has no low-noise flag, stops at a
  // failing settling write and leaves the bandwidth to the window.
  HRESULT InitSensor() {
    const bool lowNoise = this->Pl().GetLowNoise();
    if (!Cooled()) host::SleepMs(1);
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    this->bWriteReg(kCgMode, this->Pl().GetCG());
    if (Cooled()) this->bWriteReg(kLowNoiseMode, lowNoise ? 1 : 0);
    const RowTable& image = lowNoise ? d_.lowNoiseImage : d_.normalImage;
    HRESULT hr = SendBulkRows(*this, image.rows, image.count);
    if (hr < 0) return hr;
    hr = this->WriteTable(d_.settle.rows, d_.settle.count);
    if (hr < 0 && !Cooled()) return hr;
    host::SleepMs(3);
    WriteModeTable();
    if ((hr = this->WriteTable(d_.run.rows, d_.run.count)) < 0) return hr;
    return S_OK;
  }

  // The readout of the resolution, its whole window, the bandwidth and the
  // exposure and gain again.
  void WriteModeTable() {
    const uint16_t binned = Binned() ? 1 : 0;
    const RowList<3> rows(RegRow{kModeBinned, binned}, RegRow{kModePair, binned}, RegRow{kModePairEnd, 0});
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    if (!Cooled()) return;
    Bandwidth(this->Pl().bandwidth, false);
    this->Pl().CallExpoProcBoth();
  }

  // The window of w x h from (x, y): the sensor's start line and lines
  // (twice as many binned) and the board's crop, then its memory, flushed.
  // Both parts of the start line come from the same sum.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const bool binned = Binned();
    const uint32_t k = binned ? 2 : 1;
    const auto start = static_cast<uint16_t>(k * y + kWindowStart);
    const auto lines = static_cast<uint16_t>(k * h + kWindowLines);
    const RowList<7> rows(Sensor(sensor1605::kRowStart, start),
                          Sensor(sensor1605::kRowStart + 1, static_cast<uint16_t>(((start >> 8) & 7) + (lines << 3))),
                          Sensor(sensor1605::kRowStart + 2, static_cast<uint16_t>(lines >> 5)),
                          RegRow{kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{kCropHeight, h},
                          RegRow{kCropLeft, static_cast<uint16_t>(x / 4 + (binned ? 2 : 5))},
                          RegRow{kCropTop, static_cast<uint16_t>(binned ? 7 : 13)});
    SendBulkRows(*this, rows);
    SetDdrFrame(width_, height_);
    DdrFlush();
  }

  // The frame memory for w x h (twice the bytes above 8 bits), then the
  // packets a row takes as single writes.
  void SetDdrFrame(uint32_t w, uint32_t h) { this->WriteFrameMemory(w, h, kPackets, Cooled()); }
  static constexpr PacketRule kPackets = PacketRule::kRowPacketsHalfUnit;

  // The shortest frame, the memory, the line at `percent` of the bandwidth
  // (the USB 2.0 row's own at full resolution above 8 bits, the low-noise
  // readout's, or the sensor's), then the precise rate again when asked.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const uint32_t base = !this->Link() && this->Resolution() == 0 && this->HighBitDepth() ? d_.usb2WideLine
                          : this->Pl().GetLowNoise()                                       ? d_.lowNoiseLine
                                                                                           : d_.line;
    return ApplyBandwidth((Binned() ? 2 * height_ : height_) + kFrameMargin, base, kPackets, percent, apply, Cooled());
  }

  const sensor1605::Desc& d_;
  BoardCooling cooling_{BoardCooling::Writes::kIoLine};
  StillReturn still_;
};

}  // namespace

ICam* NewSensor1605Camera(const sensor1605::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1605Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
