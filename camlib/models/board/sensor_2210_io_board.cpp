/*
 * Fits the bulk-list board to a camera object that also carries an I/O part, which gets its clock
 * before the base class opens the board.
 */
#include "models/board/sensor_2210_io_board.h"

#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

Sensor2210IoBoard::Sensor2210IoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts,
                                     double ioMHz)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts), ioMHz_(ioMHz) {}

HRESULT Sensor2210IoBoard::Open() {
  Io().clockScale = ioMHz_;
  return SteppedBulkListBoard::Open();
}

uint32_t Sensor2210IoBoard::Caps(uint32_t) { return BoardCapsOf(Usb(), {kIoBoardCaps}); }

bool Sensor2210IoBoard::SetSequencerMode(int32_t on, HRESULT* hr) {
  *hr = Usb().bWriteReg(ioboard::kSequencer, on ? 1 : 0);
  // True means the board handled the call; a failed write is told through *hr and skips the
  // resend.
  if (*hr < 0) return true;
  if (!on) Camera().ResendExposure();
  *hr = S_OK;
  return true;
}

// The cast throws std::bad_cast if the camera object has no I/O part.
CIoUsb& Sensor2210IoBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

}  // namespace vantrel
