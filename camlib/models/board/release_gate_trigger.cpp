// The trigger counts of the I/O-line boards that hold frames back at a
// release gate of their own (boards/io_release_gate.h): the cooled 2048 x
// 2048 trained boards, the 11 um sensor's cooled board and the boards with
// on-board HDR merging. The gate is the board's: its sensors' switches and
// starts take the same steps.
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;

}  // namespace

HRESULT SonyIoLineBoard::TriggerAtReleaseGate(uint16_t count) {
  const IoReleaseGate& g = Desc().releaseGate;
  CSonyCmos& cam = Cam();
  HRESULT hr;
  if (count == 0xFFFF) {
    hr = ReleaseGateFreeRun();
    if (g.failures == IoGateFailures::kDropped) return S_OK;
    if (g.failures == IoGateFailures::kEndsRearm) return hr;
    return hr < 0 ? hr : S_OK;
  }
  if (count == 0) return RearmReleaseGate();
  if ((hr = ReleaseGateBurst(count)) < 0) return hr;
  const bool mixed = cam.triggerMode == 2 && cam.triggerParam != 0;
  if (Io().triggerSource == kSoftwareSource || mixed) {
    hr = g.pulseRecords ? SendBulkRows(cam, ioboard::kPulseRows) : SendPairRows(cam, ioboard::kPulseRows);
    return hr < 0 ? hr : S_OK;
  }
  return S_OK;
}

// The stream held, the gate freed first where the description says so,
// armed, the frame memory flushed, the stream let go, 10 ms.
HRESULT SonyIoLineBoard::RearmReleaseGate() {
  const IoReleaseGate& g = Desc().releaseGate;
  CSonyCmos& cam = Cam();
  const auto hold = [&](bool on) { return g.pausedRearm ? cam.Pause(on) : cam.bLegacyInit(on ? 0 : 3); };
  if (g.failures == IoGateFailures::kStops) {
    HRESULT hr;
    if ((hr = hold(true)) < 0) return hr;
    if (g.rearmHoldMs) host::SleepMs(g.rearmHoldMs);
    if (g.rearmFreesFirst) {
      if ((hr = ReleaseGateFreeRun()) < 0) return hr;
      host::SleepMs(10);
    }
    if ((hr = ReleaseGateArm(1)) < 0 || (hr = cam.DdrFlush()) < 0 || (hr = hold(false)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }
  const bool ends = g.failures == IoGateFailures::kEndsRearm;
  const HRESULT held = hold(true);
  if (g.rearmHoldMs) host::SleepMs(g.rearmHoldMs);
  FirstFailure gate;  // the gate's steps
  if (g.rearmFreesFirst) {
    gate.Keep(ReleaseGateFreeRun());
    if (!ends || gate.Result() >= 0) host::SleepMs(10);
  }
  if (!ends || gate.Result() >= 0) gate.Keep(ReleaseGateArm(1));
  if (!ends || gate.Result() >= 0) gate.Keep(cam.DdrFlush());
  const HRESULT released = hold(false);
  host::SleepMs(10);
  if (g.failures == IoGateFailures::kDropped) return S_OK;
  if (ends) return gate.Result();
  FirstFailure all(held);
  all.Keep(gate.Result());
  all.Keep(released);
  return all.Result();
}

HRESULT SonyIoLineBoard::ReleaseGateFreeRun() {
  const IoReleaseGate& g = Desc().releaseGate;
  CSonyCmos& cam = Cam();
  HRESULT hr;
  if ((hr = cam.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = cam.DdrFlush()) < 0) return hr;
  const RegRow rows[] = {{g.gate, 0}, {g.gate, 0xFFFF}, {g.apply, 1}};
  if ((hr = g.freeRunWrites ? Singles(rows, 3) : SendPairRows(cam, rows, 3)) < 0) return hr;
  if (g.freeRunAgain == IoGateAgain::kResendCounted) return Camera().ResendExposure();
  if (g.freeRunAgain == IoGateAgain::kExposeAgain)
    Camera().ExposeAgain();
  else
    Camera().ResendExposure();
  return S_OK;
}

HRESULT SonyIoLineBoard::ReleaseGateArm(uint8_t mode) {
  CSonyCmos& cam = Cam();
  HRESULT hr = cam.bWriteReg(Desc().releaseGate.gate, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = cam.DdrFlush()) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, mode);
}

HRESULT SonyIoLineBoard::ReleaseGateBurst(uint16_t frames) {
  const IoReleaseGate& g = Desc().releaseGate;
  CSonyCmos& cam = Cam();
  if (!frames) return E_INVALIDARG;
  HRESULT hr = cam.bWriteReg(ioboard::kTriggerCount, frames);
  if (hr < 0) return hr;
  Io().reg03 = frames;
  const bool gated = cam.fpgaVersion >= g.gateFrom;
  if (gated && cam.triggerMode && (hr = cam.bWriteReg(g.gate, frames)) < 0) return hr;
  if (gated && !g.burstExposureAgain) return hr;
  LOG_DEBUG("%s", "CallExpoProcTime");
  return Camera().ExposureAgain();
}

}  // namespace vantrel
