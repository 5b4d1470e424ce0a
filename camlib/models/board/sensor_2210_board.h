// The bulk-list board of the 1920 x 1080 sensor behind the board's I2C
// master (sonycmos/sensor_2210.h): the bulk-list board's channel, frame
// memory, flush, trigger, stop and window rules, except that a trigger-mode
// switch runs the sensor's whole start-up again (the sensor's trigger
// switch, through the camera).
#pragma once

#include <cstdint>

#include "models/board/board.h"
#include "models/board/bulk_list_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class Sensor2210Board final : public BulkListBoard {
 public:
  Sensor2210Board(CSonyCmos& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts)
      : BulkListBoard(usb, desc, consts), usb_(usb) {}

  void SwitchTrigger(uint8_t mode) override;
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  // What the sensor writes through beside the board's channel: the Sony
  // transport (its sensor writes, lists and start-up steps) and the
  // camera's steps.
  CSonyCmos& Usb() { return usb_; }
  CameraSide& Camera() { return *camera_; }

 private:
  CSonyCmos& usb_;
  CameraSide* camera_ = nullptr;
};

}  // namespace vantrel
