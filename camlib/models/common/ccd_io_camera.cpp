// The cameras of the CCD board that times its sensor itself
// (sonyccd/ccd_io_board.h): the generic camera carrying the board of the
// model's description and the sensor on it.
#include "models/board/ccd_io_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/ccd_io_sensor.h"
#include "models/sonyccd/ccd_io_board.h"

namespace vantrel {

ICam* NewCcdIoCamera(const CcdIoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([&desc](CUsb& usb) { return NewCcdIoBoard(usb, desc.board); },
                                      [&desc](CcdIoBoard& board) { return NewCcdIoSensor(desc, board); }));
}

}  // namespace vantrel
