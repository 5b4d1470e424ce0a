// The cameras of the first-generation Sony boards' descriptions: the
// generic USB camera holding the first-generation board (its services as
// the description names them) and the described sensor.
#include <memory>

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sony_described_sensor.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

ICam* NewSonyCamera(const SonySensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model) {
  const SonyFirstBoardForm form = DescribedBoardForm(sensor);
  // The camera makes its board first, then the sensor that reads the
  // description the board runs.
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([&sensor, form](CUsb& usb) { return NewSonyFirstBoard(usb, sensor.board, form); },
                      [&sensor](SonyFirstBoard& board) { return NewSonyDescribedSensor(sensor, board); }));
}

}  // namespace vantrel
