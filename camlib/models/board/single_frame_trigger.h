// The trigger counts of the first-generation Sony boards whose sensor
// serves a single long exposure in a mode of its own
// (boards/single_frame_trigger.h): the cooled 6064 x 4040 and 9568 x 6380
// cameras on that board.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/single_frame_trigger.h"

namespace vantrel {

class SonyFirstBoard;

// `n` frames (0 shuts the gate, 0xFFFF frees it) by the path the camera's
// exposure picks; the first failure of a step that counts, else the last
// such step's result.
HRESULT RunSingleFrameTrigger(SonyFirstBoard& board, const SingleFrameTrigger& form, uint16_t n);

}  // namespace vantrel
