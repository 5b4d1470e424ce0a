// ATR3CMOS24500KPB's camera. A class of its own: no family camera drives a
// sensor behind the bridge whose frame length, shutter and the board's
// long-exposure timer all follow one line count of a clock that low noise
// halves, arms its single long frames through the sensor's readout hold,
// and keeps its frame memory at 0xE200 only from FPGA version 0x200 on. Its
// cooling, fan, heater, frame memory and stop are the shared ones of its
// board (models/common/cooled_1291_board.h).
#include "models/group16/atr3cmos24500kpb.h"

#include <algorithm>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_6064_restart.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group16::atr3cmos24500kpb {
namespace {

constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kIspBayer = 4, kIspDemosaic = 1;

// The sensor operating after a still switch, 50 ms, the gate open.
inline constexpr RegRow kStillRun[] = {Sen(sensor::kMode, sensor::kStillRunning), Pause(50), {ioboard::kGate, 0xFFFF}};

using sensor6064::Shutter;

class Camera : public SonyIoBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = kTickMHz;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyIoBoard<Camera>(kIo, model, cfg, path) {}

  // The I/O board's set with sharpening and denoise on the board; 0x20000
  // only from a capability byte of 56 on, which this open never reads.
  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kHwUsm | devcap::kDenoise, 0, 0, true});
  }

  // The sensor's shutter, the board's frame length, the exposure's clocks,
  // the shutter's time, the frame period of 766 lines and the frame less
  // 0.3 s, in one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Shutter s = ShutterOf(time, false);
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t shutterTime = line_ * s.shs;
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const uint64_t frame = uint64_t{s.vmax} * line_;
    const auto timer = static_cast<uint64_t>(static_cast<int64_t>(double(frame) - LineClock() * kLongTimerUs));
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", s.vmax, Pl().preciseRate.load(),
              line_);
    const RowList<15> rows(
        Sen(sensor::kShutterLow, s.shs & 0xFF), Sen(sensor::kShutterHigh, (s.shs >> 8) & 0x7F),
        RegRow{ioboard::kFrameLengthHigh, LowWord(s.vmax >> 16)}, RegRow{ioboard::kFrameLengthLow, LowWord(s.vmax)},
        RegRow{reg::kExposureTop, LowWord(clocks >> 32)}, RegRow{reg::kExposureHigh, LowWord(clocks >> 16)},
        RegRow{reg::kExposureLow, LowWord(clocks)}, RegRow{reg::kShutterTimeHigh, LowWord(shutterTime >> 16)},
        RegRow{reg::kShutterTimeLow, LowWord(shutterTime)}, RegRow{reg::kPeriodTop, LowWord(period >> 32)},
        RegRow{reg::kPeriodHigh, LowWord(period >> 16)}, RegRow{reg::kPeriodLow, LowWord(period)},
        RegRow{reg::kFrameTimer[0], LowWord(timer >> 32)}, RegRow{reg::kFrameTimer[1], LowWord(timer >> 16)},
        RegRow{reg::kFrameTimer[2], LowWord(timer)});
    return SendPairRows(*this, rows);
  }

  // The gain code in both of the sensor's pairs. A gain of 0 has no code
  // (the code divides by it) and is refused.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (gain == 0) return E_INVALIDARG;
    const auto code = static_cast<uint16_t>(4095 - 409500 / gain);
    const RowList<4> rows(Sen(sensor::kGainLow, code & 0xFF), Sen(sensor::kGainHigh, (code >> 8) & 0x0F),
                          Sen(sensor::kGain2Low, code & 0xFF), Sen(sensor::kGain2High, (code >> 8) & 0x0F));
    return SendPairRows(*this, rows);
  }

  // The window's frame memory, the speed's line and the bit-depth constant.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(width_, height_);
    const auto s = static_cast<int16_t>(level);
    const LinePair& p = kLines[s == 0 ? 0 : s == 1 ? 1 : 2][Link() ? 1 : 0][std::min<unsigned>(Resolution(), 2)];
    const bool high = HighBitDepth();
    line_ = high ? p.high : p.narrow;
    bWriteReg(ioboard::kLineLength, LowWord(line_));
    return bWriteReg(ioboard::kLinePace, kLinePace[high ? 1 : 0]);
  }

  // In a trigger mode the board armed and the stored source; in video mode
  // the stream armed; then the stream.
  HRESULT StartStep() override {  // 19
    return gatedio::StartStream(*this, Io(), [this](uint8_t on) { return SetSensorTrigger(on); });
  }

  // At full resolution the readout programme again; the sample width, the
  // speed for it.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The stored trigger mode with the stream halted; the mixed flag in this
  // board's own register.
  void SetTriggerMode() override {  // 22
    gatedio::SwitchTriggerModeHalted(
        *this, Io(), Pl(), [this](uint8_t on) { return SetSensorTrigger(on); }, reg::kMixedTrigger);
  }

  // The sensor operating first; 0xFFFF runs on in video, 0 re-arms the
  // stream (the I/O boards' paused re-arm), one frame longer than 5 s takes the long-exposure sequence, any
  // other count is a burst released at once when software triggers count.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr = SendPairRows(*this, kOperate);
    if (hr < 0) return hr;
    if (count == 0xFFFF || count == 0) return TriggerPaused(count);
    if (count == 1 && Pl().CurExpoTime() > kLongExposureUs) return LongExposure();
    if ((hr = Io().SetIoReg03(count)) < 0 || (hr = bWriteReg(reg::kLongState, 0)) < 0 ||
        (hr = WriteSen(sensor::kReadoutHold, 0x00)) < 0)
      return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) return (hr = WriteTable(ioboard::kPulseRows)) < 0 ? hr : S_OK;
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooled1291::SetHeat(*this, level); }                    // 32
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, cooled1291::kTec); }  // 33
  HRESULT SetTECTarget(int32_t target) override { return cooled1291::SetTecTarget(*this, target); }         // 34
  HRESULT SetFan(int32_t level) override { return cooled1291::SetFan(*this, level & 0xFFFF); }              // 35

  HRESULT SetCG(int32_t mode) override { return sensor6064::SetCg(*this, (mode & 0xFF) != 0); }  // 36

  HRESULT GetTemperature(int16_t* tenths) override { return cooled1291::Temperature(*this, tenths); }  // 38

  // The new state with the stream stopped and the sensor in standby: the
  // whole start-up again, the conversion gain and the gain. Nothing is
  // reported.
  HRESULT SetLowNoise(int32_t) override {  // 39
    sensor6064::RestartForLowNoise(*this, Pl(), ioboard::kGate, reg::kLowNoise, Resolution());
    return S_OK;
  }

  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {
    return SendCurveBlocks(*this, table, bits);
  }  // 47

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return cooled1291::SetRealtime(*this, on, ddrFrames_);
  }

  // A third of the strength in both registers, one list.
  HRESULT SetSharpen(int32_t strength) override {  // 55
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(strength) / 3);
    const RowList<2> rows(RegRow{sonyfilters::kThirdSharpen.first, v}, RegRow{sonyfilters::kThirdSharpen.second, v});
    return SendPairRows(*this, rows);
  }
  HRESULT SetDenoise(int32_t level) override { return SendSonyDenoise(*this, sonyfilters::kDenoise, level); }  // 56

  // In a trigger mode the state cleared and armed again (the arming's
  // result), in video mode cleared.
  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(reg::kTriggerReset, 0);
    return triggerMode ? bWriteReg(reg::kTriggerReset, 1) : hr;
  }

  // The low byte as the sequencer's switch; off sends exposure and gain
  // again.
  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on & 0xFF));
    if (hr < 0) return hr;
    if ((on & 0xFF) == 0) Pl().CallExpoProcBoth();
    return S_OK;
  }

  // Entry `index`: its clocks, shutter, frame and shutter time.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const Shutter s = ShutterOf(time, true);
    const auto clocks = static_cast<uint32_t>(static_cast<uint64_t>(time * kClockMHz));
    const uint32_t shutterTime = line_ * s.shs;
    const RowList<8> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{ioboard::kSequencerTimeHigh, LowWord(clocks >> 16)},
                          RegRow{ioboard::kSequencerTimeLow, LowWord(clocks)}, RegRow{reg::kSeqShutter, LowWord(s.shs)},
                          RegRow{reg::kSeqFrameHigh, LowWord(s.vmax >> 16)}, RegRow{reg::kSeqFrameLow, LowWord(s.vmax)},
                          RegRow{reg::kSeqShutterTimeHigh, LowWord(shutterTime >> 16)},
                          RegRow{reg::kSeqShutterTimeLow, LowWord(shutterTime)});
    return SendPairRows(*this, rows);
  }
  // The entry's gain code, one above the live gain's formula; 0 refused.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (gain == 0) return E_INVALIDARG;
    const auto code = static_cast<uint16_t>(4096 - 409500 / gain);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{reg::kSeqGain, code},
                          RegRow{reg::kSeqGainSecond, code});
    return SendPairRows(*this, rows);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, cooled1291::reg::kTecVoltage);
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole resolution), its distance from
  // the readout's right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const auto right = static_cast<uint32_t>(r.right);
    return SetWindow(right - static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.bottom - r.top), RowWidth() - right,
                     static_cast<uint32_t>(r.top));
  }

  // The low-noise register, the start-up table, the ISP, the sample width,
  // the readout programme with its window and speed, 10 ms, the gate open
  // in video mode, the board's ready word.
  HRESULT SensorInit(uint32_t) override {
    bWriteReg(reg::kLowNoise, Pl().GetLowNoise() ? 1 : 0);
    HRESULT hr;
    if ((hr = WriteTable(kStartUp)) < 0 || (hr = IspSetup(kIspBayer, kIspDemosaic)) < 0 ||
        (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0)
      return hr;
    WriteModeTable();
    host::SleepMs(10);
    if (triggerMode == 0) bWriteReg(ioboard::kGate, 0xFFFF);
    return bWriteReg(reg::kReady, reg::kReadyValue);
  }

  HRESULT Standby() override {
    cooled1291::StopAndPowerDown(*this, ioboard::kGate, Sen(sensor::kMode, sensor::kStandby));
    return S_OK;
  }

  // The new readout programmed with the stream gated and the sensor in
  // standby; the gain again; the sensor running.
  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    Pl().resolution = static_cast<uint8_t>(res);
    bWriteReg(ioboard::kGate, 0);
    DdrFlush();
    WriteSen(sensor::kMode, sensor::kStandby);
    WriteModeTable();
    Pl().CallExpoProcGain();
    WriteTable(kStillRun);
    return S_OK;
  }

 protected:
  // Into trigger mode: the gate shut, the flush, the I/O block's trigger
  // on. Out of it: the sensor operating with its trigger rows and hold
  // cleared, the flush, the gate open, the trigger off. The first failure
  // ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) {
      if ((hr = bWriteReg(ioboard::kGate, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
      return bWriteReg(ioboard::kSensorTrigger, 1);
    }
    if ((hr = SendPairRows(*this, kVideoArm)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kGate, 0xFFFF)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, 0);
  }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }
  // A re-arm (0 frames) halts the stream with the legacy initialisation's
  // steps 0 and 3; every step of it runs, so the stream is always started
  // again, and the first failure is returned.
  HRESULT HoldForRestart(bool hold) override { return bLegacyInit(hold ? 0 : 3); }

 private:
  bool LowNoise() { return Pl().GetLowNoise(); }
  // The line clock of the exposure arithmetic in MHz.
  double LineClock() { return LowNoise() ? kLowNoiseLineMHz : kLineMHz; }

  // The sensor's shutter rule on this board's line clock and window.
  Shutter ShutterOf(uint32_t time, bool entry) {
    return sensor6064::ShutterOf(time, LineClock(), line_, height_, Resolution(), entry);
  }

  // One frame in the sensor's long-exposure state: held and flagged, the
  // flush, 10 ms, released by one software pulse. The first failure ends it.
  HRESULT LongExposure() {
    HRESULT hr;
    if ((hr = WriteTable(kLongEnter)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    if ((hr = bWriteReg(ioboard::kGate, 1)) < 0 || (hr = Io().SetIoReg03(1)) < 0 || (hr = WriteTable(kLongRelease)) < 0)
      return hr;
    return S_OK;
  }

  HRESULT WriteSen(uint16_t address, uint8_t value) {
    const RegRow r = Sen(address, value);
    return bWriteReg(r.reg, r.value);
  }

  // The readout mode on the board, its programme (a failing write ends it,
  // not the caller), the whole window and the speed.
  void WriteModeTable() {
    const uint8_t mode = Resolution() <= 2 ? Resolution() : 0;
    bWriteReg(reg::kReadout, mode);
    if (mode == 0) bWriteReg(reg::kFullReadout, 2);
    WriteTable(kProgrammes[mode]);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
  }

  // The window w x h, `xr` from the readout's right edge, `y` from its top:
  // the sensor's rows and the board's crop in one list (its result not
  // looked at), then the speed again, whose result is returned.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t xr, uint32_t y) {
    width_ = w & 0xFFFF;
    height_ = h & 0xFFFF;
    const uint8_t mode = Resolution() <= 2 ? Resolution() : 0;
    const uint32_t v = mode == 0 ? y + 59 : mode == 1 ? 2 * y + 61 : 3 * y + 63;
    const uint32_t n = (height_ >> 1) + 20;
    const RowList<8> rows(Sen(sensor::kRowStartLow, v & 0xFF), Sen(sensor::kRowStartHigh, (v >> 8) & 0x3F),
                          Sen(sensor::kRowsLow, n & 0xFF), Sen(sensor::kRowsHigh, (n >> 8) & 0x3F),
                          RegRow{ioboard::kCropWidth, LowWord(width_ >> 2)},
                          RegRow{ioboard::kCropHeight, LowWord(height_)},
                          RegRow{ioboard::kCropLeft, LowWord(((xr & 0xFFFF) >> 2) + (mode == 1 ? 1 : 0))},
                          RegRow{ioboard::kCropTop, reg::kWindowMode[mode]});
    SendPairRows(*this, rows);
    return Pl().SetSpeed(Pl().speed, true);
  }

  void SetDdrFrame(uint32_t w, uint32_t h) {
    cooled1291::SetDdrFrame(*this, static_cast<uint16_t>(w), static_cast<uint16_t>(h), HighBitDepth(), realtime_,
                            &ddrFrames_);
  }

  uint32_t line_ = 1000;
  uint32_t width_ = 6064, height_ = 4040;
  uint16_t ddrFrames_ = 0;
};

}  // namespace

ICam* NewAtr3cmos24500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos24500kpb
