// The frame rule of the sensors whose frame stretches behind an exposure
// longer than it, up to the longest frame their registers count: a named
// rule a description or a camera picks by its three numbers, tested as a
// table (tests/models_io/io_line_rules_test.cpp).
#pragma once

#include <cstdint>

#include "models/core/sensor_rules.h"

namespace vantrel {

struct LongFrameRule {
  uint32_t margin;     // the shortest shutter; the lines a stretched frame keeps beyond the exposure
  uint32_t longest;    // the longest frame the sensor counts
  uint32_t threshold;  // exposures of this many lines or more take the longest frame
  // The shutter of a stretched frame where the sensor takes another than
  // the margin (0: the margin).
  uint32_t stretchedShutter = 0;
};

// The rule of a sensor whose longest frame is `longest`: from `longest` less
// the margin on, a stretched frame would pass it.
constexpr LongFrameRule LongFrame(uint32_t margin, uint32_t longest, uint32_t stretchedShutter = 0) {
  return {margin, longest, longest - margin, stretchedShutter};
}

// An exposure of `lines` in a frame of `frame` lines: while it ends `margin`
// lines before the frame does, the frame stays and the shutter opens `lines`
// before its end; a longer one takes the shortest shutter (or the stretched
// frame's own) and stretches the frame to `margin` lines beyond it, or to
// the longest frame.
constexpr FrameShutter ApplyLongFrameRule(uint32_t lines, uint32_t frame, const LongFrameRule& rule) {
  if (frame > rule.margin && lines < frame - rule.margin) return {frame - lines, frame};
  const uint32_t shutter = rule.stretchedShutter ? rule.stretchedShutter : rule.margin;
  return {shutter, lines >= rule.threshold ? rule.longest : lines + rule.margin};
}

}  // namespace vantrel
