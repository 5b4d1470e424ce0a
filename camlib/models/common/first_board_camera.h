// The parts of a generic camera on a first-generation Sony board whose
// sensor holds that board: the board is made first over the camera's
// transport, and the sensor made after it is handed the board it runs on.
#pragma once

#include <memory>
#include <utility>

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"

namespace vantrel {

// `makeBoard(usb)` gives the board (a std::unique_ptr<SonyFirstBoard>),
// `makeSensor(board)` the sensor on it (a std::unique_ptr to a Sensor).
template <class MakeBoard, class MakeSensor>
UsbCameraParts FirstBoardParts(MakeBoard makeBoard, MakeSensor makeSensor) {
  auto made = std::make_shared<SonyFirstBoard*>(nullptr);
  return {[made, makeBoard](CUsb& usb) {
            std::unique_ptr<SonyFirstBoard> board = makeBoard(usb);
            *made = board.get();
            return std::unique_ptr<Board>(std::move(board));
          },
          [made, makeSensor] { return std::unique_ptr<Sensor>(makeSensor(**made)); }};
}

}  // namespace vantrel
