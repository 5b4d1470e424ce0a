// The camera of the short-wave-infrared 2048 x 1536 Sony sensor on either of
// its two I/O-line boards (swir_sony_sensor.h), and of its 2560 x 2048
// sibling on four boards of the same two kinds (swir_sony_5240.h), and of
// the 1280 x 1024 and 640 x 512 sensors on the cooled board and the later
// one (common/swir_sony_cooled.h, group13/swir_sony_640.h), which
// describe what they do otherwise: exposure, frame and line
// length on the sensor's bridged registers with the board's I/O timing
// beside them, up to eight regions of the sensor in one frame, the
// sensor's own trigger switch, the cooled board's TEC and fan.
// A class of its own: its sensor sets its trigger mode, window and regions
// in a setting sequence around the board's trigger enable, its regions are
// counted from the sensor's far rows, and its frame length and shutter
// follow a frame clock that the later board may run faster for 8-bit
// samples; no rule of the I/O-line boards' descriptions holds these, and no
// other camera has these sensors.
#include <cmath>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/common/board_denoise.h"
#include "models/common/swir_2560_sensor.h"
#include "models/common/swir_board.h"
#include "models/common/swir_cooled_services.h"
#include "models/common/swir_sony_sensor.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace swirsony;
namespace sen = swirsony::sensor;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kMaxRegions = 8;
constexpr uint32_t kLongestFrame = 0xFFFFFF;  // 24 bits of frame length
constexpr uint32_t kMinWidth = 128, kMinHeight = 8;
constexpr double kLongestExposureUs = 60000000.0;
constexpr uint16_t kMostDepthRows = 8;   // rows of a bit-depth set
constexpr uint16_t kMostStartRows = 20;  // rows of a start table
// The cooled board's TEC and fan block.
constexpr BoardTec kCooledTec = {cooled::kPower,    cooled::kFanOn,         cooled::kTecSetUp,
                                 cooled::kTecLimit, cooled::kTecLimitValue, cooled::kTecOff,
                                 cooled::kFanOff,   cooled::kTecTarget,     cooled::kTecVoltage};
constexpr poweredcooling::TecBlock BlockOf(const BoardTec& t, bool reportsFailures = false) {
  return {t.power, t.fan, t.drive, t.limit, t.limitValue, t.off, reportsFailures, t.fanOff};
}

uint32_t Truncated(double v) { return v >= 4294967295.0 ? 0xFFFFFFFFu : v > 0 ? static_cast<uint32_t>(v) : 0; }

class SwirSonyCamera : public SonyIoBoard<SwirSonyCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoMHz;

  SwirSonyCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board& board)
      : SonyIoBoard<SwirSonyCamera>(board.io, model, cfg, path),
        d_(board),
        line_(board.sensor->startLine),
        baseLine_(board.sensor->startBaseLine ? board.sensor->startBaseLine : board.sensor->startLine),
        winW_(board.sensor->startWidth),
        winH_(board.sensor->startHeight),
        minFrame_(board.sensor->startMinFrame),
        readoutFrame_(board.sensor->startTriggerFrame) {}

  // The trailer's stamps count the board's clock.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts = kUsb;
    const bool boardTicks = d_.boardTicksFromVersion && fpgaVersion >= d_.boardTicksFromVersion;
    consts.tickMHz = d_.ticksAtSensorClock && !boardTicks ? LineMHz() : d_.tickMHz;
    const int result = UsbReadFrame(*this, *this, consts, frame, width, height, abort);
    if (result == 1 && NewerShutterBoard()) FlagMarkedFrame(frame, width, height, 0);
    return result;
  }

  uint32_t GetCaps() override {  // 3
    const uint32_t cooled = (d_.cooled ? devcap::kHwUsm : 0) | (d_.cooled || d_.boardDenoise ? devcap::kDenoise : 0);
    const uint32_t shutter = NewerShutterBoard() ? devcap::kMechanicalShutter : 0;
    return BoardCapsOf(
        *this,
        {kIoBoardCaps | devcap::kLoopTrigger | devcap::kSeqFollowsRate | cooled | d_.moreCaps | shutter, 0, 0, true});
  }

  // Exposure lines of the sensor clock, the frame stretched behind a long
  // exposure, the shutter counted from the frame's end; the board's I/O
  // timing (exposure, readout and frame period) beside them.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t d = time - 8;                 // as the board counts, unsigned
    const double m = LineMHz();
    const double lines = std::trunc(d * m / line_ + 0.5);
    uint32_t v = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
    if (v == 0 && d_.zeroLinesAsOne) v = 1;
    const uint32_t rate = PreciseRate();
    const uint32_t divisor = line_ * rate;
    uint32_t frame = divisor ? FrameClock() / divisor : 0;
    if (frame < minFrame_) frame = minFrame_;
    if (EvenFrame()) frame += frame & 1;
    readoutFrame_ = FrameOfWindow();
    const uint32_t margin = d_.sensor->shutterLines;
    uint32_t shutter = margin;
    const bool fits = v == 0 || v < frame - margin;
    if (v != 0 && fits) {
      shutter = frame - v;
    } else if (v != 0) {
      frame = v >= kLongestFrame - margin ? kLongestFrame : v + margin;
    }
    if (EvenShutter()) shutter += shutter & 1;
    const uint32_t o = Truncated(kIoMHz * d);
    const uint32_t r = Truncated(kIoMHz * (rate ? 10000000u / rate : 0));
    const uint32_t k = Truncated(line_ * kIoMHz * readoutFrame_ / m);
    RowList<16> list(Hold(true));
    list.Add(SenWide(sen::kShutter, shutter));
    list.Add(SenWide(sen::kFrameLength, frame));
    list.Add(Hold(false));
    if (d_.fitRegister) list.Add(Pair(d_.fitRegister, fits && Pl().CurrentSettings().AntiShutterEffect ? 1 : 0));
    list.Add(Pair(ioboard::kExposureHigh, o >> 16));
    list.Add(Pair(ioboard::kExposureLow, o));
    list.Add(Pair(ioboard::kExposureOffset, static_cast<uint32_t>(kIoMHz * 8)));
    list.Add(Pair(d_.readoutHigh, k >> 16));
    list.Add(Pair(ioboard::kFramePeriodLow, k));
    list.Add(Pair(ioboard::kLoopPeriodHigh, r >> 16));
    list.Add(Pair(ioboard::kLoopPeriodLow, r));
    return Send(list);
  }

  // The gain in 0.1 dB, nine bits, held.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Hold(true), Sen(sen::kGain, code & 0xFF), Sen(sen::kGain + 1, (code >> 8) & 1), Hold(false));
    return Send(rows);
  }

  // In trigger mode the sensor and the board armed, two frames flushed out
  // at a short exposure, exposure and gain sent again where the board does;
  // in every mode the frame memory flushed.
  HRESULT StartStep() override {  // 19
    switchedMode_ = triggerMode;  // the sensor armed (or, in video mode, started) as the mode asks
    if (triggerMode && d_.primedTrigger) {
      HRESULT hr = ArmTrigger(1);
      if (hr < 0) return hr;
      Io().WriteTriggerSource(kSoftwareSource);
      if ((hr = Prime()) < 0) return hr;
      Pl().CallExpoProcBoth();
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    } else if (triggerMode) {
      HRESULT hr = ArmTrigger(1);
      if (hr < 0) return hr;
      Io().WriteTriggerSource(kSoftwareSource);
      const ExposeAgain e = d_.startExposes;
      const bool afterBurst = e != ExposeAgain::kAfterSource;
      const bool afterSource = e == ExposeAgain::kAfterSource || (e == ExposeAgain::kOfBoard && d_.records);
      if ((hr = FlushBurst(false, afterBurst, d_.burstExposureUs)) < 0 ||
          (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
        return hr;
      host::SleepMs(10);
      if (afterSource) Pl().CallExpoProcBoth();
    }
    return DdrFlush();
  }

  // The sample width with the frame memory held, then the line length for
  // it; the later board switches its faster clock for 8 bits too.
  void SetHighBitDepth(bool high) override {  // 20
    if (!d_.records) {
      SwitchReadout(WideSet(high), Pair(kSampleWidth, high ? 1 : 0));
      return;
    }
    if (d_.depthSets) return SwitchRecordDepth(high);
    SwitchRecordWidth(high);
  }

  // The later board's models of more than two formats switch here.
  void SetPixelFormat(uint8_t format) override {  // 21
    if (!d_.records || d_.depthSets) return CSonyCmos::SetPixelFormat(format);
    SwitchRecordWidth(HighBitDepth());
  }

  void SetTriggerMode() override { SwitchTrigger(); }  // 22

  // 0xFFFF cancels the burst, 0 restarts the trigger path, any other count
  // is a burst; a cancel or burst is released at once when software
  // triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0 && d_.primedTrigger && !d_.enableRestart) return RestartSensorTrigger();
    if (d_.records)
      return swir2560::Trigger(*this, Io(), Mixed(), count,
                               d_.enableRestart  ? swir2560::kRestartLettingGo
                               : d_.shortRestart ? swir2560::kRestartPlain
                                                 : swir2560::kRestartFlushed);
    HRESULT hr;
    if (count == 0) return RestartPairs();
    hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
    return S_OK;
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    RECT bounding{};
    const uint8_t* a = d_.roiAlign;
    return ValidateRoiN(&bounding, rects, count, a[0], a[1], a[2], a[3]);
  }

  // Edges on the board's column unit, at least 128 x 8, grown away from the
  // nearer edge of the resolution.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    swircooled::NormalizeRect(*rect, d_.records ? 16 : 8, static_cast<int32_t>(RowWidth()),
                              static_cast<int32_t>(RowHeight()), static_cast<int32_t>(kMinWidth),
                              static_cast<int32_t>(kMinHeight));
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override {  // 33
    if (!Tec()) return CSonyCmos::SetTEC(on);
    return poweredcooling::SetTec(*this, on != 0, BlockOf(*Tec(), d_.tecReportsFailures));
  }
  HRESULT SetTECTarget(int32_t target) override {  // 34
    if (!Tec()) return CSonyCmos::SetTECTarget(target);
    host::SleepMs(20);
    return bWriteReg(Tec()->target, static_cast<uint16_t>(target));
  }
  // On: the fan runs; off: the block powered down.
  HRESULT SetFan(int32_t on) override {  // 35
    if (!Tec()) return CSonyCmos::SetFan(on);
    if (!on) return poweredcooling::PowerDown(*this, BlockOf(*Tec()));
    host::SleepMs(20);
    return bWriteReg(Tec()->fan, 0);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow row = Sen(sen::kConversionGain, (mode & 0xFF) ? 1 : 0);
    return bWriteReg(row.reg, row.value);
  }

  HRESULT SetBlackLevel(uint16_t level) override { return WriteBlackLevel(level); }  // 37

  // The sensor's 12-bit count of eighths of a degree, latched first; the
  // cooled board is told the tenths twice, a board with an echo register once.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    HRESULT hr;
    const RegRow first = Sen(sen::kTemperatureLatch, sen::kLatchFirst);
    const RegRow second = Sen(sen::kTemperatureLatch, sen::kLatchSecond);
    if (d_.latchedTemperature &&
        ((hr = bWriteReg(first.reg, first.value)) < 0 || (hr = bWriteReg(second.reg, second.value)) < 0))
      return hr;
    if (d_.cooled) return swircooled::ReadTemperature(*this, d_.temperatureLow, d_.temperatureHigh, tenths);
    uint16_t a = 0, b = 0;
    if ((hr = bReadReg(d_.temperatureLow, &a)) < 0 || (hr = bReadReg(d_.temperatureHigh, &b)) < 0) return hr;
    const int16_t e = SensorTenths(a, b);
    if (d_.temperatureEcho && (hr = bWriteReg(d_.temperatureEcho, static_cast<uint16_t>(e))) < 0) return hr;
    if (tenths) *tenths = e;
    return S_OK;
  }

  // The board's low-noise switch with the sensor's readout set for it (at
  // 8-bit samples; the wide samples' set stays); nothing before the
  // firmware that has it.
  HRESULT SetLowNoise(int32_t on) override {  // 39
    if (!d_.lowNoiseSwitch) return CSonyCmos::SetLowNoise(on);
    if (fpgaVersion < d_.lowNoiseFromVersion) return S_OK;
    const bool low = Pl().GetLowNoise();
    const RegRow row = Pair(d_.lowNoiseSwitch, low ? 1 : 0);
    if (HighBitDepth()) return bWriteReg(row.reg, row.value);
    return SwitchReadout(low, row);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(triggerMode != 0, readoutFrame_, minFrame_, line_, RateClock());
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(triggerMode != 0, line_, baseLine_, RateClock());
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT SetSharpen(int32_t level) override {  // 55
    if (!d_.cooled) return CSonyCmos::SetSharpen(level);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(level) / 3);
    bWriteReg(cooled::kSharpen, v);
    return bWriteReg(cooled::kSharpenSecond, v);
  }

  // The board's denoise tables and the enable word, one pair list (the
  // later board's in one record list from 0x8100 on).
  HRESULT SetDenoise(int32_t strength) override {  // 56
    if (d_.boardDenoise) return SendBoardDenoise(*this, static_cast<uint8_t>(strength), 0x8100, 0x8000);
    if (!d_.cooled) return CSonyCmos::SetDenoise(strength);
    return swircooled::SendDenoise(*this, strength);
  }

  HRESULT SetSequencerMode(int32_t on) override { return swir2560::SetSequencerMode(*this, Pl(), on); }  // 68

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!Tec()) return CSonyCmos::GetTecVoltage(voltage);
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(Tec()->voltage);
    return S_OK;
  }

  HRESULT SetOverClock(uint32_t flag) override {  // 103
    if (d_.clockSwitch) {
      bWriteReg(d_.clockSwitch, (flag & 0xFF) ? 1 : 0);
      return Bandwidth(Pl().bandwidth, true);
    }
    if (!Overclocks()) return CSonyCmos::SetOverClock(flag);
    if (!HighBitDepth()) bWriteReg(kFastClock, (flag & 0xFF) ? 1 : 0);
    return Bandwidth(Pl().bandwidth, true);
  }
  uint32_t GetOverClockMax() override {  // 106
    if (d_.clockSwitch) return fpgaVersion >= d_.clockFromVersion ? 1 : 0;
    return Overclocks() ? 1 : CSonyCmos::GetOverClockMax();
  }

  HRESULT SetMechanicalShutter(int32_t value) override {  // 130
    if (!d_.shutter) return CSonyCmos::SetMechanicalShutter(value);
    return bWriteReg(d_.shutter, static_cast<uint8_t>(value));
  }

  // The exposure and gain again for the anti-shutter's fit flag.
  HRESULT SetAntiShutter(int32_t on) override {  // 59
    if (!d_.fitRegister) return CSonyCmos::SetAntiShutter(on);
    Pl().CallExpoProcBoth();
    return S_OK;
  }

  // The entry's fit flag beside its exposure where the board has one.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (!d_.sequencerFit) return SonyIoBoard<SwirSonyCamera>::SetSequencerExpoTime(index, time);
    const uint32_t ticks = SequencerTicks(time);
    const double lines = std::trunc((time - 8) * LineMHz() / line_ + 0.5);
    const uint32_t v = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
    const uint32_t divisor = line_ * PreciseRate();
    const uint32_t frame = divisor ? FrameClock() / divisor : 0;
    const SequencerRegs& r = d_.io.sequencer;
    const RowList<4> rows(Pair(ioboard::kSequencerIndex, index), Pair(r.timeHigh, ticks >> 16), Pair(r.timeLow, ticks),
                          Pair(d_.sequencerFit, v < frame - d_.sensor->shutterLines ? 1 : 0));
    return SendSequencerRows(rows.data(), rows.size());
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 155: the regions in the sensor's region registers, the board's window
  // their enclosing rectangle. No regions: the whole resolution again.
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    RECT b = WholeWindowIfZero(RECT{}, RowWidth(), RowHeight());
    if (count && rects && bounding) {
      b = *bounding;
      SendPairRows(*this, RegionRows(rects, count < kMaxRegions ? count : kMaxRegions, b));
    } else {
      SetWindow(b.right, b.bottom, 0, 0);
      Bandwidth(Pl().bandwidth, true);
    }
    winW_ = static_cast<uint32_t>(b.right - b.left);
    winH_ = static_cast<uint32_t>(b.bottom - b.top);
    SetDdrFrame(winW_, winH_);
    DdrFlush();
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole resolution), then the line
  // length for it.
  HRESULT WriteRoi(const RECT* rect) override {
    const HRESULT hr =
        WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) { SetWindow(w, h, x, y); });
    if (hr < 0) return hr;
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The I/O switch (the I/O part's slot 22): the cooled board keeps it in
  // its own register, the later one where the I/O part has it.
  HRESULT WriteIoSwitch(uint32_t line, bool flag) {
    if (!d_.cooled) return Io().CIoUsb::SetIoReg70(line, flag);
    return bWriteReg(cooled::kIoSwitch, flag ? 1 : 0);
  }

  // The sensor programmed from standby: the prelude, the set-up, the
  // readout of the resolution, the window, the start table and the black
  // level; then the sensor's identity where the firmware reports it.
  // Where the board says so, a failing single write, readout or black level
  // does not end the start-up.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr;
    const auto fails = [this](HRESULT h) { return h < 0 && !d_.lenientStartUp; };
    const RegRow standby = Sen(sen::kStandby, 1);
    if (d_.startUpAsRecords) {
      RowList<4> first(vantrel::Pause(d_.startUpMs), Pair(kSampleWidth, HighBitDepth() ? 1 : 0), standby);
      if (d_.clockSwitch) first.Add(Pair(d_.clockSwitch, Pl().overclock ? 1 : 0));
      if ((hr = SendBulkRows(*this, first)) < 0) return hr;
    } else {
      if (d_.records || d_.pauseFirst) host::SleepMs(d_.records ? d_.startUpMs : 10);
      if (fails(hr = bWriteReg(kSampleWidth, HighBitDepth() ? 1 : 0)) ||
          fails(hr = bWriteReg(standby.reg, standby.value)))
        return hr;
    }
    if (Overclocks() && fails(hr = bWriteReg(kFastClock, FastClock() ? 1 : 0))) return hr;
    if (d_.clockSwitch && !d_.startUpAsRecords && fails(hr = bWriteReg(d_.clockSwitch, Pl().overclock ? 1 : 0)))
      return hr;
    if (d_.lowNoiseSwitch && fails(hr = bWriteReg(d_.lowNoiseSwitch, Pl().GetLowNoise() ? 1 : 0))) return hr;
    if (d_.records) {
      RowList<std::size(kPrelude) + 1> prelude;
      for (uint16_t i = 0; i < std::size(kPrelude); ++i) prelude.Add(d_.prelude[i]);
      prelude.Add(vantrel::Pause(kPreludeMs));
      if ((hr = SendBulkRows(*this, prelude)) < 0 || (hr = SendBulkRows(*this, d_.setUp, d_.setUpRows)) < 0) return hr;
    } else {
      if ((hr = SendPairRows(*this, d_.prelude, static_cast<uint16_t>(std::size(kPrelude)))) < 0) return hr;
      if (!d_.pauseFirst) host::SleepMs(kPreludeMs);
      if ((hr = SendPairRows(*this, d_.setUp, d_.setUpRows)) < 0) return hr;
    }
    const Readout& mode = kReadouts[Resolution() == 1 ? 1 : 0];
    const RowList<3> readout(mode.mask, mode.bin, Pair(d_.binnedReadout, mode.binned));
    if (d_.records) {
      if (fails(hr = SendBulkRows(*this, readout))) return hr;
    } else {
      WriteEach(readout);
    }
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    const RegRow* depthSet = d_.depthSets ? DepthSet(WideSet(HighBitDepth())) : nullptr;
    const uint16_t depthRows = d_.startDepthRows ? d_.startDepthRows : d_.depthRows;
    if (d_.records) {
      if (depthSet && (hr = SendBulkRows(*this, depthSet, depthRows)) < 0) return hr;
      RowList<kMostStartRows + 2> start;
      for (uint16_t i = 0; i < d_.startRows; ++i) {
        if (i + 1 == d_.startRows) start.Add(d_.beforeStream);
        start.Add(d_.start[i]);
      }
      start.Add(d_.startTail);
      if ((hr = SendBulkRows(*this, start)) < 0) return hr;
    } else if ((depthSet && (hr = WriteTable(depthSet, depthRows)) < 0) ||
               (hr = WriteTable(d_.start, d_.startRows)) < 0) {
      return hr;
    }
    if (d_.blackLevelAtStart && fails(hr = WriteBlackLevel(Pl().blackLevel))) return hr;
    if (d_.flushBelowCheck && fpgaVersion < d_.checkFromVersion) return DdrFlush();
    return CheckSensor();
  }

  // The sensor to standby; the cooled board's block powered down after it.
  HRESULT Standby() override {  // ICam 195
    const RegRow standby = Sen(sen::kStandby, 1);
    const HRESULT hr = bWriteReg(standby.reg, standby.value);
    if (d_.stopMs) host::SleepMs(d_.stopMs);
    if (d_.stopAsFanOff) {
      host::SleepMs(20);
      SetFan(0);
      return S_OK;
    }
    if (!d_.cooled) return hr;
    poweredcooling::PowerDown(*this, BlockOf(kCooledTec));
    return S_OK;
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return ArmTrigger(on); }
  void AfterTriggerSwitch(bool) override {}

  HRESULT SoftwarePulse() override {
    const RowList<3> pulse(Pair(ioboard::kSoftwarePulse, 0), Pair(ioboard::kSoftwarePulse, 1),
                           Pair(ioboard::kSoftwarePulse, 0));
    return Send(pulse);
  }
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override {
    return d_.records ? SendBulkRows(*this, rows, count) : SendPairRows(*this, rows, count);
  }
  // The sequencer's exposure counts from 8 us on, unsigned as the board does.
  uint32_t SequencerTicks(uint32_t timeUs) override { return Truncated(double(timeUs - 8) * kIoMHz); }

 private:
  RegRow Hold(bool on) const { return Sen(sen::kHold, on ? d_.holdOn : d_.holdOff); }
  const RegRow* DepthSet(bool high) const { return d_.depthSets + (high ? d_.depthRows : 0); }
  // The wide samples' readout set and line: for wide samples, or for low
  // noise on the firmware that reads it out so.
  bool WideSet(bool high) {
    return high || (d_.lowNoiseSwitch && fpgaVersion >= d_.lowNoiseFromVersion && Pl().GetLowNoise());
  }

  template <size_t N>
  HRESULT Send(const RowList<N>& rows) {
    return d_.records ? SendBulkRows(*this, rows) : SendPairRows(*this, rows);
  }
  // Single writes whose results are not looked at.
  template <size_t N>
  void WriteEach(const RowList<N>& rows) {
    for (const RegRow& r : rows) bWriteReg(r.reg, r.value);
  }

  // The precise frame rate, or the fastest where the board times a rate
  // not yet set so.
  uint32_t PreciseRate() {
    const uint32_t rate = Pl().preciseRate;
    return rate || !d_.zeroRateAsFastest ? rate : GetMaxFrameRate();
  }

  bool Overclocks() const { return d_.records && d_.overclock; }
  bool FastClock() {
    if (d_.clockSwitch) return Pl().overclock != 0;
    return Overclocks() && Pl().overclock != 0 && !HighBitDepth();
  }
  double LineMHz() { return FastClock() ? d_.fastLineMHz : kLineMHz; }
  uint32_t FrameClock() { return FastClock() ? d_.fastFrameClock10 : kFrameClock10; }
  TriggerFrameClock RateClock() { return {LineMHz(), FrameClock(), kLongestFrame, kLongestExposureUs}; }
  uint32_t FrameOfWindow() { return Resolution() == 1 ? d_.sensor->binnedFrame : winH_ + d_.sensor->frameMargin; }
  bool EvenFrame() const { return d_.evens == Evens::kOfBoard ? d_.records : d_.evens == Evens::kFrame; }
  bool EvenShutter() const { return d_.evens == Evens::kOfBoard && d_.records; }
  const BoardTec* Tec() const { return d_.tec ? d_.tec : d_.cooled ? &kCooledTec : nullptr; }
  bool Packed12() { return Pl().pixelFormat == NX_PIXELFORMAT_RAW12PACK; }

  HRESULT WriteBlackLevel(uint16_t level) {
    const auto v = static_cast<uint16_t>(HighBitDepth()        ? level
                                         : d_.blackLevelOffset ? level + d_.blackLevelOffset
                                                               : level * 16);
    const RegRow low = Sen(sen::kBlackLevel, v & 0xFF), high = Sen(sen::kBlackLevel + 1, v >> 8);
    bWriteReg(low.reg, low.value);
    return bWriteReg(high.reg, high.value);
  }

  // The sensor's identity in two registers' 10 bits, from the firmware
  // version that reports it on.
  HRESULT CheckSensor() {
    if (fpgaVersion < d_.checkFromVersion) return S_OK;
    if (d_.checkUntilVersion && fpgaVersion >= d_.checkUntilVersion) return S_OK;
    if (d_.checkSkipVersion && fpgaVersion == d_.checkSkipVersion) return S_OK;
    uint16_t a = 0, b = 0;
    bReadReg(d_.checkLow, &a);
    bReadReg(d_.checkHigh, &b);
    if (d_.modelNumberCheck) return ((b & 0x7F) << 3) + ((a >> 5) & 7) == d_.checkValue ? S_OK : kChipTimeout;
    return ((b << 8 | (a & 0xFF)) & d_.checkMask) == d_.checkValue ? S_OK : kChipTimeout;
  }

  // The line length at `percent` of the bandwidth for the window, the
  // sample width and the link; the frame rate applied again on request.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = FrameOfWindow();
    SetDdrFrame(winW_, winH_);
    const bool binned = Resolution() == 1, high = HighBitDepth();
    if (Link())
      baseLine_ = binned && d_.fastBinnedLine ? d_.fastBinnedLine
                  : d_.records && Packed12()  ? 598
                  : WideSet(high)             ? d_.wideLine
                                              : d_.narrowLine;
    else
      baseLine_ = (binned ? d_.slowBinnedLine : d_.slowLine) * (high ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent & 0xFF);
    const RowList<4> rows(Hold(true), Sen(sen::kLineLength, line_ & 0xFF), Sen(sen::kLineLength + 1, line_ >> 8),
                          Hold(false));
    const HRESULT hr = Send(rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The window: at the binned resolution the board's crop alone, else the
  // sensor's region 0 too; then the frame memory for it.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const bool binned = Resolution() == 1;
    const uint16_t left = static_cast<uint16_t>((x >> 2) + d_.cropLeftOffset[binned ? 1 : 0]);
    RowList<14> rows;
    if (!binned) {
      const uint32_t rh = h + kLastRegionTail;
      const uint16_t rw = d_.sensor->regionWidth;
      rows.Add(Hold(true));
      rows.Add(Sen(sen::kRegion, 0));
      rows.Add(Sen(sen::kRegion + 1, 0));
      rows.Add(Sen(sen::kRegion + 2, y & 0xFF));
      rows.Add(Sen(sen::kRegion + 3, (y >> 8) & 0xF));
      rows.Add(Sen(sen::kRegion + 4, rw & 0xFF));
      rows.Add(Sen(sen::kRegion + 5, rw >> 8));
      rows.Add(Sen(sen::kRegion + 6, rh & 0xFF));
      rows.Add(Sen(sen::kRegion + 7, (rh >> 8) & 0xF));
      rows.Add(Hold(false));
    }
    rows.Add(Pair(d_.cropWidth, w >> 2));
    rows.Add(Pair(d_.cropHeight, h));
    rows.Add(Pair(d_.cropLeft, left));
    rows.Add(Pair(d_.cropTop, binned ? y + d_.cropTopRows[1] : d_.cropTopRows[0]));
    Send(rows);
    SetDdrFrame(w, h);
    DdrFlush();
  }

  // The regions' list: the setting sequence and the enable mask, each
  // region's left (from 96 pixels before the sensor), bottom (from the
  // sensor's far row), width and height (the last 8 rows taller), then the
  // board's window of their enclosing rectangle.
  RowList<5 + 8 * kMaxRegions + 7> RegionRows(const RECT* rects, uint32_t n, const RECT& b) {
    const auto mask = static_cast<uint16_t>((1u << (2 * n)) - 1);
    RowList<5 + 8 * kMaxRegions + 7> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Hold(true),
                                          Sen(sen::kRegionMask, mask & 0xFF), Sen(sen::kRegionMask + 1, mask >> 8));
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const auto at = static_cast<uint16_t>(sen::kRegion + sen::kRegionStride * i);
      const bool last = i + 1 == n;
      const uint16_t z = last ? kLastRegionTail : 0;
      const SensorSize& s = *d_.sensor;
      const auto left = static_cast<uint16_t>(r.left + s.regionLeftBias);
      const auto bottom = static_cast<uint16_t>(s.regionFarRow - r.bottom);
      const auto width = static_cast<uint16_t>(r.right - r.left + (last ? s.lastRegionColumns : 0));
      const auto height = static_cast<uint16_t>(r.bottom - r.top + z);
      rows.Add(Sen(at, left & 0xFF));
      rows.Add(Sen(at + 1, (left >> 8) & 0x1F));
      rows.Add(Sen(at + 2, bottom & 0xFF));
      rows.Add(Sen(at + 3, (bottom >> 8) & 0xF));
      rows.Add(Sen(at + 4, width & 0xFF));
      rows.Add(Sen(at + 5, (width >> 8) & 0x1F));
      rows.Add(Sen(at + 6, height & 0xFF));
      rows.Add(Sen(at + 7, (height >> 8) & 0xF));
    }
    rows.Add(Hold(false));
    rows.Add(Sen(sen::kStandby, 0));
    rows.Add(Pair(d_.cropWidth, static_cast<uint32_t>(b.right - b.left) / 4));
    rows.Add(Pair(d_.cropHeight, static_cast<uint32_t>(b.bottom - b.top)));
    rows.Add(Pair(d_.cropLeft, d_.regionsCropLeft));
    rows.Add(Pair(d_.cropTop, d_.regionsCropTop ? d_.regionsCropTop : d_.cropTopRows[0]));
    rows.Add(Sen(sen::kSetting, 0));
    return rows;
  }

  // The frame memory for w x h frames and the frame's size in the board's
  // transfer units.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t p = w * h;
    if (!d_.records) {
      const bool high = HighBitDepth();
      SendPairRows(*this, FrameMemory((high ? 2 * p : p) + 4104));
      const uint32_t q = high ? p + 32 : p + 64;
      const unsigned shift = high ? 2 : 3;
      bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((q >> shift) & 0x3F));
      bWriteReg(ioboard::kPackets, static_cast<uint16_t>((q >> (shift + 6)) & 0xFFFF));
      bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((q >> (shift + 22)) & 0xFFFF));
      return;
    }
    if (!d_.memoryByFormat) {
      // By bit depth: no format word, the frame in two transfer words.
      SendBulkRows(*this, FrameMemory((HighBitDepth() ? 2 * p : p) + 4096));
      const uint32_t e = (HighBitDepth() ? p >> 3 : p >> 4) + 4;
      bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((e & 0x3F) << 8));
      bWriteReg(ioboard::kPackets, static_cast<uint16_t>(e >> 6));
      return;
    }
    const uint8_t format = Pl().pixelFormat;
    const bool packed = Packed12();
    const uint32_t bytes = (packed ? (3 * p >> 1) : format == NX_PIXELFORMAT_RAW8 ? p : 2 * p) + 4096;
    RowList<6> memory(Pair(kMemoryFormat, packed ? kMemoryPacked : kMemoryPlain));
    for (const RegRow& r : FrameMemory(bytes)) memory.Add(r);
    SendBulkRows(*this, memory);
    if (packed) {
      const uint32_t q = 12 * p;
      const uint32_t r = (((q >> 7) + 4) & 0x3F) + (q % 128 ? 1 : 0);
      bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>(r * 256));
      bWriteReg(ioboard::kPackets, static_cast<uint16_t>(((q + 512) >> 13) & 0xFFFF));
      bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((q + 512) >> 29));
      return;
    }
    const uint32_t e = (format == NX_PIXELFORMAT_RAW8 ? p >> 4 : p >> 3) + 4;
    bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((e * 256) & 0x3F00));
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>((e >> 6) & 0xFFFF));
    bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(e >> 22));
  }

  // The sensor into (1) or out of (0) trigger mode inside a setting
  // sequence, the board's trigger enable beside it.
  HRESULT ArmTrigger(uint8_t on) {
    const uint8_t b = on & 0xFF;
    const RegRow done = Sen(sen::kSetting, 0);
    RowList<8> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Sen(sen::kTrigger, b),
                    Sen(sen::kTriggerTiming, static_cast<uint8_t>(d_.triggerTimingBase + 2 * b)), Sen(sen::kStandby, 0),
                    Pair(ioboard::kSensorTrigger, b));
    if (d_.records) {
      rows.Add(vantrel::Pause(5));
      rows.Add(done);
      return SendBulkRows(*this, rows);
    }
    const HRESULT hr = SendPairRows(*this, rows);
    if (hr < 0) return hr;
    host::SleepMs(d_.armSettleMs);
    return bWriteReg(done.reg, done.value);
  }

  // Two frames triggered at a short exposure (`us`) to flush the sensor, the
  // burst count back, then the real exposure and gain again when asked.
  HRESULT FlushBurst(bool softwareWait, bool exposeAgain, uint32_t us) {
    SetExpoTime(us);
    RowList<6> rows(Pair(ioboard::kTriggerCount, 2), Pair(ioboard::kSoftwarePulse, 0), Pair(ioboard::kSoftwarePulse, 1),
                    Pair(ioboard::kSoftwarePulse, 0));
    if (d_.records && softwareWait) rows.Add(vantrel::Pause(30));
    rows.Add(Pair(ioboard::kTriggerCount, Io().reg03));
    const HRESULT hr = Send(rows);
    if (exposeAgain) Pl().CallExpoProcBoth();
    return hr;
  }

  // The burst's exposure when a trigger mode is entered.
  uint32_t SwitchBurstUs() const { return d_.switchBurstUs ? d_.switchBurstUs : d_.burstExposureUs; }

  // The sensor's readout set (`wide`), where the board has sets, in standby
  // with the board's pair `row` beside it and the frame memory held; then
  // the line for it. Every step runs, so the memory is always let go; the
  // first failure is the result.
  HRESULT SwitchReadout(bool wide, RegRow row) {
    RowList<4 + kMostDepthRows> rows(Pair(ioboard::kFlushStrobe, 1));
    if (d_.depthSets) {
      rows.Add(Sen(sen::kStandby, 1));
      for (uint16_t i = 0; i < d_.depthRows; ++i) rows.Add(DepthSet(wide)[i]);
    }
    rows.Add(row);
    if (d_.depthSets) rows.Add(Sen(sen::kStandby, 0));
    FirstFailure first(SendPairRows(*this, rows));
    Bandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
    first.Keep(bWriteReg(ioboard::kFlushStrobe, 0));
    return first.Result();
  }

  // The later board's sample width (wide: `high`) with the frame memory
  // held, its faster clock where it has one (for narrow samples), then the
  // line length for it.
  void SwitchRecordWidth(bool high) {
    const RowList<2> rows(Pair(ioboard::kFlushStrobe, 1), Pair(kSampleWidth, high ? 1 : 0));
    SendBulkRows(*this, rows);
    if (Overclocks()) bWriteReg(kFastClock, !high && Pl().overclock != 0 ? 1 : 0);
    Bandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
    bWriteReg(ioboard::kFlushStrobe, 0);
  }

  // The stream held (the cooled board's legacy steps, the later board's
  // pause request) around the stored mode's switch; results are dropped.
  HRESULT HoldStream(bool hold) override { return d_.records ? CUsb::Pause(hold) : bLegacyInit(hold ? 0 : 3); }

  // The stored trigger mode. A mode the board does not know leaves the
  // stream as it was and is refused.
  HRESULT SwitchTrigger() {
    HoldStream(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      switchedMode_ = 0;
      DdrFlush();
      HoldStream(false);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      Pl().CallExpoProcBoth();
      ArmTrigger(0);
      return S_OK;
    }
    if (d_.primedTrigger) return SwitchPrimed();
    switch (triggerMode) {
      case 1:
        ArmTrigger(1);
        Io().SetTriggerSource(kSoftwareSource);
        FlushBurst(d_.records && !d_.settlesAfterFlush, true, SwitchBurstUs());
        DdrFlush();
        if (!d_.records || d_.settlesAfterFlush) host::SleepMs(10);
        break;
      case 2:
        ArmTrigger(1);
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        Io().WriteTriggerSource(kSoftwareSource);
        FlushBurst(false, true, SwitchBurstUs());
        Io().SetTriggerSource(Io().triggerSource);
        DdrFlush();
        host::SleepMs(10);
        break;
      default:
        HoldStream(false);
        LOG_ERROR("%s: trigger mode %u, invalidarg", "SetTriggerMode", triggerMode);
        return E_INVALIDARG;
    }
    HoldStream(false);
    return S_OK;
  }

  // Trigger 0 on the cooled board: the board's trigger enable off and on,
  // up to the first failure; the stream started again after a failure where
  // the board says so.
  HRESULT RestartPairs() {
    HRESULT hr = bLegacyInit(0);
    if (hr >= 0) {
      host::SleepMs(10);
      hr = bWriteReg(ioboard::kSensorTrigger, 0);
    }
    if (hr >= 0) {
      host::SleepMs(10);
      if ((hr = bWriteReg(ioboard::kSensorTrigger, 1)) >= 0) hr = DdrFlush();
    }
    if (hr < 0 && !d_.restartResumes) return hr;
    const HRESULT restarted = bLegacyInit(3);
    if (hr < 0 || (hr = restarted) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  bool NewerShutterBoard() const { return d_.shutterFromVersion && fpgaVersion >= d_.shutterFromVersion; }

  // The records board's sample width with the frame memory held and the
  // sensor's bit-depth set in standby, in one list; then the line for it.
  void SwitchRecordDepth(bool high) {
    RowList<5 + kMostDepthRows> rows(Pair(ioboard::kFlushStrobe, 1), Sen(sen::kStandby, 1));
    for (uint16_t i = 0; i < d_.depthRows; ++i) rows.Add(DepthSet(high)[i]);
    rows.Add(Pair(kSampleWidth, high ? 1 : 0));
    rows.Add(Sen(sen::kStandby, 0));
    rows.Add(Pair(ioboard::kFlushStrobe, 0));
    SendBulkRows(*this, rows);
    Bandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
  }

  // Two frames (three binned) of 50 ticks at the line's base and the
  // shortest frame, released by one pulse, the burst count back; the line
  // again after `primeMs`. One record list.
  HRESULT Prime() {
    const uint32_t r = Truncated(baseLine_ * kIoMHz * readoutFrame_ / LineMHz());
    RowList<21> rows(Hold(true), Sen(sen::kLineLength, baseLine_ & 0xFF), Sen(sen::kLineLength + 1, baseLine_ >> 8));
    rows.Add(SenWide(sen::kFrameLength, minFrame_));
    rows.Add(Pair(ioboard::kExposureHigh, 0));
    rows.Add(Pair(ioboard::kExposureLow, static_cast<uint32_t>(kIoMHz)));
    rows.Add(Pair(d_.readoutHigh, r >> 16));
    rows.Add(Pair(ioboard::kFramePeriodLow, r));
    rows.Add(Hold(false));
    rows.Add(Pair(ioboard::kTriggerCount, Resolution() == 1 ? 3 : 2));
    for (const RegRow& p :
         {Pair(ioboard::kSoftwarePulse, 0), Pair(ioboard::kSoftwarePulse, 1), Pair(ioboard::kSoftwarePulse, 0)})
      rows.Add(p);
    rows.Add(Pair(ioboard::kTriggerCount, Io().reg03));
    rows.Add(vantrel::Pause(d_.primeMs));
    rows.Add(Hold(true));
    rows.Add(Sen(sen::kLineLength, line_ & 0xFF));
    rows.Add(Sen(sen::kLineLength + 1, line_ >> 8));
    rows.Add(Hold(false));
    return SendBulkRows(*this, rows);
  }

  // A trigger mode on a primed board, the stream held: the sensor's
  // trigger switched on only when leaving video mode.
  HRESULT SwitchPrimed() {
    const bool fromVideo = switchedMode_ == 0;
    switch (triggerMode) {
      case 1:
        if (fromVideo) ArmTrigger(1);
        Io().SetTriggerSource(kSoftwareSource);
        Prime();
        Pl().CallExpoProcBoth();
        break;
      case 2:
        if (fromVideo) ArmTrigger(1);
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        Io().WriteTriggerSource(kSoftwareSource);
        Prime();
        Pl().CallExpoProcBoth();
        Io().SetTriggerSource(Io().triggerSource);
        break;
      default:
        HoldStream(false);
        LOG_ERROR("%s: trigger mode %u, invalidarg", "SetTriggerMode", triggerMode);
        return E_INVALIDARG;
    }
    switchedMode_ = triggerMode;
    DdrFlush();
    HoldStream(false);
    return S_OK;
  }

  // Trigger 0 on a primed board: the sensor's trigger off and on again with
  // the stream held, the frame memory flushed. Every step runs, so the
  // stream is let go whatever failed; the first failure is returned.
  HRESULT RestartSensorTrigger() {
    FirstFailure first;
    first.Keep(CUsb::Pause(true));
    first.Keep(ArmTrigger(0));
    host::SleepMs(d_.restartGapMs);
    first.Keep(ArmTrigger(1));
    first.Keep(DdrFlush());
    first.Keep(CUsb::Pause(false));
    host::SleepMs(10);
    return first.Result();
  }

  const Board& d_;
  uint32_t switchedMode_ = 0;  // the trigger mode the last switch went to (0: video)
  uint32_t line_, baseLine_;
  uint32_t winW_, winH_;
  uint32_t minFrame_, readoutFrame_;
};

}  // namespace

ICam* NewSwirSonyCamera(const Board& board, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<SwirSonyCamera>>(path, std::move(cfg), model, board);
}

}  // namespace vantrel
