// The cameras of the 3072 x 2048 Sony sensor behind the bridge of the
// 27 MHz pair-request I/O-line board (sensor/bridged_3072_desc.h): the
// generic camera carrying the I/O-line board of the description and its
// sensor (sensor/bridged_3072_sensor.h).
#include <memory>

#include "models/board/sony_io_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/bridged_3072_desc.h"
#include "models/sensor/bridged_3072_sensor.h"

namespace vantrel {

ICam* NewBridged3072Camera(const Bridged3072Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([&desc](CUsb& usb) { return NewSonyIoBoard(usb, Bridged3072BoardOf(desc)); },
                                      [&desc](SonyIoLineBoard& b) { return NewBridged3072Sensor(desc, b); }));
}

}  // namespace vantrel
