// The family camera of the short-wave-infrared board (swir_board.h): every
// body writes board registers only and reads the model's description where
// the models differ.
#include "models/common/swir_board.h"

#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_4040.h"
#include "models/common/board_denoise.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "pipeline/core/pixel_format.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace reg = swirboard::reg;
namespace cool = poweredcooling::reg;
using swirboard::Samples;

constexpr uint8_t kSoftwareSource = 5;
constexpr int32_t kFpncReset = -4, kFpncTake = -3, kFpncOff = -2, kFpncOwn = -1;
// Flash zones: 0xF00000 bytes at 0, then two of 0x10000 bytes.
constexpr uint32_t kFlashMain = 0xF00000, kFlashSmall = 0x10000;

class SwirBoardCamera : public CSonyCmos, public PlUsb<SwirBoardCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(swirboard::kChipId, swirboard::kTickMHz);

  SwirBoardCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const SwirBoardDesc& desc)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<SwirBoardCamera>(model, cfg),
        d_(desc),
        cooling_(BoardCooling::Writes::kSettled) {
    const ResolutionRow* row = ResolutionRowOf(model, 0);
    winW_ = row ? row->width : 0;
    winH_ = row ? row->height : 0;
  }

  // PlBase 1: the chip, the bias calibrated in the EEPROM where the model
  // takes it at open, then the version word.
  HRESULT OpenUSB() override {
    HRESULT hr = bOpenUSB(true, false);
    if (hr < 0) return hr;
    if ((hr = ChipCheck(*this, swirboard::kOpen, "OpenUSB", true)) < 0) return hr;
    if (d_.calibration == swirboard::Calibration::kAtOpen) {
      uint16_t bias = 0;
      if (WriteCalibration(&bias)) {
        const ModelSlot* slot = SlotOf(Cam::model);
        if (slot && bias >= slot->modeWordB && bias <= slot->voltagebias) Pl().voltageBias = bias;
      }
    }
    return bReadReg(swirboard::kOpen.fpgaVersionRegister, &fpgaVersion);
  }

  // PlBase 3: a frame whose trailer's flag byte is not 0 is flagged on the
  // boards that mark frames so.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const int result = UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
    if (result == 1 && d_.flaggedTrailer) FlagMarkedFrame(frame, width, height, d_.flagByte);
    return result;
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {d_.caps, devcap::kIspBlack, 56, false}); }  // 3

  // The precise rate travels with its high word in the register's index.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t rate = Pl().preciseRate.load();
    bWriteReg(static_cast<uint16_t>(reg::kFrameRate + (rate >> 16)), rate & 0xFFFF);
    bWriteReg(reg::kExposureLow, micros & 0xFFFF);
    return bWriteReg(reg::kExposureHigh, micros >> 16);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (!d_.gainDrivesBias) return Cam::SetExpoGain(gain);
    const double bias = gain * 4.96;
    return bWriteReg(reg::kBias, static_cast<uint16_t>(static_cast<int32_t>(bias)));
  }

  // The sample form and frame memory for the new format, with the stream
  // paused; no result is looked at.
  void SetPixelFormat(uint8_t) override {  // 21
    Pause(true);
    WriteSampleForm();
    SetDdrFrame(winW_, winH_);
    DdrFlush();
    bandwidth_ = Pl().bandwidth;
    Pl().SetPrecise(Pl().preciseRate.load());
    Pause(false);
  }

  void SetTriggerMode() override {  // 22
    Pause(true);
    if (triggerMode == 0) {
      if (bWriteReg(reg::kTriggerOn, 0) >= 0 && DdrFlush() >= 0) Pl().CallExpoProcTime();
      bWriteReg(ioboard::kMixedTrigger, 0);
      HRESULT hr = bWriteReg(reg::kSequencerOn, 0);
      if (d_.sequencerOffTwice) hr = bWriteReg(reg::kSequencerOn, 0);
      if (hr >= 0) ExposeAgain();
    } else if (triggerMode == 1) {
      if (DdrFlush() >= 0) bWriteReg(reg::kTriggerOn, 1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      if (DdrFlush() >= 0) bWriteReg(reg::kTriggerOn, 1);
      bWriteReg(ioboard::kMixedTrigger, AlwaysSoftware() ? 1 : 0);
      Io().SetTriggerSource(Io().triggerSource);
    }
    DdrFlush();
    host::SleepMs(50);
    Pause(false);
  }

  // 0 re-arms the trigger path, 0xFFFF cancels, any other count is a burst;
  // a software pulse follows where software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0) return Rearm();
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = bWriteReg(reg::kBurst, 0xFFFF)) < 0) return hr;
    } else if ((hr = Io().SetIoReg03(count)) < 0) {
      return hr;
    }
    if (Io().triggerSource == kSoftwareSource || AlwaysSoftware()) {
      BulkList list(kBoardTarget);
      list.B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0);
      if ((hr = SendBulk(*this, list)) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    const swirboard::Window w =
        swirboard::NormalizeWindow({rect->left, rect->top, rect->right, rect->bottom},
                                   static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight()));
    *rect = {w.left, w.top, w.right, w.bottom};
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                  // 34
    host::SleepMs(20);
    return bWriteReg(cool::kTarget, static_cast<uint16_t>(target));
  }
  // Any level runs the fan (at a speed on the boards that have them); 0
  // powers the TEC down, then the fan and the TEC's drive, 20 ms apart.
  HRESULT SetFan(int32_t level) override {  // 35
    host::SleepMs(20);
    if (static_cast<uint16_t>(level) != 0) {
      const HRESULT hr = bWriteReg(cool::kFan, 0);
      if (!d_.fanSpeeds) return hr;
      const uint16_t speed = level >= 1 && level <= 4 ? d_.fanSpeeds[level - 1] : d_.fanSpeeds[4];
      return bWriteReg(cool::kFanSpeed, speed);
    }
    powerSwitch = 0;
    bWriteReg(cool::kPower, 0);
    static constexpr uint16_t kOff[] = {0xFFFF, 20, cool::kFanOff, 0, 0xFFFF, 20, cool::kTecOff, 0};
    const HRESULT hr = bWriteRegTable(kOff, static_cast<uint16_t>(std::size(kOff)));
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    if (d_.noCgCds) return Cam::SetCG(mode);
    return bWriteReg(reg::kConversionGain, static_cast<uint8_t>(mode));
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kSlots, on ? 0 : ddrFrames_); }  // 50

  uint32_t GetMaxFrameRate() override {  // 51
    return swirboard::MaxFrameRate(d_.rate, winW_, winH_, SamplesNow(), bandwidth_);
  }
  uint32_t GetMinFrameRate() override { return board4040::kMinFrameRate; }  // 52: the later boards' slowest rate

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    bandwidth_ = percent & 0xFF;
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  HRESULT SetDenoise(int32_t strength) override {  // 56
    return SendBoardDenoise(*this, static_cast<uint8_t>(strength), reg::kDenoiseWeights, reg::kDenoise);
  }

  HRESULT SetAntiShutter(int32_t value) override { return bWriteReg(reg::kAntiShutter, static_cast<uint8_t>(value)); }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(reg::kSequencerOn, static_cast<uint8_t>(on));
    if (hr < 0) return hr;
    if (!on) ExposeAgain();
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    BulkList list(kBoardTarget);
    list.B(reg::kSequencerIndex, index).B(d_.sequencerExposureHigh, micros >> 16);
    list.B(reg::kSequencerExposureLow, micros & 0xFFFF);
    return SendBulk(*this, list);
  }
  HRESULT SetSequencerGain(uint32_t, uint16_t) override { return S_OK; }  // 71

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(reg::kTecVoltage);
    return S_OK;
  }

  HRESULT SetHwDefect(int32_t on) override { return bWriteReg(reg::kHwDefect, static_cast<uint8_t>(on)); }  // 119

  // 124: -3 takes a correction frame, -2 switches the correction off, -1
  // runs it on the board's own table, any other value on that table (-4
  // resets the table where the board has the reset).
  HRESULT SetFpncHw(int32_t code) override {
    const bool full = d_.fpncTableReset;
    switch (code) {
      case kFpncReset:
        if (!full) break;
        bWriteReg(reg::kFpncTable, swirboard::reg::kFpncTableReset);
        bWriteReg(reg::kFpncOwn, 0);
        return bWriteReg(reg::kFpncReset, 1);
      case kFpncTake:
        if (full) bWriteReg(reg::kFpncOwn, 1);
        return bWriteReg(reg::kFpncTake, 1);
      case kFpncOff:
        return bWriteReg(reg::kAntiShutter, 0);
      case kFpncOwn:
        if (full) bWriteReg(reg::kFpncTable, 0);
        bWriteReg(reg::kFpncOwn, 1);
        return bWriteReg(reg::kAntiShutter, 1);
      default:
        break;
    }
    bWriteReg(reg::kFpncTable, static_cast<uint16_t>(code));
    bWriteReg(reg::kFpncOwn, 0);
    return bWriteReg(reg::kAntiShutter, 1);
  }

  HRESULT SetCDS(int32_t level) override {  // 127
    if (d_.noCgCds) return Cam::SetCDS(level);
    const auto v = static_cast<uint8_t>(level);
    if (v == 0) return bWriteReg(reg::kCdsOn, 0);
    const HRESULT hr = bWriteReg(reg::kCdsOn, 1);
    if (hr < 0) return hr;
    return bWriteReg(reg::kCdsLevel, static_cast<uint16_t>(std::trunc(v * 0.15)));
  }

  HRESULT SetMechanicalShutter(int32_t value) override {  // 130
    if (!d_.shutterRegister) return Cam::SetMechanicalShutter(value);
    return bWriteReg(d_.shutterRegister, static_cast<uint8_t>(value));
  }

  HRESULT SetVoltageBias(uint32_t bias) override {  // 141
    if (!d_.biasSetting) return Cam::SetVoltageBias(bias);
    return bWriteReg(reg::kBias, static_cast<uint16_t>(bias));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the window (all zero: the whole sensor), then the frame rate
  // within its new limit.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
    bandwidth_ = Pl().bandwidth;
    Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  uint32_t FlashZoneSize(uint32_t zone) override {  // 159
    return zone == 0 ? kFlashMain : zone <= 2 ? kFlashSmall : 0;
  }
  int64_t FlashDeviceAddress(uint32_t zone, uint32_t address) override {  // 160
    if (zone > 2) return -1;
    return int64_t{address} + (zone == 0 ? 0 : kFlashMain + (zone - 1) * kFlashSmall);
  }

  // ICam 194: the board starts the sensor: the calibration where the model
  // takes it at every start, the sample form, the whole window, the
  // trigger unit where the start enables it; the stream switch's result
  // counts.
  HRESULT SensorInit(uint32_t) override {
    if (d_.calibration == swirboard::Calibration::kAtStart) WriteCalibration(nullptr);
    WriteSampleForm();
    SetWindow(FullWidth(), FullHeight(), 0, 0);
    DdrFlush();
    if (d_.armsAtStart) ArmTrigger(triggerMode != 0);
    return bWriteReg(ioboard::kStream, 1);
  }
  HRESULT Standby() override { return S_OK; }  // ICam 195: nothing to stop

 private:
  PlBase& Pl() { return *this; }
  CIoUsb& Io() { return static_cast<ImplUsb<SwirBoardCamera>&>(*this); }

  bool AlwaysSoftware() const { return triggerParam != 0; }
  Samples SamplesNow() {
    const uint8_t f = Pl().pixelFormat;
    return f == pl::kRaw12Pack ? Samples::kPacked12 : f == pl::kRaw14 ? Samples::kRaw14 : Samples::kRaw8;
  }
  uint32_t FullWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    return row ? row->width : 0;
  }
  uint32_t FullHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    return row ? row->height : 0;
  }

  void WriteSampleForm() {
    const uint8_t f = Pl().pixelFormat;
    bWriteReg(reg::kWideSamples, f == pl::kRaw8 ? 0 : 1);
    bWriteReg(reg::kSampleForm, f == pl::kRaw14 ? swirboard::kForm14 : swirboard::kFormOther);
  }

  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    BulkList list(kBoardTarget);
    list.B(reg::kCropWidth, w).B(reg::kCropHeight, h).B(reg::kCropLeft, x).B(reg::kCropTop, y);
    SendBulk(*this, list);
    SetDdrFrame(winW_, winH_);
    DdrFlush();
  }

  // The frame memory's slots for frames of the window, then the frame's
  // size in the board's transfer units.
  void SetDdrFrame(uint32_t width, uint32_t height) {
    const uint32_t p = (width & 0xFFFF) * (height & 0xFFFF);
    const Samples samples = SamplesNow();
    uint32_t b = samples == Samples::kPacked12 ? p * 3 / 2 : Pl().IsHighBitDepth() ? 2 * p : p;
    b += swirboard::kFrameOverhead;
    ddrFrames_ = static_cast<uint16_t>(d_.frameMemory / b - 1);
    const uint32_t all = uint32_t{ddrFrames_} * b;
    BulkList memory(kBoardTarget);
    memory.B(ioboard::kSlots, Pl().realtime ? 0 : ddrFrames_).B(ioboard::kSlotBytesLow, b & 0xFFF8);
    memory.B(ioboard::kSlotBytesHigh, b >> 16).B(ioboard::kMemoryBytesLow, all & 0xFFFF);
    memory.B(ioboard::kMemoryBytesHigh, all >> 16);
    SendBulk(*this, memory);
    const swirboard::Transfer t = swirboard::TransferOf(p, samples, d_.unitBytes);
    BulkList layout(kBoardTarget);
    layout.B(ioboard::kPacketTail, t.rest).B(ioboard::kPackets, t.packets & 0xFFFF);
    layout.B(ioboard::kPacketsHigh, t.packets >> 16);
    SendBulk(*this, layout);
  }

  // On: the frame memory flushed, then the trigger logic; off: the logic,
  // the flush, the exposure again. The first failure ends it.
  HRESULT ArmTrigger(bool on) {
    HRESULT hr;
    if (on) {
      if ((hr = DdrFlush()) < 0) return hr;
      hr = bWriteReg(reg::kTriggerOn, 1);
      return hr < 0 ? hr : S_OK;
    }
    if ((hr = bWriteReg(reg::kTriggerOn, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    Pl().CallExpoProcTime();
    return S_OK;
  }

  // The trigger path restarted with the stream paused; the first failing
  // step's code, else 0.
  HRESULT Rearm() {
    HRESULT first = S_OK;
    const auto keep = [&first](HRESULT h) {
      if (first >= 0 && h < 0) first = h;
    };
    keep(Pause(true));
    keep(bWriteReg(reg::kTriggerOn, 0));
    keep(DdrFlush());
    keep(Pl().CallExpoProcTime());
    host::SleepMs(10);
    keep(DdrFlush());
    keep(bWriteReg(reg::kTriggerOn, 1));
    keep(DdrFlush());
    keep(Pause(false));
    host::SleepMs(10);
    return first;
  }

  // The exposure sent again, forced, as the sequencer stops.
  void ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  // The EEPROM's calibration record written to the board when its marker is
  // there: true, with the bias in `bias` when asked for.
  bool WriteCalibration(uint16_t* bias) {
    uint8_t marker[3] = {};
    if (ReadEEPROM(swirboard::kCalibrationMarkerAt, marker, 3) < 0) return false;
    for (int i = 0; i < 3; ++i)
      if (marker[i] != swirboard::kCalibrationMarker[i]) return false;
    uint8_t v[6] = {};
    if (ReadEEPROM(swirboard::kCalibrationAt, v, 6) < 0) return false;
    const auto word = [&v](int i) { return static_cast<uint16_t>(v[2 * i] << 8 | v[2 * i + 1]); };
    BulkList list(kBoardTarget);
    list.B(reg::kBias, word(0)).B(reg::kBiasSecond, word(1)).B(reg::kBiasThird, word(2));
    SendBulk(*this, list);
    if (bias) *bias = word(0);
    return true;
  }

  const SwirBoardDesc& d_;
  BoardCooling cooling_;
  uint32_t winW_ = 0, winH_ = 0;  // the window in force
  uint16_t ddrFrames_ = 0;        // frame slots of the window, 0xB600 outside real-time mode
  uint32_t bandwidth_ = 100;      // percent, of which the frame-rate limit takes its share
};

// The camera object, its I/O unit ticking at the description's clock.
class SwirBoardImpl final : public ImplUsb<SwirBoardCamera> {
 public:
  SwirBoardImpl(const CamModel* model, std::unique_ptr<Implcfg> cfg, const char16_t* path, const SwirBoardDesc& desc)
      : ImplUsb<SwirBoardCamera>(model, std::move(cfg), path, desc) {
    clockScale = desc.ioMHz;
  }
};

}  // namespace

void FlagMarkedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, uint8_t byte) {
  const uint32_t bytes = CalcFrameBytes(*frame, width, height);
  if (bytes >= swirboard::kTrailerBytes && frame->data[bytes - swirboard::kTrailerBytes + byte] != 0)
    frame->info.flag |= kFlaggedFrame;
}

ICam* NewSwirBoardCamera(const SwirBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<SwirBoardImpl>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
