// U3CMOS16270KPB's camera: the generic USB camera holding the
// first-generation Sony board (the version word read at open its logic
// version, its still grab keeping the second frame, 52 bytes after a
// frame) and the sensor whose window and still switch follow that version
// (models/sensor/u3cmos16270kpb_sensor.h).
#include "models/group19/u3cmos16270kpb.h"

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/u3cmos16270kpb_sensor.h"
#include "models/sonycmos/uncooled_4640.h"

namespace vantrel::group19::u3cmos16270kpb {
namespace {

constexpr SonyBoardSensor k16270kpbBoard = {uncooled4640::kVersionedOpen, 0, 52, 6440};

}  // namespace

ICam* NewU3cmos16270kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.storedVersion = true;
  form.stillSecondFrame = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, k16270kpbBoard, form); },
                       [] { return uncooled4640::NewU3cmos16270kpbSensor(); }});
}

}  // namespace vantrel::group19::u3cmos16270kpb
