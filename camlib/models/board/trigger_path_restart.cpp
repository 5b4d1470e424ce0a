/*
 * Turns a trigger count into board writes. A count of 0 pauses the camera, takes the sensor
 * trigger to 0 and back to 1, flushes the memory and resumes; any other count is written first and
 * then, for the software source or a mixed trigger, pulsed.
 */
#include "models/board/trigger_path_restart.h"

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;

HRESULT RestartTriggerPath(CSonyCmos& cam, const TriggerPathRestart& restart) {
  HRESULT hr;
  if ((hr = cam.Pause(true)) < 0) return hr;
  if (restart.flushFirst) {
    if ((hr = cam.DdrFlush()) < 0) return hr;
    host::SleepMs(10);
  }
  const RowList<4> rows(Pause(10), RegRow{ioboard::kSensorTrigger, 0}, Pause(restart.gapMs),
                        RegRow{ioboard::kSensorTrigger, 1});
  // With `letsGo` the flush and the resume are still tried after failed rows, and the first
  // failure is returned; otherwise the first failure ends the sequence there.
  if (restart.letsGo) {
    FirstFailure first(SendBulkRows(cam, rows));
    first.Keep(cam.DdrFlush());
    first.Keep(cam.Pause(false));
    host::SleepMs(10);
    return first.Result();
  }
  if ((hr = SendBulkRows(cam, rows)) < 0 || (hr = cam.DdrFlush()) < 0 || (hr = cam.Pause(false)) < 0) return hr;
  host::SleepMs(10);
  return S_OK;
}

}  // namespace

HRESULT TriggerRestartingPath(CSonyCmos& cam, CIoUsb& io, bool mixed, uint16_t count,
                              const TriggerPathRestart& restart) {
  if (count == 0) return RestartTriggerPath(cam, restart);
  HRESULT hr = count == 0xFFFF ? cam.bWriteReg(ioboard::kTriggerCount, 0xFFFF) : io.SetIoReg03(count);
  if (hr < 0) return hr;
  if (io.triggerSource != kSoftwareSource && !mixed) return S_OK;
  hr = SendBulkRows(cam, ioboard::kPulseRows);
  return hr < 0 ? hr : S_OK;
}

}  // namespace vantrel
