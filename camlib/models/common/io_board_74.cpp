// The models that are their 74 MHz board's description alone: the generic
// USB camera with the Sony I/O-line board of the description
// (board/board74_board.h) and the description's sensor on it.
#include <memory>

#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board74.h"
#include "models/common/board74_sensor.h"
#include "models/common/usb_camera.h"

namespace vantrel {

ICam* NewIoBoard74Camera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  const UsbCameraParts parts =
      BoardThenSensor([&board](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(board)); },
                      [&board](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> {
                        return std::make_unique<Board74Sensor>(board, b, std::make_unique<Board74Steps>(b, board));
                      });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
