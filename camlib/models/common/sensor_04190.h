// The 2048 x 2046 sensor of U3CMOS04190KMA on its link-trained board
// (common/u3cmos04190_desc.h), on the Sony I/O-line board. A sensor of its
// own: the exposure in 11.2 us units and I/O ticks, the speed level as a
// line value with the readout's ticks, a window cut by the board alone
// (its values doubled in the binned mode), the 0x1040-based sensor words
// of gain, conversion gain and global reset, and a start that trains the
// link first; none of that is a named rule. Among the shared cameras, as
// the training and the gain's code words are the trained boards' bodies.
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
SonyIoBoardDesc Sensor04190BoardOf(const BoardChipCheck& open, const FrameRead* frames);

std::unique_ptr<Sensor> NewSensor04190(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor04190Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
