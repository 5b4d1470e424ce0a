// The cameras of the 4648 x 3506 Sony sensor: the generic USB camera holding
// the first-generation Sony board (its still grab keeping the second frame,
// the version query where the camera has it) and the sensor.
#include "models/common/sony_4648_camera.h"

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sony_4648_sensor.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::sony4648 {
namespace {

constexpr int32_t kStartLine = 2600;
// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s.
constexpr BoardChipCheck kOpen = {sensor1200::kChipRegister, sensor1200::kChipId, 0, 30, false, 0, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 4, kStartLine};

}  // namespace

ICam* NewSony4648Camera(bool readsVersion, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.noVersion = !readsVersion;
  form.stillSecondFrame = true;
  return NewUsbCamera(
      path, std::move(cfg), model,
      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); }, [] { return NewSony4648Sensor(); }});
}

}  // namespace vantrel::sony4648
