#include "models/board/sensor_2110_board.h"

#include "device/caps.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_2210.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

// The board's bulk-list rules are those of the 1920 x 1080 sensor's board.
Sensor2110Board::Sensor2110Board(CSonyCmos& usb, const CooledBulkBoard& board)
    : CooledSteppedBulkListBoard(usb, sensor2210::kBoard, CooledBulkConsts(board), BoardCooling()), board_(board) {}

HRESULT Sensor2110Board::Open() { return OpenWithChipCheck(Usb(), board_.open); }

// The board's own capabilities, whatever the transport's; the tail light
// from the described logic version on.
uint32_t Sensor2110Board::Caps(uint32_t) {
  return BoardCapsOf(Usb(), {devcap::kReload, devcap::kTailLight, board_.tailLightVersion});
}

HRESULT Sensor2110Board::GetTecVoltage(uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  *voltage = Usb().bReadRegLatched(cooledreg::kTecVoltage);
  return S_OK;
}

// One light: the status light is the tail light.
bool Sensor2110Board::SetLight(uint16_t, uint16_t state, HRESULT* hr) {
  *hr = WriteStatusLight(Usb(), state);
  return true;
}

bool Sensor2110Board::SetTailLight(int32_t on, HRESULT* hr) {
  *hr = WriteStatusLight(Usb(), static_cast<uint16_t>(on));
  return true;
}

}  // namespace vantrel
