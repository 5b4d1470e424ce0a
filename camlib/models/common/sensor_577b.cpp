// The cameras of the chip-0x577B sensor: the generic USB camera holding the
// first-generation Sony board (its frames' trailer by the board's version,
// the family's board thermometer) and the sensor of the model's description.
#include "models/sensor/sensor_577b.h"
#include "models/board/sony_first_board.h"
#include "models/common/sensor_577b_desc.h"
#include "models/common/usb_camera.h"

namespace vantrel {

ICam* NewSensor577bCamera(const Sensor577bDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const SonyFirstBoardForm form{&desc.frames, true};
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc, form](CUsb& usb) { return NewSonyFirstBoard(usb, desc.board, form); },
                       [&desc] { return NewSensor577b(desc); }});
}

}  // namespace vantrel
