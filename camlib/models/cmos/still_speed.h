// The speed of a still switch on the cameras whose samples are 8 bits wide:
// entering, the still's clock and the 8-bit pipeline's exposure written at
// it (the still is read at speed 0's timing); leaving, the preview's speed
// forced again, which writes its exposure.
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "models/cmos/sensor_2048_8bit.h"

namespace vantrel {

// Entering: `enter()` sets the still's clock, then `lines(micros)` writes
// the 8-bit pipeline's exposure (none without that pipeline). Leaving: the
// pipeline's speed forced.
template <class Enter, class Lines>
void StillSpeed(PlBase& pl, int32_t entering, Enter&& enter, Lines&& lines) {
  if (!entering) {
    pl.SetSpeed(pl.speed, true);
    return;
  }
  enter();
  uint32_t time = 0;
  if (sensor2048x8::Pipeline8ExpoTime(pl, &time)) lines(time);
}

}  // namespace vantrel
