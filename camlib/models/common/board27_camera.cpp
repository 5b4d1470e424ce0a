// The cameras of the 27 MHz I/O-line boards that take bulk records
// (models/boards/board27.h): the generic camera carrying the I/O-line board
// of the description and its sensor (sensor/board27_bulk_sensor.h).
#include <memory>

#include "models/board/sony_io_board.h"
#include "models/boards/board27.h"
#include "models/common/usb_camera.h"
#include "models/sensor/board27_bulk_sensor.h"

namespace vantrel {

ICam* NewBoard27Camera(const Board27Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([&board](CUsb& usb) { return NewSonyIoBoard(usb, Board27BulkBoardOf(board)); },
                                      [&board](SonyIoLineBoard& b) { return NewBoard27BulkSensor(board, b); }));
}

}  // namespace vantrel
