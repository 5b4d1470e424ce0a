// The cameras of the conversion-gain Sony sensors on bulk-list boards
// (sonycmos/cg_bulk_sensor.h), cooled or not: the generic USB camera
// carrying the family's board (board/cg_bulk_board.h) and sensor
// (sensor/cg_sensor.h), both reading the model's description.
#include "models/board/cg_bulk_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/cg_sensor.h"

namespace vantrel {

ICam* NewCgBulkCamera(const CgBulkSensor& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) -> std::unique_ptr<class Board> {
                         return std::make_unique<CgBulkBoard>(static_cast<CSonyCmos&>(usb), desc);
                       },
                       [&desc] { return NewCgSensor(desc); }});
}

}  // namespace vantrel
