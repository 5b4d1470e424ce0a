// The monochrome 1200 x 1536 sensor of MTR3CMOS01840KMA
// (common/mtr3cmos01840_desc.h) on the Sony I/O-line board. A sensor of its
// own: its timing, gain, conversion-gain and black-level registers over the
// board's I2C master, a line that lengthens for long exposures, and a
// start-up that triggers two frames and waits for the board's readiness are
// no named rule. It stands above the shared cameras as it runs the later
// cooled boards' denoise body (common/board_denoise.h), whose registers its
// board keeps.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of the sensor runs on.
SonyIoBoardDesc Sensor01840Board();

std::unique_ptr<Sensor> NewSensor01840(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor01840Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
