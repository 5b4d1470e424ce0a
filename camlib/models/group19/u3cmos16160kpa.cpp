// U3CMOS16160KPA's camera: the generic USB camera holding the
// first-generation Sony board (the version word read at open its logic
// version, its still grab keeping the second frame, 52 bytes after a
// frame) and the 4632 x 3488 sensor (models/sensor/u3cmos16160_sensor.h).
#include "models/group19/u3cmos16160kpa.h"

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/u3cmos16160_sensor.h"
#include "models/sonycmos/uncooled_4640.h"

namespace vantrel::group19::u3cmos16160kpa {
namespace {

constexpr SonyBoardSensor k16160Board = {uncooled4640::kVersionedOpen, 0, 52, 930};

}  // namespace

ICam* NewU3cmos16160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.storedVersion = true;
  form.stillSecondFrame = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, k16160Board, form); },
                       [] { return sensor4632::NewU3cmos16160kpaSensor(); }});
}

}  // namespace vantrel::group19::u3cmos16160kpa
