// The window camera of the CMOS boards: the operations a SonySensor
// describes (exposure, gain, speed, the window by resolution, open, start-up,
// stop and still switch) on CmosWindowBase's board: board rows by bWriteFPGA,
// sensor rows by the family's sensor write, the gate at 0x0A00 without a
// pause. Compiled once; a model is its description.
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_window_board.h"
#include "models/cmos/cmos_window_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kGate = ioboard::kGate;

class CmosWindowCamera : public CmosWindowBase, public PlUsb<CmosWindowCamera> {
 public:
  CmosWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const SonySensor& sensor)
      : CmosWindowBase(sensor.roi, model, cfg, path),
        PlUsb<CmosWindowCamera>(model, cfg),
        s_(&sensor),
        lineLength_(sensor.board.initialLine),
        windowHeight_(sensor.initialHeight ? sensor.initialHeight : sensor.fullHeight),
        windowWidth_(sensor.fullWidth) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return Write(s_->exposure.write, ExposureValues(s_->exposure, time, Res(), lineLength_, windowHeight_));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return Write(s_->gain, GainValues(s_->gainRule, gain));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (s_->speedRows.count) {
      FieldValues v;
      v.realtimeOff = realtime_ ? 0 : 1;
      v.area8 = windowHeight_ * (windowWidth_ >> 3);
      Write(s_->speedRows, v);
    }
    const SonyLine line = SonyLineLength(s_->speed, level, Res(), false, false, 0, columnsLeftOut_);
    lineLength_ = line.length;
    return bWriteFPGA(cmosreg::kLineLength, line.written);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    if (!s_->realtimeOffRegister) return CmosWindowBase::SetRealtime(on);
    return bWriteFPGA(s_->realtimeOffRegister, on ? 0 : 1);
  }

  HRESULT DdrFlush() override {  // 49
    return s_->flushesFrameMemory ? FlushFrameMemory() : CmosWindowBase::DdrFlush();
  }

  HRESULT OpenUSB() override {
    HRESULT hr = bOpenUSB(false, false);
    if (hr < 0) return hr;
    if (s_->versionAtOpen) {
      hr = bReadFPGA(s_->versionAtOpen, &fpgaVersion);
      if (s_->newer && fpgaVersion >= s_->newerFrom) s_ = s_->newer;
      return hr;
    }
    // Whether the sensor answers or not, the open succeeds.
    if (s_->openSensorPoll) PollSensorId(*this, s_->sensorIdRegister, *s_->openSensorPoll);
    return s_->chipPoll ? ChipPollAtOpen(*this, s_->chipRegister, *s_->chipPoll) : hr;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (s_->versionAtOpen) return GetStoredFpgaVersion(*this, version);
    if (!s_->fpgaVersionRegister) return CmosWindowBase::GetFpgaVersion(version);
    if (!version) return E_POINTER;
    return bReadFPGA(s_->fpgaVersionRegister, version);
  }

  // Video opens the gate; a trigger mode closes it between the frame
  // engine's stop and start. The engine always starts again.
  void SetTriggerMode() override {  // 22
    if (!s_->gateTrigger) return CmosWindowBase::SetTriggerMode();
    bLegacyInit(0);
    host::SleepMs(10);
    if (!triggerMode) {
      bWriteFPGA(kGate, 0xFFFF);
    } else if (bLegacyInit(0) >= 0) {
      host::SleepMs(10);
      if (bWriteFPGA(kGate, 0) >= 0) {
        bLegacyInit(3);
        host::SleepMs(10);
      }
    }
    bLegacyInit(3);
    bFifoReset();
    host::SleepMs(30);
  }

  // n frames through the gate (closed first), 0xFFFF free running; 0 stops
  // the frames inside the frame engine's stop and start, which starts again
  // whatever failed after the stop, and the first failure is returned.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (!s_->gateTrigger) return CmosWindowBase::Trigger(count);
    if (count == 0xFFFF) return bWriteFPGA(kGate, 0xFFFF);
    if (count != 0) {
      const HRESULT hr = bWriteFPGA(kGate, 0);
      return hr < 0 ? hr : bWriteFPGA(kGate, count);
    }
    HRESULT hr = bLegacyInit(0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    hr = bWriteFPGA(kGate, 0);
    const HRESULT restart = bLegacyInit(3);
    if (hr < 0) return hr;
    if (restart < 0) return restart;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return Steps(s_->start); }
  HRESULT Standby() override { return Steps(s_->stopSteps); }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {
    if (!s_->still.count) return PlUsb::StillSwitch(res, entering, still);
    stillTime_ = this->PlBase::CurExpoTime();
    leftFull_ = Res() == 0;
    SwitchResolution(res, entering);
    entering_ = entering != 0;
    return Steps(s_->still);
  }

 private:
  PlBase& Pl() override { return *this; }

  HRESULT Write(const FieldWrite& w, const FieldValues& v) {
    return WriteFields(w, v, [this](ProgramTarget target, const RegRow& row) {
      return RunProgram(*this, RegProgram{target, ProgramEnd::kStops, &row, 1});
    });
  }

  // The window of the resolution's rows (none: only the speed again).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    windowHeight_ = h;
    windowWidth_ = w;
    const uint8_t r = Res();
    if (r < s_->readoutWidthCount) columnsLeftOut_ = int32_t{s_->readoutWidths[r]} - w;
    const FieldWrite& rows = s_->windows.count ? s_->windows[r] : s_->window;
    const FieldValues v = WindowValues(w, h, x, y, s_->fullHeight);
    Write(rows, v);
    if (s_->crops.count) Write(s_->crops[r], v);
    const HRESULT hr = ReapplySpeed();
    return s_->flushesFrameMemory ? DdrFlush() : hr;
  }

  HRESULT Mode() {
    const uint8_t r = Res();
    return r < s_->readoutCount ? Steps(s_->readouts[r]) : S_OK;
  }

  HRESULT Step(const SonyStepRow& step) {
    switch (step.step) {
      case SonyStep::kProgram:
        return RunProgram(*this, step.program);
      case SonyStep::kProgramAt:
        return RunProgram(*this, Res() < 32 && (step.value >> Res() & 1) ? step.program : step.high);
      case SonyStep::kWindow:
        return WriteRowWindow();
      case SonyStep::kMode:
        return Mode();
      case SonyStep::kReadout: {
        const HRESULT hr = Mode();
        return hr < 0 ? hr : ReapplySpeed();
      }
      case SonyStep::kSpeed:
        return ReapplySpeed();
      case SonyStep::kExposure:
        return SetExpoTime(step.value);
      case SonyStep::kExpoGain:
        return Pl().CallExpoProcGain();
      case SonyStep::kGateClose:
        return bWriteFPGA(kGate, 0);
      case SonyStep::kGateOpen:
        return bWriteFPGA(kGate, 0xFFFF);
      case SonyStep::kGateUnlessTrigger:
        return triggerMode ? S_OK : bWriteFPGA(kGate, 0xFFFF);
      case SonyStep::kSensorPoll:
        // A sensor that never answered is missing; the step's end says
        // whether the start-up goes on regardless.
        if (!s_->startSensorPoll) return S_OK;
        if (PollSensorId(*this, s_->sensorIdRegister, *s_->startSensorPoll)) return S_OK;
        LOG_ERROR("%s: sensor timeout, id = 0x%04hx", "InitSensor", s_->startSensorPoll->id);
        return E_DEVICE_GONE;
      case SonyStep::kRequest:
        return SendWrite(static_cast<uint8_t>(step.value >> 16), static_cast<uint16_t>(step.value), 0, false);
      case SonyStep::kStartUp:
        return Steps(s_->start);
      case SonyStep::kStillLine:
        return StillLine();
      case SonyStep::kFlush:
        return DdrFlush();
      case SonyStep::kLegacyStep:
        return bLegacyInit(static_cast<uint8_t>(step.value));
      case SonyStep::kFifoReset:
        return bFifoReset();
      case SonyStep::kExposureAgain:
        return Pl().ExpoProcTime(true);
      // The Sony boards' own steps have no meaning on these boards.
      case SonyStep::kProgramBySkip:
      case SonyStep::kStillExposure:
      case SonyStep::kProgramByDepth:
      case SonyStep::kBitDepth:
      case SonyStep::kResetHw:
      case SonyStep::kChipCheck:
      case SonyStep::kRunInGate:
      case SonyStep::kFan:
      case SonyStep::kCgRegister:
      case SonyStep::kCgTable:
      case SonyStep::kList:
      case SonyStep::kLowNoiseTable:
      case SonyStep::kModeAt:
      case SonyStep::kWindowSize:
      case SonyStep::kExpoBoth:
      case SonyStep::kProgramByDepthAt:
      case SonyStep::kConversionGain:
      case SonyStep::kIspSetup:
      case SonyStep::kBandwidth:
      case SonyStep::kRgbOutput:
      case SonyStep::kProgramInVersions:
        break;
    }
    return S_OK;
  }

  // A still runs at the speed-0 line length with the exposure in its lines;
  // the way back takes the user's speed again.
  HRESULT StillLine() {
    if (!entering_) return ReapplySpeed();
    const SonyLine line = SonyLineLength(s_->speed, 0, Res(), false, false, 0, columnsLeftOut_);
    lineLength_ = line.length;
    bWriteFPGA(cmosreg::kLineLength, line.written);
    host::SleepMs(5);
    const uint8_t k = s_->stillExposureFactor;
    if (!k) return SetExpoTime(this->PlBase::CurExpoTime());
    return SetExpoTime(leftFull_ ? stillTime_ / k : stillTime_ * k);
  }

  HRESULT Steps(const SonySteps& steps) {
    return RunSteps(steps, [this](const SonyStepRow& row) { return Step(row); });
  }

  const SonySensor* s_;  // the model's description, or the newer board's after open
  int32_t lineLength_;
  uint32_t windowHeight_;
  uint32_t windowWidth_;
  bool realtime_ = false;
  int32_t columnsLeftOut_ = 0;
  bool entering_ = false;
  bool leftFull_ = false;   // the still switch left resolution 0
  uint32_t stillTime_ = 0;  // the exposure time when the still switch began
};

}  // namespace

ICam* NewCmosWindowCamera(const SonySensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CmosWindowCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
