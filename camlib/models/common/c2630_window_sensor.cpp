#include "models/common/c2630_window_sensor.h"

#include "host/clock.h"
#include "models/boards/c2630_requests.h"
#include "models/cmos/cmos.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace {

using namespace c2630req;  // NOLINT: the family's requests

// The window gives the identifier up once more than 2000 ms have passed,
// whatever the start-up's limit.
constexpr uint32_t kWindowChipTimeoutMs = 2001;

}  // namespace

bool C2630WindowSensor::NormalizeRoi(RECT* rect, const SensorState& s) {
  NormalizeRoiRule(rect, steps_.roi, s.resolution, s.rowWidth, s.rowHeight);
  return true;
}

bool C2630WindowSensor::WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  C2630Protocol& protocol = board_.Protocol();
  CameraSide& camera = *board_.Camera();
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  const uint16_t w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
  protocol.LegacyStep(kStopStep);
  if (steps_.settleMs) host::SleepMs(steps_.settleMs);
  protocol.Format(w, h);
  protocol.LegacyStep(kSetupStep);
  WriteChipProgram(s);
  uint16_t last = 0;
  ChipIdWait wait = chip_;
  wait.timeoutMs = kWindowChipTimeoutMs;
  if (steps_.waitsForChip && !protocol.WaitForChipId(wait, false, &last)) {
    C2630Protocol::TraceChipTimeout(chip_, "WriteRoi", last);
    protocol.LegacyStep(kStreamStep);
    *hr = kChipIdTimeout;
    return true;
  }
  WriteWindowLists(s);
  const int32_t x = steps_.xFromRight ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
  SetWindow(w, h, static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
  if (steps_.gainFirst) camera.GainAgain();
  WriteWindowClosing(s);
  if (!steps_.gainFirst) camera.GainAgain();
  protocol.LegacyStep(kStreamStep);
  *hr = S_OK;
  return true;
}

HRESULT C2630WindowSensor::StillSteps(Board&, const SensorState& s) {
  C2630Protocol& protocol = board_.Protocol();
  protocol.LegacyStep(kStopStep);
  StillStopped(s);
  StartUp(s);
  WriteStillOpening(s);
  board_.Camera()->GainAgain();
  WriteStillClosing(s);
  return protocol.LegacyStep(kStreamStep);
}

bool C2630WindowSensor::BinSkip(Board&, int32_t, const SensorState&, const SpeedAgain&, HRESULT* hr) {
  if (!binSkip_) return false;
  board_.Camera()->MarkWindowPending();
  *hr = S_OK;
  return true;
}

HRESULT C2630WindowSensor::StartChip(const SensorState& s) {
  C2630Protocol& protocol = board_.Protocol();
  HRESULT hr = protocol.Format(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight));
  if (hr < 0 || (hr = protocol.LegacyStep(kSetupStep)) < 0 || (hr = WriteChipProgram(s)) < 0) return hr;
  return CheckChip() ? S_OK : kChipIdTimeout;
}

bool C2630WindowSensor::CheckChip() {
  uint16_t last = 0;
  if (board_.Protocol().WaitForChipId(chip_, true, &last)) return true;
  C2630Protocol::TraceChipTimeout(chip_, "InitSensor", last);
  return false;
}

}  // namespace vantrel
