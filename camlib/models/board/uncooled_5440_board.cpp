/*
 * Turns focus and motor requests into board register writes, and answers the open, capability and
 * version queries through shared helpers. The focus and motor setters return true even when a
 * write fails, so the outcome is only in `hr`.
 */
#include "models/board/uncooled_5440_board.h"

#include "models/boards/uncooled5440_map.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

using namespace uncooled5440;

Uncooled5440Board::Uncooled5440Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts) {}

HRESULT Uncooled5440Board::Open() { return OpenWithChipCheck(Usb(), kOpen); }

uint32_t Uncooled5440Board::Caps(uint32_t) { return BoardCapsOf(Usb(), kCaps); }

HRESULT Uncooled5440Board::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

bool Uncooled5440Board::SetFocusPos(int32_t value, HRESULT* hr) {
  std::vector<RegRow> rows;
  if (value == 0 || value == 1) {
    rows = {{kFocusDirection, static_cast<uint16_t>(value == 0 ? 1 : 0)}, {kFocusStep, 0}, {kFocusStep, 1}};
  } else {
    // The value itself is not sent: 2 and 500 write the same rows.
    rows = {{kFocusStep, 0}, {kFocusPulse, 0}, {kFocusPulse, 1}};
  }
  *hr = WriteEach(Usb(), rows);
  return true;
}

bool Uncooled5440Board::SetMotorNumber(uint32_t number, HRESULT* hr) {
  *hr = Usb().bWriteReg(kMotorNumber, static_cast<uint16_t>(number));
  return true;
}

bool Uncooled5440Board::SetMotorPos(uint32_t index, int32_t position, HRESULT* hr) {
  // Two register and value pairs, 8 bytes in one transfer, the index ahead of the position. Both
  // are cut to 16 bits, so a position of -1 goes out as 0xFFFF.
  const uint16_t pairs[] = {kMotorIndex, static_cast<uint16_t>(index), kMotorPosition, static_cast<uint16_t>(position)};
  *hr = Usb().bWriteRegBulk(sizeof pairs, pairs);
  return true;
}

HRESULT Uncooled5440Board::WriteEach(CUsb& usb, const std::vector<RegRow>& rows) {
  // The program points into `rows` and counts them in 16 bits, so a list must stay below 65536
  // rows.
  const RegProgram p{ProgramTarget::kBoard, ProgramEnd::kStops, rows.data(), static_cast<uint16_t>(rows.size())};
  return RunProgramWith(p, [&usb](ProgramTarget, uint16_t r, uint16_t v) { return usb.bWriteReg(r, v); });
}

}  // namespace vantrel
