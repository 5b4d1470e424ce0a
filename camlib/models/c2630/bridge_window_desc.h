// What the description of a C2630 family camera tells of its window hook
// (its chip-identifier wait is the board's, boards/c2630_board.h). Data only.
#pragma once

#include <cstdint>

#include "models/boards/c2630_board.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

// The window hook's form and the region rule of a camera.
struct BridgeWindowSteps {
  RoiRule roi;
  bool waitsForChip;      // the hook waits for the identifier as the start-up does
  bool xFromRight;        // the window's x offset counted from the frame's right edge (else its left)
  bool gainFirst;         // the gain applied again before the closing writes (else after)
  uint32_t settleMs = 0;  // the hook's pause after the stream's stop
};

}  // namespace vantrel
