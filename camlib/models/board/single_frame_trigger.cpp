#include "models/board/single_frame_trigger.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board.h"
#include "models/board/sony_io_board.h"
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
  CameraSide* camera = nullptr;
};

// Software triggers are taken at the software source, or on the line mixed
// with them.
bool TakesSoftware(const TriggerTarget& t) {
  const bool mixed = t.cam.triggerMode == 2 && t.cam.triggerParam != 0;
  return t.io && (t.io->triggerSource == kSoftwareSource || mixed);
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
      return target.sensor ? target.sensor->SensorTrigger(0) : E_NOTIMPL;
    case TriggerStep::Kind::kRearm:
      return target.sensor ? target.sensor->Rearm() : E_NOTIMPL;
    case TriggerStep::Kind::kDone:
      return S_OK;
    case TriggerStep::Kind::kResendExposure:
      return target.camera ? target.camera->ResendExposure() : E_NOTIMPL;
    case TriggerStep::Kind::kSensorFrame:
      return target.sensor ? target.sensor->SensorFrame() : E_NOTIMPL;
    case TriggerStep::Kind::kSensorCount:
      return target.sensor ? target.sensor->SensorCount(n) : E_NOTIMPL;
  }
  return E_UNEXPECTED;
}

HRESULT RunSteps(const TriggerTarget& target, const TriggerSteps& steps, uint16_t n) {
  HRESULT result = S_OK;
  FirstFailure first;
  for (uint16_t i = 0; i < steps.count; ++i) {
    const TriggerStep& step = steps.steps[i];
    if (step.softwareOnly && !TakesSoftware(target)) continue;
    if (step.triggerModeOnly && !target.cam.triggerMode) continue;
    const HRESULT hr = RunStep(target, step, n);
    if (!step.counts) continue;
    if (steps.runsOn) {
      first.Keep(hr);
      continue;
    }
    if (hr < 0) return hr;
    result = hr;
  }
  return steps.runsOn ? first.Result() : result;
}

// A single frame on the long path: past `longUs`, or by the camera's
// low-power setting where the form says so.
bool TakesLong(const TriggerTarget& target, uint32_t exposureUs, const SingleFrameTrigger& form) {
  if (!form.longByLowPower) return exposureUs > form.longUs;
  CameraSide* c = target.camera;
  return c && c->LowPowerOn() && !c->TriggerCancelMode() && exposureUs > c->LowPowerTime();
}

HRESULT RunForm(const TriggerTarget& target, uint32_t exposureUs, const SingleFrameTrigger& form, uint16_t n) {
  const HRESULT hr = RunSteps(target, form.first, n);
  if (hr < 0) return hr;
  if (n == 0xFFFF && form.unlooped.count && !(target.board.Caps(0) & devcap::kLoopTrigger))
    return RunSteps(target, form.unlooped, n);
  if (n == 0xFFFF && form.video.count) return RunSteps(target, form.video, n);
  if (n == 0 && form.cancelRearm.count && target.camera && target.camera->TriggerCancelMode())
    return RunSteps(target, form.cancelRearm, n);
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
  return RunForm({board, board.Cam(), form.gate, &board.Io(), &sensor, &board.Camera()}, board.Camera().ExposureTime(),
                 form, n);
}

}  // namespace vantrel
