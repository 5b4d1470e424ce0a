// The board reset of the 8256 x 5616 sensor's boards (sensor_8256_first.h).
#include "models/common/sensor_8256_first.h"

#include <iterator>

#include "base/trace.h"
#include "usb/board_registers.h"
#include "usb/venreq.h"

namespace vantrel::sensor8256 {

HRESULT ResetToMode(CUsb& cam, uint16_t readout, uint8_t mode, bool highBitDepth) {
  LOG_DEBUG("%s", "ResetHW");
  const HRESULT hr = cam.VenReq({kOut, 0x25, 0, 0}, nullptr, 0, nullptr, true);
  if (hr < 0) return hr;
  // Words pair up as register and value; 0xFFFF in the register's place makes the value a pause in
  // milliseconds, so each wait must stay ahead of the write it delays.
  const uint16_t table[] = {
      0xFFFF, 50, readout, mode, 0xFFFF, 10, boardreg::kHighBitDepth, static_cast<uint16_t>(highBitDepth ? 1 : 0)};
  // The count is of single words, 8 here, not of the 4 pairs.
  return cam.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
}

}  // namespace vantrel::sensor8256
