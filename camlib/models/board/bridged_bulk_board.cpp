#include "models/board/bridged_bulk_board.h"

#include "device/caps.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

UsbModelConsts GpsConstsOf(const CooledBulkBoard& board) {
  UsbModelConsts c = CooledBulkConsts(board);
  c.trailerBytes = board.gpsTrailerBytes;
  return c;
}

}  // namespace

BridgedBulkBoard::BridgedBulkBoard(CSonyCmos& usb, const CooledBulkBoard& board, const BulkListBoardDesc& desc,
                                   const BoardCooling& cooling)
    : CooledSteppedBulkListBoard(usb, desc, CooledBulkConsts(board), cooling),
      board_(board),
      gpsConsts_(GpsConstsOf(board)) {}

HRESULT BridgedBulkBoard::Open() { return OpenWithChipCheck(Usb(), board_.open); }

// The tail light from the described logic version on, whatever the
// transport offers.
uint32_t BridgedBulkBoard::Caps(uint32_t) {
  return BoardCapsOf(Usb(), {0, devcap::kTailLight, board_.tailLightVersion});
}

HRESULT BridgedBulkBoard::SetRealtime(bool on) { return Usb().bWriteReg(bulkreg::kRealtime, on ? 1 : 0); }

HRESULT BridgedBulkBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

// One light: the status light is the tail light.
bool BridgedBulkBoard::SetLight(uint16_t, uint16_t state, HRESULT* hr) {
  *hr = WriteStatusLight(Usb(), state);
  return true;
}

// Refused below the logic version that has it.
bool BridgedBulkBoard::SetTailLight(int32_t on, HRESULT* hr) {
  *hr = Usb().fpgaVersion < board_.tailLightVersion ? E_NOTIMPL : WriteStatusLight(Usb(), static_cast<uint16_t>(on));
  return true;
}

void BridgedBulkBoard::ReadGps() {
  if (board_.gps) gps_ = ReadBoardGps(Usb());
}

}  // namespace vantrel
