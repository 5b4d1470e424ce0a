// ATR3CMOS81170KMA's camera (atr3cmos81170kma.h) on the board of chip
// 0x1081. A class of its own: no other board takes the exposure as a line
// count of its own clock with a frame length that follows it (raised by a
// bound of the bandwidth, and reached through a longer frame when short),
// counts its triggered frames in a frame register started by a second one,
// fires triggers at calendar dates, and waits for its link's training at the
// start; no rule of the described cameras holds these.
#include "models/group04/atr3cmos81170kma.h"

#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/date_time.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "pipeline/core/pixel_format.h"
#include "usb/board_registers.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace model = group04::atr3cmos81170kma;
namespace reg = model::reg;

constexpr uint8_t kSoftwareSource = 5;
// Reload, mixed trigger, the loop trigger, the sequencer's exposures in I/O
// ticks, the sequencer and the UART; the timed trigger with a location
// receiver.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kLoopTrigger | devcap::kSeqFollowsRate |
                           devcap::kSequencer | devcap::kUart;
// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 256 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
// The open: chip 0x1081 in 0xFFFF every 100 ms, then the version byte and
// the version word from 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, model::kChipId, 100, 0, true, 0xFEFF, false, true};
constexpr HRESULT kTrainingTimeout = static_cast<HRESULT>(0x8007001Fu);

class Atr3cmos81170kma : public CSonyCmos, public PlUsb<Atr3cmos81170kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(model::kChipId, model::kTickMHz);
  static constexpr double kIoClockScale = model::kIoMHz;

  Atr3cmos81170kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Atr3cmos81170kma>(model, cfg),
        cooling_(BoardCooling::Writes::kSettled) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1
  // PlBase 3: the long trailer while the location receiver answered at the
  // last start.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = kUsb;
    if (location_) c.trailerBytes = model::kLocationTrailerBytes;
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kCaps | (location_ ? devcap::kTimedTrigger : 0u), 0, 0, true});
  }

  // Lines of the sensor's clock (at least one) and the frame length past
  // the exposure's lines, raised to the bandwidth's bound; a frame length
  // under kShortFrame is reached from a longer one.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const double counted = double(micros) * model::kSensorMHz / model::kLineClocks;
    uint64_t lines = counted < 18446744073709551616.0 ? static_cast<uint64_t>(counted) : 0;
    if (lines == 0) lines = 1;
    int32_t v = lines < model::kFrameOffset ? model::kLeastFrame : static_cast<int32_t>(lines - model::kFrameOffset);
    if (minFrameLen_ > v) v = minFrameLen_;
    frameLen_ = v;
    const auto length = static_cast<uint32_t>(v);
    BulkList list(kBoardTarget);
    if (length < model::kShortFrame)
      list.B(reg::kFrameLengthLow, model::kShortFrameStep).B(reg::kFrameLengthHigh, 0);
    else
      list.B(reg::kFrameLengthLow, length & 0xFFFF).B(reg::kFrameLengthHigh, length >> 16);
    list.B(reg::kLinesLow, lines & 0xFFFF).B(reg::kLinesMid, (lines >> 16) & 0xFFFF);
    list.B(reg::kLinesTop, (lines >> 32) & 0xFFFF);
    if (length < model::kShortFrame)
      list.B(reg::kFrameLengthLow, length & 0xFFFF).B(reg::kFrameLengthHigh, length >> 16);
    return SendBulk(*this, list);
  }

  // The gain's low five bits and its sixth on the sensor's two gain rows.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    BulkList list(kBoardTarget);
    list.B(reg::kSensor, 0x1204 + 8u * (gain & 0x1F)).B(reg::kSensor, 0x13FAu + ((gain >> 5) & 1));
    return SendBulk(*this, list);
  }

  // In trigger mode the frame-length bound again, the trigger on and its
  // source; otherwise continuous frames started, the trigger off. Then the
  // stream and the flush.
  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (triggerMode) {
      SetBandwidth(Pl().bandwidth, true);
      if ((hr = bWriteReg(reg::kTriggerOn, 1)) < 0) return hr;
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    } else {
      bWriteReg(reg::kFrames, model::kContinuous);
      bWriteReg(reg::kFrameStart, 1);
      bWriteReg(reg::kTriggerOn, 0);
    }
    bWriteReg(reg::kStream, 1);
    return DdrFlush();
  }

  // The new sample width with the frame memory held, then the bound again.
  void SetHighBitDepth(bool) override {  // 20
    Pause(true);
    BulkList list(kBoardTarget);
    list.B(boardreg::kDdrFlush, 1).B(reg::kSampleBits, Pl().IsHighBitDepth() ? 16 : 8);
    SendBulk(*this, list);
    SetBandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
    bWriteReg(boardreg::kDdrFlush, 0);
    Pause(false);
  }

  void SetTriggerMode() override {  // 22
    BulkList pulse(kBoardTarget);
    pulse.B(reg::kFrameReset, 0).Pause(1).B(reg::kFrameReset, 1).Pause(1).B(reg::kFrameReset, 0);
    SendBulk(*this, pulse);
    Pause(true);
    if (triggerMode == 0) {
      DdrFlush();
      Pause(false);
      bWriteReg(reg::kMixedTrigger, 0);
      bWriteReg(reg::kSequencerOn, 0);
      bWriteReg(reg::kTriggerOn, 0);
      bWriteReg(reg::kFrames, model::kContinuous);
      bWriteReg(reg::kFrameStart, 1);
      SetBandwidth(Pl().bandwidth, true);
      return;
    }
    bWriteReg(reg::kTriggerOn, 1);
    BulkList list(kBoardTarget);
    if (triggerMode == 1) {
      Io().SetTriggerSource(kSoftwareSource);
      list.Pause(10).B(reg::kTriggerOn, 1);
      SendBulk(*this, list);
      SetBandwidth(Pl().bandwidth, true);
    } else {
      bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
      bWriteReg(reg::kTriggerSource, kSoftwareSource);
      // Two frames triggered ahead, then the stored count.
      list.B(reg::kBurst, 2).B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0).B(reg::kBurst, Io().reg03);
      SendBulk(*this, list);
      SetBandwidth(Pl().bandwidth, true);
      Io().SetTriggerSource(Io().triggerSource);
    }
    DdrFlush();
    host::SleepMs(10);
    Pause(false);
  }

  // 0xFFFF runs continuously, any other count is a burst, 0 re-arms; a
  // software pulse or the frame start releases the frames where software
  // triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0) {
      FirstFailure first(Pause(true));
      BulkList list(kBoardTarget);
      list.Pause(10).B(reg::kTriggerOn, 0).Pause(10).B(reg::kTriggerOn, 1);
      first.Keep(SendBulk(*this, list));
      first.Keep(DdrFlush());
      first.Keep(Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    const bool software = Io().triggerSource == kSoftwareSource || Mixed();
    BulkList list(kBoardTarget);
    if (count == model::kContinuous) {
      if ((hr = bWriteReg(reg::kBurst, model::kContinuous)) < 0) return hr;
      list.B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0);
    } else if ((hr = Io().SetIoReg03(count)) < 0) {
      return hr;
    }
    if (!software) return S_OK;
    list.B(reg::kFrames, count).B(reg::kFrameStart, 1);
    hr = SendBulk(*this, list);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Pl().resolution, FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level, model::kHeatLevels); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }                          // 33
  HRESULT SetTECTarget(int32_t target) override {                                                          // 34
    host::SleepMs(20);
    return bWriteReg(poweredcooling::reg::kTarget, static_cast<uint16_t>(target));
  }
  // 0 powers the cooler down; 1 to 3 run the fan at their speeds, 4 and
  // above stop it.
  HRESULT SetFan(int32_t level) override {  // 35
    host::SleepMs(20);
    const auto l = static_cast<uint16_t>(level);
    if (l == 0) {
      PowerDown();
      return S_OK;
    }
    bWriteReg(poweredcooling::reg::kFan, 0);
    return bWriteReg(poweredcooling::reg::kFanSpeed, l <= 4 ? model::kFanSpeeds[l - 1] : 0);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  HRESULT SetRealtime(bool on) override {  // 50
    const HRESULT hr = bWriteReg(reg::kRealtime, on ? 1 : 0);
    return hr < 0 ? hr : DdrFlush();
  }

  uint32_t GetMaxFrameRate() override { return Pl().bandwidth / 25; }  // 51

  // The frame length's bound from the stored setting (the arguments are not
  // looked at), then the exposure again.
  HRESULT SetBandwidth(uint32_t, bool) override {  // 54
    // Under 25 % the share would be none: the bound of 25 % holds there.
    uint32_t share = Pl().bandwidth / 25;
    if (share == 0) share = 1;
    minFrameLen_ =
        static_cast<int32_t>(std::trunc(model::kBoundLines / share)) - static_cast<int32_t>(model::kFrameOffset);
    if (minFrameLen_ < model::kLeastFrame) minFrameLen_ = model::kLeastFrame;
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    return S_OK;
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(reg::kSequencerOn, static_cast<uint16_t>(on));
    if (hr < 0) return hr;
    if (!on) Pl().CallExpoProcBoth();
    return S_OK;
  }

  // The exposure in I/O ticks after an 8 us lead.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const double ticks = (double(micros) - 8.0) * model::kIoMHz;
    const auto c = static_cast<uint32_t>(ticks > 0.0 && ticks < 4294967296.0 ? ticks : 0.0);
    BulkList list(kBoardTarget);
    list.B(reg::kSequencerIndex, index).B(reg::kSequencerTicksHigh, c >> 16).B(reg::kSequencerTicksLow, c & 0xFFFF);
    return SendBulk(*this, list);
  }

  // The gain as 200 x log10 of its factor, plus 1.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const double code = gain ? 200.0 * std::log10(gain * 0.01) : 0.0;
    BulkList list(kBoardTarget);
    list.B(reg::kSequencerIndex, index).B(reg::kSequencerGain, static_cast<int32_t>(code) + 1);
    return SendBulk(*this, list);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(poweredcooling::reg::kTecVoltage);
    return S_OK;
  }

  // 137: the count of timed triggers, their switch and its mirror.
  HRESULT OptionHook(uint32_t option, int32_t value) override {
    if (option != NX_OPTION_TIMED_TRIGGER_NUM) return CSonyCmos::OptionHook(option, value);
    const auto n = static_cast<uint16_t>(value);
    bWriteReg(reg::kFrames, n);
    bWriteReg(reg::kTimedOn, n ? 1 : 0);
    return bWriteReg(reg::kTimedCount, n);
  }

  // 138: entry `index`'s date, its year counted from 2000 already.
  HRESULT SetTimedTrigger(uint32_t index, const DateTime* date) override {
    if (!date) return E_POINTER;
    BulkList list(kBoardTarget);
    list.B(reg::kTimedIndex, index).B(reg::kTimedYear, date->year).B(reg::kTimedMonth, date->month);
    list.B(reg::kTimedDay, date->day).B(reg::kTimedHour, date->hour).B(reg::kTimedMinute, date->minute);
    list.B(reg::kTimedSecond, date->second).B(reg::kTimedMilli, date->millisecond);
    list.B(reg::kTimedMicro, date->microsecond);
    return SendBulk(*this, list);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the window, all zero the whole frame.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // ICam 194: the location receiver, the sample width, the whole window,
  // the stream with the line length, the sensor on; then the link's
  // training is waited for.
  HRESULT SensorInit(uint32_t) override {
    uint16_t word = 0;
    if (bReadReg(reg::kLocation, &word) < 0 || word == model::kNoLocation) word = 0;
    location_ = word;
    LOG_DEBUG("%s: gps = %hu", "InitSensor", location_);
    bWriteReg(reg::kSampleBits, Pl().pixelFormat == pl::kRaw8 ? 8 : 16);
    bWriteReg(reg::kSetup, 0);
    DdrFlush();
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    BulkList list(kBoardTarget);
    list.Pause(80).B(reg::kStream, 1).B(reg::kLineLength, model::kLineClocks);
    HRESULT hr = SendBulk(*this, list);
    if (hr < 0) return hr;
    bWriteReg(reg::kRun, 1);
    return CheckTraining();
  }

  // ICam 195: the cooler powered down.
  HRESULT Standby() override {
    host::SleepMs(20);
    PowerDown();
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  CIoUsb& Io() { return static_cast<ImplUsb<Atr3cmos81170kma>&>(*this); }

  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  uint32_t FullWidth() const { return model::kResolutions[0].width; }
  uint32_t FullHeight() const { return model::kResolutions[0].height; }

  // The board's crop in fours from its 8th column and 92nd row, then the
  // flush.
  HRESULT SetWindow(uint16_t width, uint16_t height, uint16_t x, uint16_t y) {
    BulkList list(kBoardTarget);
    list.B(reg::kCropWidth, width / 4).B(reg::kCropHeight, height);
    list.B(reg::kCropLeft, static_cast<uint16_t>(x / 4 + 8)).B(reg::kCropTop, static_cast<uint16_t>(y + 92));
    SendBulk(*this, list);
    return DdrFlush();
  }

  // The link trained (the flag non-zero), read every 100 ms for a second. A
  // link that never trains delivers no frames: the start fails, as on the
  // other boards that train.
  HRESULT CheckTraining() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      uint16_t trained = 0;
      if (bReadReg(reg::kTrained, &trained) < 0) trained = 0;
      if (trained) return S_OK;
      if (host::TickCountMs() - start > model::kTrainingMs) {
        LOG_ERROR("%s: training timeout", "CheckTraining");
        return kTrainingTimeout;
      }
      host::SleepMs(100);
    }
  }

  // The cooler's power switch off, then its fan and drive, 20 ms apart.
  void PowerDown() {
    namespace cool = poweredcooling::reg;
    powerSwitch = 0;
    bWriteReg(cool::kPower, 0);
    host::SleepMs(20);
    bWriteReg(cool::kFanOff, 0);
    host::SleepMs(20);
    bWriteReg(cool::kTecOff, 0);
  }

  BoardCooling cooling_;
  int32_t minFrameLen_ = model::kLeastFrame;  // the bandwidth's bound on the frame length
  int32_t frameLen_ = model::kLeastFrame;     // the frame length last written
  uint16_t location_ = 0;                     // the location receiver's word at the last start; 0 without one
};

}  // namespace

ICam* CreateAtr3cmos81170kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos81170kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
