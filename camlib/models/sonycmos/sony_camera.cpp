// The family camera of the first-generation Sony boards: every operation a
// SonySensor describes (exposure, gain, speed, bit depth, black level, the
// window, start-up, stop and still switch) read from the description, on
// SonyBoardBase's gate, trigger and open. Compiled once; a model is its
// description.
#include <cstring>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/frame_trailer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint32_t kMarkerBytes = 4;

class SonyCamera : public SonyBoard<SonyCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(kMarkerBytes);

  SonyCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const SonySensor& sensor)
      : SonyBoard(sensor.board, model, cfg, path),
        s_(sensor),
        windowWidth_(sensor.fullWidth),
        windowHeight_(sensor.fullHeight) {
    if (s_.frameMarkers) boardVersion = 1;  // frames carry markers until the board says otherwise
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const SonyExposure& e = s_.exposure;
    const uint8_t r = Resolution();
    const uint32_t n = SonyExposureLines(e, time, r, lineLength_);
    const uint32_t fixed = e.frameLines.count ? e.frameLines[r] : 0;
    const FrameShutter fs = ApplyShutterRule(n, fixed ? fixed : windowHeight_ + e.frameMargin, e.shutter);
    Values v;
    v.shutter = fs.shutter;
    v.frame = fs.frameLength;
    return Write(e.write, v);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    Values v;
    v.value = SonyGainCode(s_.gainRule, gain);
    return Write(s_.gain, v);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const SonyLine line = SonyLineLength(s_.speed, level, Resolution(), Link(), HighBitDepth(), windowWidth_);
    lineLength_ = line.length;
    return bWriteReg(sonyreg::kLineLength, line.written);
  }

  void SetHighBitDepth(bool high) override {  // 20
    if (!s_.depthSwitch[0].count) {
      bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
      ReapplySpeed();
      return;
    }
    bLegacyInit(0);
    Run(s_.depthSwitch[HighBitDepth() ? 1 : 0]);
    ReapplySpeed();
    bFifoReset();
    bLegacyInit(3);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (s_.roiForm == SonyRoiForm::kEven) return SonyBoardBase::NormalizeRoi(rect);
    if (s_.roiForm == SonyRoiForm::kEvenRowsThenRule) {
      if (!rect) return S_OK;
      rect->top -= rect->top & 1;
      rect->bottom += rect->bottom & 1;
    }
    NormalizeRoiRule(rect, s_.roi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetFan(int32_t on) override {  // 35
    return s_.fan ? bWriteReg(sonyreg::kFan, on ? 1 : 0) : SonyBoardBase::SetFan(on);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (s_.blackRule == SonyBlackRule::kNone) return SonyBoardBase::SetBlackLevel(level);
    Values v;
    v.value = s_.blackRule == SonyBlackRule::kFourUpAt8Bit && !HighBitDepth() ? static_cast<uint16_t>(level << 4)
                                                                               : level;
    return Write(s_.black, v);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!s_.temperature) return SonyBoardBase::GetTemperature(temperature);
    uint16_t regs[6];
    std::memcpy(regs, s_.temperature, sizeof(regs));
    return ReadSensorTemp(temperature, regs);
  }

  HRESULT SensorInit(uint32_t) override { return Steps(s_.start); }

  HRESULT Standby() override {
    const HRESULT hr = Gate(0);
    return s_.stop.count ? Run(s_.stop) : hr;
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {
    if (!s_.still.count) return SonyBoard::StillSwitch(res, entering, still);
    Pl().resolution = StillTarget(res, entering);
    return Steps(s_.still);
  }

  // The frame between its two markers: a frame whose markers differ is not
  // delivered, and the grab loop goes on to the next one.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (!s_.frameMarkers) return SonyBoard::ReadFrame(frame, width, height, abort);
    const bool marked = boardVersion >= 1;
    if (!frame || !frame->buffer) return -1;
    frame->data = frame->buffer;
    frame->trailerBytes = marked ? 2 * kMarkerBytes : kMarkerBytes;
    const uint32_t bytes = CalcFrameBytes(*frame, width, height);
    if (bytes < frame->trailerBytes || bytes > frame->size) return -1;
    const int r = UsbGrabFrame(frame->buffer, abort, bytes, UsbFrameTimeoutMs(*this, Pl().expoMax), 0, nullptr);
    if (r != 1 || !marked) return r;
    if (std::memcmp(frame->buffer, frame->buffer + bytes - kMarkerBytes, kMarkerBytes) != 0) {
      LOG_ERROR("%s: marker mismatch", "ReadFrame");
      return 0;
    }
    frame->data = frame->buffer + kMarkerBytes;
    return 1;
  }

 private:
  struct Values {
    uint32_t shutter = 0, frame = 0, value = 0;
    uint32_t left = 0, top = 0, width = 0, height = 0;
  };

  static uint32_t Quantity(const Values& v, SonyField f) {
    switch (f) {
      case SonyField::kShutter: return v.shutter;
      case SonyField::kFrameLength: return v.frame;
      case SonyField::kValue: return v.value;
      case SonyField::kLeft: return v.left;
      case SonyField::kTop: return v.top;
      case SonyField::kWidth: return v.width;
      case SonyField::kHeight: return v.height;
      case SonyField::kNone: break;
    }
    return 0;
  }

  // The setting's rows with their values filled in, each to its target.
  HRESULT Write(const FieldWrite& w, const Values& v) {
    for (uint8_t i = 0; i < w.count; ++i) {
      const FieldRow& f = w.rows[i];
      const RegRow row = FieldValue(f, Quantity(v, f.field));
      const HRESULT hr = Run(RegProgram{f.target, ProgramEnd::kStops, &row, 1});
      if (hr >= 0 || i < w.from || w.end == ProgramEnd::kEach) continue;
      return w.end == ProgramEnd::kStops ? hr : S_OK;
    }
    return S_OK;
  }

  // The window of w x h pixels at x, y, then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (!s_.window.count) return S_OK;
    Values v;
    v.left = x;
    v.top = y;
    v.width = w;
    v.height = h;
    Write(s_.window, v);
    windowWidth_ = w;
    windowHeight_ = h;
    return ReapplySpeed();
  }

  HRESULT Step(const SonyStepRow& step) {
    switch (step.step) {
      case SonyStep::kProgram: return Run(step.program);
      case SonyStep::kProgramByDepth: return Run(HighBitDepth() ? step.high : step.program);
      case SonyStep::kBitDepth: return bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
      case SonyStep::kWindow:
        return SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
      case SonyStep::kResetHw: return ResetHW();
      case SonyStep::kChipCheck: return s_.startCheck ? ChipCheck(*this, *s_.startCheck, "InitSensor", false) : S_OK;
      case SonyStep::kReadout: {
        const uint8_t r = Resolution();
        const HRESULT hr = r < s_.readoutCount ? Steps(s_.readouts[r]) : S_OK;
        return hr < 0 ? hr : ReapplySpeed();
      }
      case SonyStep::kSpeed: return ReapplySpeed();
      case SonyStep::kExposure: return SetExpoTime(step.value);
      case SonyStep::kExpoGain: return Pl().CallExpoProcGain();
      case SonyStep::kGateClose: return Gate(0);
      case SonyStep::kGateOpen: return Gate(0xFFFF);
      case SonyStep::kGateUnlessTrigger: return triggerMode ? S_OK : Gate(0xFFFF);
      case SonyStep::kRunInGate: return RunInGate(step.value != 0);
      case SonyStep::kFan: return bWriteReg(sonyreg::kFan, Pl().fan ? 1 : 0);
    }
    return S_OK;
  }

  HRESULT Steps(const SonySteps& steps) {
    for (uint8_t i = 0; i < steps.count; ++i) {
      const SonyStepRow& step = steps.rows[i];
      const HRESULT hr = Step(step);
      if (step.end == StepEnd::kResult || (step.end == StepEnd::kStops && hr < 0)) return hr;
    }
    return S_OK;
  }

  const SonySensor& s_;
  uint16_t windowWidth_, windowHeight_;
};

}  // namespace

ICam* NewSonyCamera(const SonySensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model) {
  return MakeUsbCamera<ImplUsb<SonyCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
