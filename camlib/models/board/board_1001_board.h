// The bulk-list board of chip 0x1001 (boards/board1001_map.h): the chip
// check, the tail light from its later versions and the trigger that runs a
// long single exposure on the board's long-exposure timer. A board of its
// own: that timer is no trigger form of the bulk-list board. Its
// trigger-mode switch is the bulk-list board's as the description names it.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

namespace vantrel {

// The long single exposure on the board's long-exposure timer is no
// trigger form of the bulk-list board.
class Board1001Board final : public SteppedBulkListBoard {
 public:
  Board1001Board(CSonyCmos& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts)
      : SteppedBulkListBoard(usb, desc, consts) {}

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  // A single exposure longer than 5 s runs on the board's long-exposure
  // timer; any other count re-arms the frame counter. Each path stops at
  // its first failed write.
  HRESULT Trigger(uint16_t count) override;
};

}  // namespace vantrel
