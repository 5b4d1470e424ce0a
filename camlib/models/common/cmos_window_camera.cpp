// The camera of the CMOS boards' window models (cmos/cmos_window_sensor.h):
// the generic camera on the CMOS transport, holding the model's named CMOS
// board and a sensor of its own that reads the model's SonySensor
// description, because what the description holds runs as steps (start-up,
// stop, still switch, readout modes) that call into the camera, its writes
// are rows whose values come from named quantities, and its speed and
// exposure follow the window it last wrote; no description of the CMOS
// board's sensor (CmosSensor) holds that. Board rows go with the board's
// write request, sensor rows with the family's sensor write, the gate at
// 0x0A00 without a pause. Compiled once; a model is its board and its
// description.
#include "models/cmos/cmos_window_sensor.h"

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

constexpr uint16_t kGate = cmosreg::kGate;

// The window description runs as steps that call into the camera, and its
// speed and exposure follow the window last written; CmosSensor holds neither.
class CmosWindowRules : public CmosStillWrites {
 public:
  CmosWindowRules(CmosLogicBoard& board, const SonySensor& sensor)
      : CmosStillWrites(board),
        cmos_(static_cast<CCmos&>(board.Usb())),
        base_(sensor),
        s_(&sensor),
        lineLength_(sensor.board.initialLine),
        windowHeight_(sensor.initialHeight ? sensor.initialHeight : sensor.fullHeight),
        windowWidth_(sensor.fullWidth) {
    // A board with a frame memory empties it through its own write
    // request, for the camera's flush too.
    if (sensor.flushesFrameMemory) {
      CCmos& cmos = cmos_;
      board.FrameMemoryFlush([&cmos] { return cmos.FlushFrameMemory(); });
    }
  }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    Bind(s);
    *hr = Expose(time);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    Bind(s);
    *hr = Write(s_->gain, GainValues(s_->gainRule, gain));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Bind(s);
    *hr = Speed(level);
    return true;
  }

  // The model's rule keeps the window it began with whatever board the
  // description follows.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, base_.roi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Bind(s);
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return true;
  }

  // The whole start-up is the description's steps.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    Bind(s);
    *hr = Steps(s_->start);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(Board&) override { return S_OK; }
  bool StopWith(Board&, const SensorState& s, HRESULT* hr) override {
    Bind(s);
    *hr = Steps(s_->stopSteps);
    return true;
  }

  // What a still switch begins with: the exposure time, whether it leaves
  // resolution 0 and which way it goes; a description without still steps
  // leaves the switch to the camera.
  bool StillBegins(Board& board, bool entering, const SensorState& s) override {
    Bind(s);
    if (!s_->still.count) return false;
    stillTime_ = Camera().ExposureTime();
    leftFull_ = s.resolution == 0;
    return CmosStillWrites::StillBegins(board, entering, s);
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    Bind(s);
    return Steps(s_->still);
  }

 private:
  // The state of the operation at hand, and the description the board's
  // FPGA version (read at its open) takes.
  void Bind(const SensorState& s) {
    st_ = s;
    if (base_.newer && cmos_.fpgaVersion >= base_.newerFrom) s_ = base_.newer;
  }
  CameraSide& Camera() { return *board_.Camera(); }
  uint8_t Res() const { return static_cast<uint8_t>(st_.resolution); }

  HRESULT Expose(uint32_t time) {
    return Write(s_->exposure.write, ExposureValues(s_->exposure, time, Res(), lineLength_, windowHeight_));
  }

  // Before the line, the rows of the frame's size where the board takes
  // them; the line of the speed, narrower by the columns the crop leaves out
  // where the description says.
  HRESULT Speed(uint16_t level) {
    if (s_->speedRows.count) {
      FieldValues v;
      v.realtimeOff = board_.Realtime() ? 0 : 1;
      v.area8 = windowHeight_ * (windowWidth_ >> 3);
      Write(s_->speedRows, v);
    }
    const SonyLine line = SonyLineLength(s_->speed, level, Res(), false, false, 0, columnsLeftOut_);
    lineLength_ = line.length;
    return board_.WriteLineLength(line.written);
  }

  HRESULT Write(const FieldWrite& w, const FieldValues& v) {
    return WriteFields(w, v, [this](ProgramTarget target, const RegRow& row) {
      return board_.Run(RegProgram{target, ProgramEnd::kStops, &row, 1});
    });
  }

  // The window of the resolution's rows and crop (none: only the speed
  // again), then the frame memory flushed where the board has one (its
  // result the window's).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    windowHeight_ = h;
    windowWidth_ = w;
    const uint8_t r = Res();
    if (r < s_->readoutWidthCount) columnsLeftOut_ = int32_t{s_->readoutWidths[r]} - w;
    const FieldWrite& rows = s_->windows.count ? s_->windows[r] : s_->window;
    const FieldValues v = WindowValues(w, h, x, y, s_->fullHeight);
    Write(rows, v);
    if (s_->crops.count) Write(s_->crops[r], v);
    const HRESULT hr = Camera().ReapplySpeed();
    return s_->flushesFrameMemory ? cmos_.DdrFlush() : hr;
  }

  HRESULT Mode() {
    const uint8_t r = Res();
    return r < s_->readoutCount ? Steps(s_->readouts[r]) : S_OK;
  }

  HRESULT Step(const SonyStepRow& step) {
    switch (step.step) {
      case SonyStep::kProgram:
        return board_.Run(step.program);
      case SonyStep::kProgramAt:
        return board_.Run(Res() < 32 && (step.value >> Res() & 1) ? step.program : step.high);
      case SonyStep::kWindow:
        return SetWindow(static_cast<uint16_t>(st_.rowWidth), static_cast<uint16_t>(st_.rowHeight), 0, 0);
      case SonyStep::kMode:
        return Mode();
      case SonyStep::kReadout: {
        const HRESULT hr = Mode();
        return hr < 0 ? hr : Camera().ReapplySpeed();
      }
      case SonyStep::kSpeed:
        return Camera().ReapplySpeed();
      case SonyStep::kExposure:
        return Expose(step.value);
      case SonyStep::kExpoGain:
        return Camera().GainAgain();
      case SonyStep::kGateClose:
        return board_.Write(kGate, 0);
      case SonyStep::kGateOpen:
        return board_.Write(kGate, 0xFFFF);
      case SonyStep::kGateUnlessTrigger:
        return st_.triggerMode ? S_OK : board_.Write(kGate, 0xFFFF);
      case SonyStep::kGateByMode:
        return board_.Write(kGate, st_.triggerMode ? 0 : 0xFFFF);
      case SonyStep::kSensorPoll:
        // A sensor that never answered is missing; the step's end says
        // whether the start-up goes on regardless.
        if (!s_->startSensorPoll) return S_OK;
        if (PollSensorId(cmos_, s_->sensorIdRegister, *s_->startSensorPoll)) return S_OK;
        LOG_ERROR("%s: sensor timeout, id = 0x%04hx", "InitSensor", s_->startSensorPoll->id);
        return E_DEVICE_GONE;
      case SonyStep::kRequest:
        return cmos_.SendWrite(static_cast<uint8_t>(step.value >> 16), static_cast<uint16_t>(step.value), 0, false);
      case SonyStep::kStartUp:
        return Steps(s_->start);
      case SonyStep::kStillLine:
        return StillLine();
      case SonyStep::kFlush:
        return cmos_.DdrFlush();
      case SonyStep::kLegacyStep:
        return cmos_.bLegacyInit(static_cast<uint8_t>(step.value));
      case SonyStep::kFifoReset:
        return cmos_.bFifoReset();
      case SonyStep::kExposureAgain:
        return Camera().ExposureAgain();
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
    if (!entering_) return Camera().ReapplySpeed();
    const SonyLine line = SonyLineLength(s_->speed, 0, Res(), false, false, 0, columnsLeftOut_);
    lineLength_ = line.length;
    board_.WriteLineLength(line.written);
    host::SleepMs(5);
    const uint8_t k = s_->stillExposureFactor;
    if (!k) return Expose(Camera().ExposureTime());
    return Expose(leftFull_ ? stillTime_ / k : stillTime_ * k);
  }

  HRESULT Steps(const SonySteps& steps) {
    return RunSteps(steps, [this](const SonyStepRow& row) { return Step(row); });
  }

  CCmos& cmos_;
  const SonySensor& base_;  // the model's description
  const SonySensor* s_;     // the one its board's version takes
  SensorState st_;
  int32_t lineLength_;
  uint32_t windowHeight_;
  uint32_t windowWidth_;
  int32_t columnsLeftOut_ = 0;
  bool leftFull_ = false;   // the still switch left resolution 0
  uint32_t stillTime_ = 0;  // the exposure time when the still switch began
};

}  // namespace

ICam* NewCmosWindowCamera(const CmosWindowModel& model, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* row) {
  const SonySensor& sensor = *model.sensor;
  return NewCmosBoardCamera(
      *model.board, [&sensor](CmosLogicBoard& b) { return std::make_unique<CmosWindowRules>(b, sensor); }, path,
      std::move(cfg), row);
}

}  // namespace vantrel
