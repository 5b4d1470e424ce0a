// The cameras of the 1920 x 1080 sensor behind the board's I2C master
// (sonycmos/sensor_2210.h): the generic USB camera carrying the models'
// bulk-list board, whose trigger-mode switch is the sensor's
// (sonycmos/sensor_2210.h describes it), and the sensor
// (sensor/sensor_2210.h) that reads the model's description.
#include "models/board/stepped_bulk_list_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor_2210.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

ICam* NewSensor2210Camera(const Sensor2210Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[](CUsb& usb) -> std::unique_ptr<class Board> {
                         return std::make_unique<SteppedBulkListBoard>(static_cast<CSonyCmos&>(usb), sensor2210::kBoard,
                                                                       SonyBulkConsts(0x2210, 100.0));
                       },
                       [&desc] { return NewSensor2210(desc); }});
}

}  // namespace vantrel
