// A cooled bulk-list board whose cooler, fan, heater and thermometer take
// single writes (board/board_cooling.h), as the 8256 x 5616 sensor's
// camera has it: the bulk-list board's channel, frame memory, flush,
// trigger and window rules, with the cooling and a trigger-mode switch that
// resets the FIFO 20 ms after the frame count instead of flushing. The
// 0x294A sensor's later board (board/sensor_294a_later_board.h) is one
// with services of its own beside.
#pragma once

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/board/stepped_bulk_list_board.h"

namespace vantrel {

// The cooled bulk-list board of single-write cooling; its own body is only
// the trigger switch's FIFO reset 20 ms after the count, without a flush.
class CooledBulkListBoard : public CooledSteppedBulkListBoard {
 public:
  CooledBulkListBoard(CSonyCmos& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts)
      : CooledSteppedBulkListBoard(usb, desc, consts, BoardCooling()) {}

  void SwitchTrigger(uint8_t mode) override;
};

}  // namespace vantrel
