// The generic USB camera: a board and a sensor, compiled once. Each camera
// operation is written once there (an exposure change is the board writing
// the sensor's exposure rows); an entry's factory names the board and the
// sensor that make its model.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/implcfg.h"
#include "models/board/board.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"
#include "usb/cusb.h"

namespace vantrel {

// What makes one camera: its board over the camera's own transport, and
// its sensor.
struct UsbCameraParts {
  std::function<std::unique_ptr<Board>(CUsb&)> board;
  std::function<std::unique_ptr<Sensor>()> sensor;
  // What the camera hands the pipeline side once, at construction, for a
  // model that carries an exposure range for each resolution in place of its
  // row's limits (`exposureCount` of them) and a tone table it starts with
  // (null: none).
  const modelrows::ExposureRange* exposure = nullptr;
  uint8_t exposureCount = 0;
  const uint8_t* defaultLut = nullptr;
};

ICam* NewUsbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model,
                   const UsbCameraParts& parts);
// The same camera on the CMOS boards' transport (CCmos): the board made of
// `parts` is handed a CCmos.
ICam* NewCmosUsbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model,
                       const UsbCameraParts& parts);

// The parts of a camera whose sensor holds its board: `makeBoard(usb)` makes
// the board (a std::unique_ptr to its kind), and `makeSensor(board)`, called
// after it, the sensor on that board.
template <class MakeBoard, class MakeSensor>
UsbCameraParts BoardThenSensor(MakeBoard makeBoard, MakeSensor makeSensor) {
  using Made = typename decltype(makeBoard(std::declval<CUsb&>()))::element_type;
  auto made = std::make_shared<Made*>(nullptr);
  UsbCameraParts parts;
  parts.board = [made, makeBoard](CUsb& usb) -> std::unique_ptr<Board> {
    auto board = makeBoard(usb);
    *made = board.get();
    return board;
  };
  parts.sensor = [made, makeSensor]() -> std::unique_ptr<Sensor> { return makeSensor(**made); };
  return parts;
}

}  // namespace vantrel
