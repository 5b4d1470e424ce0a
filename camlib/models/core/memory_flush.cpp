/*
 * Pulses a strobe register around a FIFO reset, with pauses between the steps.
 */
#include "models/core/memory_flush.h"

#include "host/clock.h"

namespace vantrel::memoryhold {

HRESULT FlushThrough(CUsb& cam, uint16_t strobe, uint16_t hold) {
  HRESULT hr = cam.bWriteReg(strobe, hold);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = cam.bFifoReset()) < 0) return hr;
  host::SleepMs(30);
  // Release is the opposite level: hold 0 releases with 1, any other hold with 0.
  hr = cam.bWriteReg(strobe, hold ? 0 : 1);
  host::SleepMs(1);
  return hr < 0 ? hr : S_OK;
}

}  // namespace vantrel::memoryhold
