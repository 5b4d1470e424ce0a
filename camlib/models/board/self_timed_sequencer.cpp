/*
 * Register helpers that keep no state: each call sends its writes or its read through the caller's
 * transport.
 */
#include "models/board/self_timed_sequencer.h"

#include "base/trace.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::selftimed {

HRESULT SwitchSequencer(CSonyCmos& cam, CameraSide& camera, uint16_t reg, int32_t on) {
  const HRESULT hr = cam.bWriteReg(reg, static_cast<uint8_t>(on));
  if (hr < 0) return hr;
  // A failed switch returns above, so the exposure is resent only once the sequencer is really
  // off.
  if (!on) {
    LOG_DEBUG("%s", "CallExpoProcTime");
    camera.ExposureAgain();
  }
  return S_OK;
}

HRESULT WriteSequencerExposure(CSonyCmos& cam, const EntryRegisters& regs, uint32_t index, uint32_t micros) {
  BulkList list(kBoardTarget);
  // 100000 microseconds is 0x186A0: high word 1, low word 0x86A0.
  list.B(regs.index, index).B(regs.high, micros >> 16);
  list.B(regs.low, micros & 0xFFFF);
  return SendBulk(cam, list);
}

HRESULT ReadTecVoltage(CSonyCmos& cam, uint16_t reg, uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  *voltage = cam.bReadRegLatched(reg);
  return S_OK;
}

}  // namespace vantrel::selftimed
