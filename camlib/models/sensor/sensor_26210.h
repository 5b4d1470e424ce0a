// The monochrome 5120 x 5120 sensor of MTR3CMOS26210KMA
// (sensor/mtr3cmos26210_desc.h) on the Sony I/O-line board. A sensor of
// its own: its 16-bit registers on the board's window, the link trained
// with a single request and a poll, the exposure counted in units whose
// length follows the time, speed and sample width, and its own trigger and
// source switches are no named rule, and no other model has this sensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of the sensor runs on.
SonyIoBoardDesc Sensor26210Board();

std::unique_ptr<Sensor> NewSensor26210(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor26210Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
