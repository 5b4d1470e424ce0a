// Rows of the group 2 boards' transcripts that many models share, as data
// that their tables build on without the camera's headers.
#pragma once

#include <initializer_list>

#include "support/sony_transcripts.h"

namespace vantrel::test {

// Pieces of a transcript joined in order.
inline sony::Rows Join(std::initializer_list<sony::Rows> parts) {
  sony::Rows out;
  for (const sony::Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Sensor register `reg` set to `value` through the bridge.
constexpr sony::Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

// The frame trigger of the cooled boards: output halted, the FIFO reset and
// the frame memory flushed, a millisecond apart, then `frames` frames.
inline sony::Rows TriggerFrames(uint16_t frames) {
  return {{'B', 0x0100, 0}, {'P', 0, 1},      {'R', 0, 0}, {'P', 0, 1},          {'B', 0xB200, 1},
          {'P', 0, 1},      {'B', 0xB200, 0}, {'P', 0, 1}, {'B', 0x0100, frames}};
}

// The cooled boards' trigger-mode change: the frame trigger with `output`,
// then the frame memory flushed between FIFO resets.
inline sony::Rows TriggerModeChangeRows(uint16_t output) {
  return Join({TriggerFrames(output),
               {{'B', 0xB200, 1},
                {'P', 0, 1},
                {'R', 0, 0},
                {'P', 0, 30},
                {'B', 0xB200, 0},
                {'P', 0, 20},
                {'R', 0, 0},
                {'P', 0, 30}}});
}

// An exposure of the boards that take the frame length first: frame
// `frame` lines, shutter `shutter`, in one bulk list.
inline sony::Rows FrameThenShutter(uint32_t frame, uint16_t shutter) {
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

}  // namespace vantrel::test
