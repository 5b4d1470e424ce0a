// The 1600 x 1100 sensor of chip 0x432A of U3CMOS01760KMA and
// U3CMOS01760KPA (common/u3cmos01760_desc.h) on the Sony I/O-line board. A
// sensor of its own: its exposure list carries the board's read-out wait,
// loop period and both strobe delays (kept as the host sets them and
// derived again from each exposure) beside the sensor's shutter and frame
// length, its window counts from the right edge and its readout switch
// sits in the sensor, none a named rule. The colour board differs in its
// packet layout without a frame memory, its start-up's end and its
// sharpening and denoise. It stands above the shared cameras as it runs the
// strobe delays' formulas (common/strobe_delays.h).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

struct FrameRead;

// The board a camera of the sensor runs on: the colour board or the
// monochrome one, the open `open`, the trailer `frames`.
SonyIoBoardDesc Sensor01760BoardOf(bool colour, const BoardChipCheck& open, const FrameRead* frames);

std::unique_ptr<Sensor> NewSensor01760(bool colour, SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor01760Camera(bool colour, const SonyIoBoardDesc& board, const char16_t* path,
                           std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
