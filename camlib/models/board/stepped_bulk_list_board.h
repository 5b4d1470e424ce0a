// A bulk-list board (board/bulk_list_board.h) whose sensor writes through
// the Sony transport beside the board's channel (its sensor writes, lists
// and start-up steps) and takes the camera's steps inside its sequences.
#pragma once

#include "models/board/board.h"
#include "models/board/bulk_list_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class SteppedBulkListBoard : public BulkListBoard {
 public:
  SteppedBulkListBoard(CSonyCmos& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts)
      : BulkListBoard(usb, desc, consts), sony_(usb) {}

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Usb() { return sony_; }
  CameraSide& Camera() { return *camera_; }

 private:
  CSonyCmos& sony_;
  CameraSide* camera_ = nullptr;
};

}  // namespace vantrel
