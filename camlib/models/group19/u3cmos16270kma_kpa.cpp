// The cameras of the 4640 x 3506 sensor with the window in the board, mono
// U3CMOS16270KMA and colour U3CMOS16270KPA: the generic USB camera holding
// the first-generation Sony board (its still grab keeping the second frame)
// and the sensor that keeps the board's window
// (models/sensor/u3cmos16270_sensor.h); the two differ in the sensor's
// rows.
#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/group19/u3cmos16270kma.h"
#include "models/group19/u3cmos16270kpa.h"
#include "models/sensor/u3cmos16270_sensor.h"
#include "models/sonycmos/uncooled_4640.h"

namespace vantrel::group19 {
namespace {

constexpr SonyBoardSensor k16270Board = {uncooled4640::kPacedOpen, 0, 4, 6440};

ICam* NewCamera(bool mono, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.stillSecondFrame = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, k16270Board, form); },
                       [mono] { return uncooled4640::NewU3cmos16270Sensor(mono); }});
}

}  // namespace

namespace u3cmos16270kma {
ICam* NewU3cmos16270kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCamera(true, path, std::move(cfg), model);
}
}  // namespace u3cmos16270kma

namespace u3cmos16270kpa {
ICam* NewU3cmos16270kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCamera(false, path, std::move(cfg), model);
}
}  // namespace u3cmos16270kpa

}  // namespace vantrel::group19
