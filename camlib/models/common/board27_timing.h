// What the 27 MHz I/O-line boards' two family cameras share: the
// exposure's clocks, the shutter lines and the frame length at the precise
// rate (the frame stretched when the exposure does not fit in it), and the
// gate's switch into and out of trigger mode.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "models/boards/board27.h"
#include "models/boards/io_board.h"
#include "models/common/sony_bridge.h"

namespace vantrel {

struct Board27Timing {
  uint32_t clocks, shutter, frame;
};

// `time` us after `offset` clocks in lines of `line` clocks; the frame at
// `rate` (0.1 Hz) no shorter than `minFrame`; the shutter at least `margin`
// lines. `traced`: the frame traced as the exposure writer does.
inline Board27Timing Board27TimingOf(uint32_t time, uint32_t offset, uint32_t line, uint32_t rate, uint32_t minFrame,
                                     uint32_t margin, bool traced) {
  using board27::kClockMHz;
  const uint32_t clocks = static_cast<uint32_t>(static_cast<uint64_t>(std::trunc(time * kClockMHz)));
  uint32_t lines = LinesAfterOffset(time, static_cast<uint32_t>(kClockMHz), offset, static_cast<int32_t>(line));
  const uint64_t divisor = uint64_t{rate} * line;
  uint32_t frame = std::max(divisor ? static_cast<uint32_t>(board27::kFrameClock10 / divisor) : 0u, minFrame);
  if (traced) LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line);
  lines = std::max(lines, 1u);
  uint32_t shutter = margin;
  if (uint64_t{lines} + margin <= frame)
    shutter = frame - lines;
  else
    frame = lines >= 0xFFFFFFFFu - margin ? 0xFFFFFFFFu : lines + margin;
  return {clocks, shutter, frame};
}

// The board into trigger mode (the gate `gate` shut, the memory flushed,
// the gate's trigger form) or out of it (flushed, the gate open); the first
// failure ends it.
template <class Camera>
HRESULT GateTriggerSwitch(Camera& cam, uint16_t gate, uint8_t on) {
  using namespace board27;
  HRESULT hr;
  if (on) {
    if ((hr = cam.bWriteReg(gate, kGateClosed)) < 0 || (hr = cam.DdrFlush()) < 0 ||
        (hr = cam.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = cam.bWriteReg(gate, kGateTriggered)) < 0)
      return hr;
    return cam.bWriteReg(ioboard::kSensorTrigger, on);
  }
  if ((hr = cam.DdrFlush()) < 0 || (hr = cam.bWriteReg(gate, kGateOpen)) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, 0);
}

}  // namespace vantrel
