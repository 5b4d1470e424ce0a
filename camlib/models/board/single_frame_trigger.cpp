#include "models/board/single_frame_trigger.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board.h"
#include "models/board/sony_io_board.h"
#include "models/board/trigger_path_restart.h"
#include "models/boards/trigger_path_restart.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;

// What the steps of one trigger reach: the board, its transport, and on the
// I/O-line board its I/O part and the sensor's side.
struct TriggerTarget {
  Board& board;
  CSonyCmos& cam;
  uint16_t gate;
  CIoUsb* io = nullptr;
  TriggerSensorSide* sensor = nullptr;
  SonyIoLineBoard* ioBoard = nullptr;
};

HRESULT RunSteps(const TriggerTarget& target, const TriggerSteps& steps, uint16_t n);
HRESULT RunAlwaysSteps(const TriggerTarget& target, const TriggerSteps& steps, uint16_t from, uint16_t n,
                       HRESULT failure);

// The external trigger line mixed with software triggers.
bool Mixed(const CSonyCmos& cam) { return cam.triggerMode == 2 && cam.triggerParam != 0; }

// Software triggers are taken at the software source, or on the line mixed
// with them.
bool TakesSoftware(const TriggerTarget& t) { return t.io && (t.io->triggerSource == kSoftwareSource || Mixed(t.cam)); }

// The sensor's trigger switch: its side's where the form names one, else
// as the I/O-line board's camera reaches it.
HRESULT SensorSwitch(const TriggerTarget& target, uint8_t on) {
  if (target.sensor) return target.sensor->SensorTrigger(on);
  return target.ioBoard ? target.ioBoard->Camera().SensorTrigger(on) : E_NOTIMPL;
}

// The steps of the I/O-line board's stream, camera side and I/O part, and
// the nested tables.
HRESULT RunBoardStep(const TriggerTarget& target, const TriggerStep& step, uint16_t n) {
  CSonyCmos& cam = target.cam;
  SonyIoLineBoard* board = target.ioBoard;
  switch (step.kind) {
    case TriggerStep::Kind::kHalt:
      return cam.bLegacyInit(0);
    case TriggerStep::Kind::kResume:
      return cam.bLegacyInit(3);
    case TriggerStep::Kind::kResendExposure:
      return board ? board->Camera().ResendExposure() : E_NOTIMPL;
    case TriggerStep::Kind::kShortExposure:
      return board ? board->Camera().Expose(step.exposureUs) : E_NOTIMPL;
    case TriggerStep::Kind::kSoftwareSource:
      return target.io ? target.io->WriteTriggerSource(kSoftwareSource) : E_NOTIMPL;
    case TriggerStep::Kind::kStoredSource:
      return target.io ? target.io->SetTriggerSource(target.io->triggerSource) : E_NOTIMPL;
    case TriggerStep::Kind::kSteps:
      return step.inner ? RunSteps(target, *step.inner, n) : E_UNEXPECTED;
    case TriggerStep::Kind::kPaused:
      return cam.CUsb::Pause(true);
    case TriggerStep::Kind::kUnpaused:
      return cam.CUsb::Pause(false);
    case TriggerStep::Kind::kPulse:
      return board ? board->SoftwarePulse() : E_NOTIMPL;
    case TriggerStep::Kind::kSensorOn:
      return SensorSwitch(target, 1);
    case TriggerStep::Kind::kSensorFrame:
      return target.sensor ? target.sensor->SensorFrame() : E_NOTIMPL;
    case TriggerStep::Kind::kSensorCount:
      return target.sensor ? target.sensor->SensorCount(n) : E_NOTIMPL;
    case TriggerStep::Kind::kRestartPath:
      return target.io && step.path ? TriggerRestartingPath(cam, *target.io, Mixed(cam), n, *step.path) : E_NOTIMPL;
    default:
      return E_UNEXPECTED;
  }
}

HRESULT RunStep(const TriggerTarget& target, const TriggerStep& step, uint16_t n) {
  Board& board = target.board;
  CSonyCmos& cam = target.cam;
  const uint16_t gate = target.gate;
  const RowTable& t = step.rows;
  switch (step.kind) {
    case TriggerStep::Kind::kWrites:
      return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, t.rows, t.count},
                            [&board](ProgramTarget, uint16_t reg, uint16_t value) { return board.Write(reg, value); });
    case TriggerStep::Kind::kPairList:
      return SendPairRows(cam, t.rows, t.count);
    case TriggerStep::Kind::kRecords:
      return SendBulkRows(cam, t.rows, t.count);
    case TriggerStep::Kind::kFlush:
      return cam.DdrFlush();
    case TriggerStep::Kind::kWait:
      host::SleepMs(step.waitMs);
      return S_OK;
    case TriggerStep::Kind::kGateFrames:
      return board.Write(gate, n);
    case TriggerStep::Kind::kGateOne:
      return board.Write(gate, 1);
    case TriggerStep::Kind::kIoFrames:
      return target.io ? target.io->SetIoReg03(n) : E_NOTIMPL;
    case TriggerStep::Kind::kIoOne:
      return target.io ? target.io->SetIoReg03(1) : E_NOTIMPL;
    case TriggerStep::Kind::kSensorOff:
      return SensorSwitch(target, 0);
    case TriggerStep::Kind::kRearm:
      return target.sensor ? target.sensor->Rearm() : E_NOTIMPL;
    case TriggerStep::Kind::kDone:
      return S_OK;
    default:
      return RunBoardStep(target, step, n);
  }
}

// Whether the step is skipped here: one for software triggers while the
// I/O part takes none, one for trigger modes in video mode.
bool Skipped(const TriggerTarget& target, const TriggerStep& step) {
  return (step.softwareOnly && !TakesSoftware(target)) || (step.triggerModeOnly && !target.cam.triggerMode);
}

HRESULT RunSteps(const TriggerTarget& target, const TriggerSteps& steps, uint16_t n) {
  HRESULT result = S_OK;
  FirstFailure first;
  for (uint16_t i = 0; i < steps.count; ++i) {
    const TriggerStep& step = steps.steps[i];
    if (Skipped(target, step)) continue;
    const HRESULT hr = RunStep(target, step, n);
    if (!step.counts) continue;
    if (steps.goesOn) {
      first.Keep(hr);
      continue;
    }
    if (hr < 0) return RunAlwaysSteps(target, steps, i + 1, n, hr);
    result = hr;
  }
  return steps.goesOn ? first.Result() : result;
}

// Past a failure that ended a table, the steps after it that run always;
// the failure is the result.
HRESULT RunAlwaysSteps(const TriggerTarget& target, const TriggerSteps& steps, uint16_t from, uint16_t n,
                       HRESULT failure) {
  for (uint16_t i = from; i < steps.count; ++i) {
    const TriggerStep& step = steps.steps[i];
    if (step.always && !Skipped(target, step)) RunStep(target, step, n);
  }
  return failure;
}

// A single frame on the long path: past `longUs`, or by the camera's
// low-power setting where the form says so.
bool TakesLong(const TriggerTarget& target, uint32_t exposureUs, const SingleFrameTrigger& form) {
  if (!form.longByLowPower) return exposureUs > form.longUs;
  CameraSide* c = target.ioBoard ? &target.ioBoard->Camera() : nullptr;
  return c && c->LowPowerOn() && !c->TriggerCancelMode() && exposureUs > c->LowPowerTime();
}

// The camera's trigger-cancel mode, where the steps reach the camera.
bool CancelMode(const TriggerTarget& target) { return target.ioBoard && target.ioBoard->Camera().TriggerCancelMode(); }

HRESULT RunForm(const TriggerTarget& target, uint32_t exposureUs, const SingleFrameTrigger& form, uint16_t n) {
  const HRESULT hr = RunSteps(target, form.first, n);
  if (hr < 0) return hr;
  if (n == 0xFFFF && form.unlooped.count && !(target.board.Caps(0) & devcap::kLoopTrigger))
    return RunSteps(target, form.unlooped, n);
  if (n == 0xFFFF && form.video.count) return RunSteps(target, form.video, n);
  if (n == 0 && form.cancelRearm.count && CancelMode(target)) return RunSteps(target, form.cancelRearm, n);
  if (n == 0 && form.rearm.count) return RunSteps(target, form.rearm, n);
  if (n == 1 && TakesLong(target, exposureUs, form)) return RunSteps(target, form.longer, n);
  if (n == 1 && exposureUs > form.middleUs) return RunSteps(target, form.middle, n);
  if (n == 1 && form.single.count) return RunSteps(target, form.single, n);
  return RunSteps(target, form.frames, n);
}

}  // namespace

HRESULT RunSingleFrameTrigger(Board& board, CSonyCmos& cam, uint32_t exposureUs, const SingleFrameTrigger& form,
                              uint16_t n) {
  return RunForm({board, cam, form.gate}, exposureUs, form, n);
}

HRESULT RunSingleFrameTrigger(SonyIoLineBoard& board, TriggerSensorSide& sensor, const SingleFrameTrigger& form,
                              uint16_t n) {
  return RunForm({board, board.Cam(), form.gate, &board.Io(), &sensor, &board}, board.Camera().ExposureTime(), form, n);
}

HRESULT RunSingleFrameTrigger(SonyIoLineBoard& board, const SingleFrameTrigger& form, uint16_t n) {
  return RunForm({board, board.Cam(), form.gate, &board.Io(), nullptr, &board}, board.Camera().ExposureTime(), form, n);
}

HRESULT RunTriggerSteps(SonyIoLineBoard& board, const TriggerSteps& steps, uint16_t gate, uint16_t n) {
  return RunSteps({board, board.Cam(), gate, &board.Io(), nullptr, &board}, steps, n);
}

}  // namespace vantrel
