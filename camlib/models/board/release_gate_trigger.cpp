// The trigger counts of the I/O-line boards that hold frames back at a
// release gate of their own (boards/io_release_gate.h): the cooled 2048 x
// 2048 trained boards and the 11 um sensor's cooled board. The gate is the
// board's: its sensors' switches and starts take the same steps.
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
  HRESULT hr;
  if (count == 0xFFFF) return (hr = ReleaseGateFreeRun()) < 0 ? hr : S_OK;
  if (count == 0) {
    FirstFailure first(Cam().bLegacyInit(0));
    host::SleepMs(10);
    first.Keep(ReleaseGateArm(1));
    first.Keep(Cam().DdrFlush());
    first.Keep(Cam().bLegacyInit(3));
    host::SleepMs(10);
    return first.Result();
  }
  if ((hr = ReleaseGateBurst(count)) < 0) return hr;
  const bool mixed = Cam().triggerMode == 2 && Cam().triggerParam != 0;
  if (Io().triggerSource == kSoftwareSource || mixed)
    return (hr = SendPairRows(Cam(), ioboard::kPulseRows)) < 0 ? hr : S_OK;
  return S_OK;
}

HRESULT SonyIoLineBoard::ReleaseGateFreeRun() {
  const IoReleaseGate& g = Desc().releaseGate;
  CSonyCmos& cam = Cam();
  HRESULT hr;
  if ((hr = cam.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = cam.DdrFlush()) < 0) return hr;
  const RegRow rows[] = {{g.gate, 0}, {g.gate, 0xFFFF}, {g.apply, 1}};
  if ((hr = g.freeRunWrites ? Singles(rows, 3) : SendPairRows(cam, rows, 3)) < 0) return hr;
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
