// The camera of the cooled 3200 x 2200 sensor (chip 0x428A) on the 74.25 MHz
// I/O-line board whose exposure list carries the sensor's register set for
// triggered exposures over 5 s, compiled once, running a model's description
// (cooled_428a_long.h). It is a class of its own on the 74 MHz boards'
// family camera because its board times the exposure and readout in 48
// bits, takes the exposure-start delay in the exposure's own list, switches
// the sensor's trigger with the board's own pause, bounds the frame rate by
// the trigger mode only from FPGA version 1035 on and carries a TEC, a fan
// and a window heater. The window, frame memory, gain and readout modes are
// the family's. The later cooled board's series runs the same camera with
// the sensor alone holding the frame (`series`): the exposure list, the
// capability word, the start step's source, a burst's pulse, the cooling
// and the sequencer differ, nothing else.
#include <algorithm>
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_428a_long.h"
#include "models/common/io_board_74.h"
#include "models/core/register_program.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace cooled428along {
namespace {

constexpr double kClockMHz = board7425::kClockMHz;
constexpr uint64_t kFrameClock10 = board7425::kFrameClock10;
constexpr double kIoMHz = board74::kIoClockMHz;
constexpr uint32_t kOffsetUs = board74::kOffsetUs;
constexpr uint32_t kLongLineUs = 100000000;  // past it lines count at kLongLine clocks
constexpr uint32_t kLongLine = 20000;
constexpr uint32_t kLongSetUs = 5000000;  // triggered exposures past it take the long set
constexpr uint32_t kLongestFrame = board74::kLongestFrame;
constexpr uint32_t kLongestFrom = 0xFFFFEF;  // lines from which the frame is the longest
constexpr uint32_t kSeriesMargin = 16;       // the series' shutter margin in both modes
constexpr uint32_t kStartExposureUs = 100;
constexpr uint16_t kCancelVersion = 1035;  // the FPGA version of the trigger-mode limits and 48-bit sequencer

namespace reg {
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kOffset = ioboard::kExposureOffset;
constexpr uint16_t kReadoutTop = wideio::kReadoutTop, kReadoutHigh = wideio::kReadoutMid,
                   kReadoutLow = wideio::kReadoutLow;
constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow,
                   kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kDelayHigh = 0xEC1C, kDelayLow = 0xEC1D, kDelay2High = 0xEC20, kDelay2Low = 0xEC21;
constexpr uint16_t kSeqTimeTop = 0xEC44, kSeqTimeHigh = 0xEC45, kSeqTimeLow = 0xEC46;
constexpr uint16_t kSeqGainHigh = wideio::kEntryGain, kSeqGainLow = wideio::kEntryGainLow;
}  // namespace reg

// The sensor's twelve timing registers of page 7 (six 12-bit values, low
// byte first): all 0xFFF, or the set of a triggered exposure past 5 s.
constexpr uint8_t kLongRegs[6] = {0x9C, 0x9E, 0xA8, 0xAA, 0xB0, 0xB2};
constexpr uint16_t kLongValues[6] = {0x1CC, 0x08C, 0x1CC, 0x000, 0x1CC, 0x17C};
constexpr uint16_t kShortValue = 0xFFF;

// The set-up list: 10 ms, the board's 152 settings (rows of it not known
// counted as one), 5 ms.
constexpr size_t kSetUpRows = 160;
constexpr uint8_t kSoftwareSource = 5;
constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x09), Sen(0x063C, 0xF0), Sen(0x0404, 0x00),
                              Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0600, 0x00), Sen(0x0426, 0x93),
                              Sen(0x07C0, 0x10), Sen(0x07C1, 0x00), Sen(0x0710, 0x01)};
constexpr RegRow kAwake = Sen(0x0200, 0x00);  // the sensor out of standby
constexpr RegRow kRun[] = {Sen(0x0720, 0x1F), Sen(0x0740, 0x00), Sen(0x0798, 0x3F), kAwake, Pause(25)};
// The sensor let run after a switch.
constexpr RegRow kRelease = Sen(0x020C, 0x00);
constexpr uint8_t kTriggerCode = 0x39;  // sensor 04:30 in video mode, + 2 in trigger mode

class Cooled428aLongCamera : public IoBoard74Camera {
 public:
  Cooled428aLongCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const IoBoard74Desc& board,
                       bool series)
      : IoBoard74Camera(model, cfg, path, board),
        series_(series),
        cooling_(series ? BoardCooling::Writes::kIoLine : BoardCooling::Writes::kSingle) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {series_ ? 0 : kIoBoardCaps, devcap::kLoopTrigger, kCancelVersion, true});
  }

  // The exposure in board clocks and lines, the frame the precise rate asks
  // for (stretched behind a longer exposure), the readout, the loop period
  // and the exposure-start delay in one list; a triggered exposure past 5 s
  // also sets the sensor's long-exposure timing.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t u = time - kOffsetUs;
    const auto clocks = static_cast<uint64_t>(u * kIoMHz);
    const uint32_t rate = Pl().preciseRate;
    const uint64_t loop = rate ? static_cast<uint64_t>((10000000u / rate) * kIoMHz) : 0;
    const uint32_t line = time > kLongLineUs ? kLongLine : line_;
    const double n = std::trunc(u * kClockMHz / line + 0.5);
    uint32_t lines = n > 4294967295.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t divisor = rate * line;
    uint32_t vmax = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, rate, line);
    const bool binned = Binned();
    const uint32_t margin = series_ ? kSeriesMargin : binned ? board_.binnedShutterMargin : board74::kFrameExtra;
    const uint32_t readoutRows = binned && !series_ ? board_.periodBinned : height_ + board_.periodMargin;
    uint32_t shs = margin;
    lines = std::max<uint32_t>(lines, 1);
    if (lines < vmax - margin)
      shs = vmax - lines;
    else
      vmax = lines >= kLongestFrom ? kLongestFrame : lines + margin;
    shutter_ = shs;
    frame_ = vmax;
    const auto readout = static_cast<uint64_t>(line * kIoMHz * readoutRows / kClockMHz);
    uint32_t delay = 0;
    if (!triggerMode) {
      const auto e = static_cast<uint32_t>((shs + 4) * double(line_) / kClockMHz);
      delay = e ? e * static_cast<uint32_t>(kIoMHz) : 1;
    }
    const bool longSet = triggerMode && time > kLongSetUs;
    RowList<35> rows;
    for (int i = 0; i < 6 && !series_; ++i) {
      const uint16_t v = longSet ? kLongValues[i] : kShortValue;
      rows.Add(Page(7, kLongRegs[i], v & 0xFF));
      rows.Add(Page(7, static_cast<uint8_t>(kLongRegs[i] + 1), v >> 8));
    }
    using board74::SensorByte;
    namespace sensor = board74::sensor;
    rows.Add(Bracket(true));
    for (uint8_t b = 0; b < 3; ++b) rows.Add(SensorByte(sensor::kShutter, shs, b));
    for (uint8_t b = 0; b < 3; ++b) rows.Add(SensorByte(sensor::kFrameLength, vmax, b));
    rows.Add(Bracket(false));
    AddWide(rows, reg::kExposureTop, reg::kExposureHigh, reg::kExposureLow, clocks);
    rows.Add(RegRow{reg::kOffset, static_cast<uint16_t>(kIoMHz * kOffsetUs)});
    AddWide(rows, reg::kReadoutTop, reg::kReadoutHigh, reg::kReadoutLow, readout);
    AddPair(rows, reg::kLoopHigh, reg::kLoopLow, static_cast<uint32_t>(loop));
    if (series_) return SendBulkRows(*this, rows);
    AddPair(rows, reg::kShutterHigh, reg::kShutterLow, shs);
    AddPair(rows, reg::kDelayHigh, reg::kDelayLow, delay);
    AddPair(rows, reg::kDelay2High, reg::kDelay2Low, 0);
    return SendBulkRows(*this, rows);
  }

  // The series' start leaves the software source stored.
  HRESULT StartStep() override {  // 19
    return PulsedStartStep(kStartExposureUs, series_ ? kSoftwareSource : -1);
  }

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }

  // The board paused around the sensor's switch; nothing's result is looked
  // at.
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      SetSensorTrigger(0);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(5);
    } else if (triggerMode == 2) {
      SetSensorTrigger(1);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  // The re-arm ends at its first failing step, but the stream is let go on
  // every path.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0) {
      hr = Pause(true);
      if (hr >= 0) {
        host::SleepMs(10);
        hr = SetSensorTrigger(0);
      }
      if (hr >= 0) {
        host::SleepMs(1);
        hr = SetSensorTrigger(1);
      }
      if (hr >= 0) {
        host::SleepMs(1);
        hr = DdrFlush();
      }
      const HRESULT resumed = Pause(false);
      host::SleepMs(10);
      return hr < 0 ? hr : resumed < 0 ? resumed : S_OK;
    }
    if (count == 0xFFFF && !Cancels()) {
      hr = SetSensorTrigger(0);
      return hr < 0 ? hr : S_OK;
    }
    hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == 5 || Mixed()) {
      // The series' burst was taken once counted, whatever its pulse gives.
      if ((hr = SendBulkRows(*this, ioboard::kPulseRows)) < 0 && (count == 0xFFFF || !series_)) return hr;
    }
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                  // 34
    host::SleepMs(20);
    return cooling_.SetTecTarget(*this, target);
  }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }  // 35
  // A failed switch-off is the result too, not only a failed switch-on.
  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }               // 32
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38
  HRESULT GetTecVoltage(uint32_t* voltage) override {                                               // 83
    return series_ ? poweredcooling::ReadTecVoltage(*this, voltage) : IoBoard74Camera::GetTecVoltage(voltage);
  }

  // From FPGA version 1035 the board's frame period bounds the triggered
  // rate; otherwise the shortest frame does.
  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(TriggerLimits(), height_ + kTriggerRows, minFrame_, line_, kFrameClock);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(TriggerLimits(), line_, baseLine_, kFrameClock);
  }

  // The series' board has no sequencer: the family's refusal.
  HRESULT SetSequencerMode(int32_t on) override {  // 68
    return series_ ? Cam::SetSequencerMode(on) : IoBoard74Camera::SetSequencerMode(on);
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (series_) return Cam::SetSequencerExpoTime(index, time);
    const auto clocks = static_cast<uint64_t>(static_cast<uint32_t>(time - kOffsetUs) * kIoMHz);
    RowList<4> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)});
    if (Cancels())
      AddWide(rows, reg::kSeqTimeTop, reg::kSeqTimeHigh, reg::kSeqTimeLow, clocks);
    else
      AddPair(rows, reg::kSeqTimeTop, reg::kSeqTimeLow, static_cast<uint32_t>(clocks));
    return SendPairRows(*this, rows.data(), rows.size());
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (series_) return Cam::SetSequencerGain(index, gain);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)}, RegRow{reg::kSeqGainHigh, 0},
                          RegRow{reg::kSeqGainLow, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    return SendPairRows(*this, rows.data(), rows.size());
  }

  // ICam 196: the sensor in standby while the still's readout mode, its
  // whole window, the line and the exposure are set, then out of it; the
  // flush's result.
  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    Pl().resolution = static_cast<uint8_t>(res);
    StandbySensor(10);
    SetModeRegs();
    Bandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
    bWriteReg(ioboard::kBinning, static_cast<uint16_t>(res));
    bWriteReg(kAwake.reg, kAwake.value);
    host::SleepMs(10);
    return DdrFlush();
  }

  // Each failing list or marked write ends the start-up; the readout mode's
  // own result is not looked at.
  HRESULT SensorInit(uint32_t) override {
    RowList<kSetUpRows> setUp(vantrel::Pause(10));
    for (uint16_t i = 0; i < board_.mainCount; ++i) setUp.Add(board_.main[i]);
    setUp.Add(vantrel::Pause(5));
    HRESULT hr = SendBulkRows(*this, setUp);
    if (hr < 0 || (hr = SendBulkRows(*this, kClockSetup)) < 0 ||
        (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0 || (hr = SendBulkRows(*this, kLevels)) < 0)
      return hr;
    SetModeRegs();
    if (board_.startEndList) {
      const RegRow wake[] = {kRun[0], kRun[1], kRun[2], kRun[3]};
      if ((hr = SendBulkRows(*this, wake)) < 0) return hr;
      const RowList<4> end(kRun[4], kRelease, RegRow{ioboard::kBinning, static_cast<uint16_t>(Resolution())},
                           RegRow{ioboard::kStream, 1});
      return SendBulkRows(*this, end);
    }
    if ((hr = SendBulkRows(*this, kRun)) < 0) return hr;
    bWriteReg(kRelease.reg, kRelease.value);
    bWriteReg(ioboard::kBinning, static_cast<uint16_t>(Resolution()));
    if (Colour() && (hr = IspSetup(4, 2)) < 0) return hr;
    return bWriteReg(ioboard::kStream, 1);
  }

 protected:
  // The sensor's switch with the board's own 10 ms in the list, then its
  // release and the board's side, each failure returned.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<8> rows(Page(2, 0x00, 1), Page(2, 0x0C, 1), Bracket(true), Page(6, 0x00, on),
                          Page(4, 0x30, static_cast<uint8_t>(kTriggerCode + 2 * on)), Bracket(false), Page(2, 0x00, 0),
                          vantrel::Pause(10));
    HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0 || (hr = bWriteReg(kRelease.reg, kRelease.value)) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendPairRows(*this, rows, count); }
  // Exposures past 100 s take their lines at the long line.
  uint32_t BandwidthBase(uint32_t fullSpeed) override {
    return Pl().CurExpoTime() > kLongLineUs ? kLongLine : fullSpeed;
  }

 private:
  static constexpr uint32_t kTriggerRows = 100;  // the triggered frame's rows beyond the window
  static constexpr TriggerFrameClock kFrameClock = {kClockMHz, kFrameClock10, kLongestFrame};

  bool Cancels() const { return fpgaVersion >= kCancelVersion; }
  bool TriggerLimits() const { return Cancels() && triggerMode != 0; }
  bool Colour() const { return Cam::model && (Cam::model->flag & modelflag::kIsp); }

  template <size_t N>
  static void AddPair(RowList<N>& rows, uint16_t high, uint16_t low, uint32_t v) {
    rows.Add(RegRow{high, static_cast<uint16_t>(v >> 16)});
    rows.Add(RegRow{low, static_cast<uint16_t>(v & 0xFFFF)});
  }
  template <size_t N>
  static void AddWide(RowList<N>& rows, uint16_t top, uint16_t high, uint16_t low, uint64_t v) {
    rows.Add(RegRow{top, static_cast<uint16_t>((v >> 32) & 0xFFFF)});
    AddPair(rows, high, low, static_cast<uint32_t>(v));
  }

  const bool series_;
  BoardCooling cooling_;
};

}  // namespace
}  // namespace cooled428along

ICam* NewCooled428aLongCamera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  using cooled428along::Cooled428aLongCamera;
  return MakeUsbCamera<ImplUsb<Cooled428aLongCamera>>(path, std::move(cfg), model, board, false);
}

ICam* NewCooled428aSeriesCamera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model) {
  using cooled428along::Cooled428aLongCamera;
  return MakeUsbCamera<ImplUsb<Cooled428aLongCamera>>(path, std::move(cfg), model, board, true);
}

}  // namespace vantrel
