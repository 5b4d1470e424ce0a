// The bulk-list board of the 1920 x 1080 sensor behind the board's I2C
// master (sonycmos/sensor_2210.h): the bulk-list board's channel, frame
// memory, flush, trigger, stop and window rules, except that a trigger-mode
// switch runs the sensor's whole start-up again (the sensor's trigger
// switch, through the camera).
#pragma once

#include <cstdint>

#include "models/board/stepped_bulk_list_board.h"

namespace vantrel {

// The bulk-list board whose only own body is a trigger switch handed to the
// sensor (through the camera).
class Sensor2210Board final : public SteppedBulkListBoard {
 public:
  using SteppedBulkListBoard::SteppedBulkListBoard;

  void SwitchTrigger(uint8_t mode) override;
};

}  // namespace vantrel
