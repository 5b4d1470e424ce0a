// The generic camera on the Sony I/O-line board for a model whose sensor
// is its own (the model's file holds it and says why): the board of the
// model's description is made first, then the sensor on it.
#pragma once

#include <functional>
#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

using SonyIoSensorMaker = std::function<std::unique_ptr<Sensor>(SonyIoLineBoard&)>;

ICam* NewSonyIoCamera(const SonyIoBoardDesc& board, const SonyIoSensorMaker& sensor, const char16_t* path,
                      std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
