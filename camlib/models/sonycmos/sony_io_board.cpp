/*
 * Works out the counting boards' capabilities and the bounds of the precise frame rate, in tenths
 * of a frame a second, from line and frame timing.
 */
#include "models/sonycmos/sony_io_board.h"

#include <cmath>

#include "device/caps.h"

namespace vantrel {

uint32_t CountingIoBoardCaps(CUsb& cam) { return BoardCapsOf(cam, {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, true}); }

uint32_t TriggerFrameMaxRate(bool triggered, uint32_t triggerLines, uint32_t minFrame, uint32_t line,
                             const TriggerFrameClock& c) {
  // 1000 lines of 1000 clocks at 100 MHz last 10000 us; with the extra microsecond the rate is
  // 999, or 99.9 frames a second.
  if (triggered) return static_cast<uint32_t>(std::trunc(10000000.0 / (triggerLines * line / c.lineMHz + 1)));
  const uint64_t clocks = uint64_t{minFrame} * line;
  return clocks ? static_cast<uint32_t>(c.frameClock10 / clocks) : 0;
}

uint32_t TriggerFrameMinRate(bool triggered, uint32_t line, uint32_t baseLine, const TriggerFrameClock& c) {
  if (triggered)
    return static_cast<uint32_t>(std::trunc(10000000.0 / (line * (65535 / c.lineMHz) + c.longestExposureUs)));
  // Adding 1 after truncation keeps a frame at this rate shorter than the longest one.
  return static_cast<uint32_t>(c.frameClock10 / (uint64_t{baseLine ? baseLine : 1} * (c.longestFrame - 1)) + 1);
}

}  // namespace vantrel
