/*
 * Keeps the frame count in the I/O part before writing it, so a failed write still leaves it
 * stored; zero changes neither.
 */
#include "models/board/direct_sensor_io.h"

#include "models/boards/io_board.h"
#include "usb/cusb.h"
#include "usb/io_usb.h"

namespace vantrel::directsensor {

HRESULT WriteFramesPerTrigger(CUsb& cam, CIoUsb& io, uint16_t frames) {
  io.reg03 = frames;
  return cam.bWriteReg(ioboard::kTriggerCount, frames);
}

HRESULT SetTriggerNumber(CUsb& cam, CIoUsb& io, uint16_t frames) {
  return frames ? WriteFramesPerTrigger(cam, io, frames) : E_INVALIDARG;
}

}  // namespace vantrel::directsensor
