// The speed of a still switch, for the generic camera's sensors whose
// samples are 8 bits wide and that run the switch themselves (StillSteps):
// entering, the still's clock and the 8-bit pipeline's exposure written at
// it (the still is read at speed 0's timing); leaving, the preview's speed
// forced again, which writes its exposure.
#pragma once

#include <cstdint>

#include "models/board/board.h"

namespace vantrel {

// Entering: `enter()` sets the still's clock, then `lines(micros)` writes
// the 8-bit pipeline's exposure (none without that pipeline). Leaving: the
// camera's speed forced.
template <class Enter, class Lines>
void StillSpeedOn(CameraSide& camera, bool entering, Enter&& enter, Lines&& lines) {
  if (!entering) {
    camera.ReapplySpeed();
    return;
  }
  enter();
  uint32_t time = 0;
  if (camera.Pipeline8Exposure(&time)) lines(time);
}

}  // namespace vantrel
