#include "models/board/board_timed_board.h"

#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

HRESULT BoardTimedBulkBoard::Open() {
  Io().clockScale = ioMHz_;
  return OpenWithChipCheck(Usb(), open_);
}

HRESULT BoardTimedBulkBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

CIoUsb& BoardTimedBulkBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<Cam&>(Usb())); }

}  // namespace vantrel
