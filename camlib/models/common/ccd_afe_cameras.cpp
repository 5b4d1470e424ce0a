// The cameras of the CCD board with its analogue front end (ccd/ccd_sensor.h,
// ccd/ccd_second_revision.h): the generic camera carrying the board of the
// description's board part and the front-end sensor of the rest, the
// two-mode boards' sensors where they have two modes.
#include "models/board/ccd_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/ccd_afe_sensor.h"

namespace vantrel {

ICam* NewCcdCamera(const CcdSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([&sensor](CUsb& usb) { return NewCcdBoard(usb, CcdBoardOf(sensor)); },
                                      [&sensor](CcdBoard& board) { return NewCcdAfeSensor(sensor, board); }));
}

ICam* NewCcdModesCamera(const CcdModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor(
          [&sensor](CUsb& usb) { return NewCcdBoard(usb, CcdBoardOf(sensor.board, sensor.modes[0], sensor.modes[1])); },
          [&sensor](CcdBoard& board) { return NewCcdModesSensor(sensor, board); }));
}

ICam* NewCcdTimedModesCamera(const CcdTimedModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor(
                          [&sensor](CUsb& usb) {
                            return NewCcdBoard(usb,
                                               CcdBoardOf(sensor.board, sensor.modes[0].read, sensor.modes[1].read));
                          },
                          [&sensor](CcdBoard& board) { return NewCcdTimedModesSensor(sensor, board); }));
}

}  // namespace vantrel
