// The bulk-list board without an I/O block of the uncooled 5440 x 3648
// sensor (boards/uncooled5440_map.h): the chip check, the two-frame still,
// the capabilities by version and catalogue bit, the stored logic version,
// the focus drive and its motors; the bulk-list board's gate, frame memory,
// flush and window rules. Its trigger-mode switch writes nothing. A board
// of its own: no board description holds a focus drive with motors.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>
#include <vector>

#include "models/core/register_program.h"

namespace vantrel {

struct SonyBulkSensor;

// No board description holds a focus drive with its motors.
class Uncooled5440Board final : public SteppedBulkListBoard {
 public:
  Uncooled5440Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts);

  HRESULT Open() override;
  bool StillSecondFrame() const override { return true; }
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  void SwitchTrigger(uint8_t) override {}

  // 0 and 1 choose the direction and step the drive; any other value
  // pulses it. The first failing write ends the move with its failure.
  bool SetFocusPos(int32_t value, HRESULT* hr) override;
  bool SetMotorNumber(uint32_t number, HRESULT* hr) override;
  bool SetMotorPos(uint32_t index, int32_t position, HRESULT* hr) override;

  // Rows written one by one, a pause row the host's wait; the first failing
  // write ends them with its result.
  static HRESULT WriteEach(CUsb& usb, const std::vector<RegRow>& rows);
};

}  // namespace vantrel
