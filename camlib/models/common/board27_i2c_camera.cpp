// The cameras of the 27 MHz I/O-line boards that reach their sensor by I2C
// (models/boards/board27_i2c.h): the generic camera carrying the I/O-line
// board of the description and its sensor (sensor/board27_i2c_sensor.h).
#include <memory>

#include "models/board/sony_io_board.h"
#include "models/boards/board27_i2c.h"
#include "models/common/usb_camera.h"
#include "models/sensor/board27_i2c_sensor.h"

namespace vantrel {

ICam* NewBoard27I2cCamera(const Board27I2cDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([&board](CUsb& usb) { return NewSonyIoBoard(usb, Board27I2cBoardOf(board)); },
                                      [&board](SonyIoLineBoard& b) { return NewBoard27I2cSensor(board, b); }));
}

}  // namespace vantrel
