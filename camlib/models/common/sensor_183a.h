// The 5440 x 3648 sensor of chip 0x183A of U3CMOS19850KMA and U3CMOS19850KPA
// (common/u3cmos19850_desc.h) on the Sony I/O-line board whose frames pass
// the stream gate 0x0A00, in full resolution or binned by 2 or 3. A sensor
// of its own: a gate that the trigger switch and every re-arm close and
// open, readout modes reprogrammed for a still of another mode, the
// sensor's lists sent one write at a time, the board's window biased by
// mode and board, and the colour board's start-up around the mode table,
// window tops, exposure registers and sharpening are no named rule. It
// stands above the shared cameras as it runs the 5440 sensor's timing
// rules (common/sensor_5440_rules.h).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

struct FrameRead;

// The board a camera of the sensor runs on: the open `open`, the trailer
// `frames`.
SonyIoBoardDesc Sensor183aBoardOf(const BoardChipCheck& open, const FrameRead* frames);

// The sensor on the monochrome board or the colour one.
std::unique_ptr<Sensor> NewSensor183a(bool colour, SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor183aCamera(bool colour, const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

}  // namespace vantrel
