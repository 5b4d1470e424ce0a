/*
 * Turns an exposure time into clocks, shutter and frame lines, fills the description of a 27 MHz
 * board, and moves its gate into or out of trigger mode.
 */
#include "models/board/board27_board.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "models/boards/board27.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

Board27Timing Board27TimingOf(uint32_t time, uint32_t offset, uint32_t line, uint32_t rate, uint32_t minFrame,
                              uint32_t margin, bool traced) {
  using board27::kClockMHz;
  const uint32_t clocks = static_cast<uint32_t>(static_cast<uint64_t>(std::trunc(time * kClockMHz)));
  uint32_t lines = LinesAfterOffset(time, static_cast<uint32_t>(kClockMHz), offset, static_cast<int32_t>(line));
  // Multiplied in 64 bits so it cannot wrap; a zero rate or line gives 0, and the frame then falls
  // back to minFrame.
  const uint64_t divisor = uint64_t{rate} * line;
  uint32_t frame = std::max(divisor ? static_cast<uint32_t>(board27::kFrameClock10 / divisor) : 0u, minFrame);
  if (traced) LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line);
  lines = std::max(lines, 1u);
  uint32_t shutter = margin;
  // Either way the frame less the shutter is the exposed lines. With margin 10 and frame 1000, 100
  // lines give shutter 900, while 995 lines stretch the frame to 1005 with shutter 10. The
  // stretched sum stops at 0xFFFFFFFF.
  if (uint64_t{lines} + margin <= frame)
    shutter = frame - lines;
  else
    frame = lines >= 0xFFFFFFFFu - margin ? 0xFFFFFFFFu : lines + margin;
  return {clocks, shutter, frame};
}

SonyIoBoardDesc Board27BoardOf(const SonyIoSensor& io, IoListForm lists, IoHoldForm hold,
                               const devcap::CapsRule& caps) {
  SonyIoBoardDesc b;
  b.io = io;
  b.lists = lists;
  b.hold = hold;
  b.resendAfterSequencer = true;
  b.restartFlushCounts = true;
  b.storedVersion = true;
  b.clockMHz = board27::kClockMHz;
  b.caps = caps;
  return b;
}

HRESULT Board27GateSwitch(CSonyCmos& cam, uint16_t gate, uint8_t on) {
  using namespace board27;
  HRESULT hr;
  if (on) {
    // The gate is shut before the flush, so the memory is emptied behind it; the sensor trigger is
    // set last, once the gate has its triggered form.
    if ((hr = cam.bWriteReg(gate, kGateClosed)) < 0 || (hr = cam.DdrFlush()) < 0 ||
        (hr = cam.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = cam.bWriteReg(gate, kGateTriggered)) < 0)
      return hr;
    return cam.bWriteReg(ioboard::kSensorTrigger, on);
  }
  if ((hr = cam.DdrFlush()) < 0 || (hr = cam.bWriteReg(gate, kGateOpen)) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, 0);
}

}  // namespace vantrel
