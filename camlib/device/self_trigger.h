// The self-trigger record that hosts hand to put_SelfTrigger: the camera
// watches a sensing rectangle and triggers itself when the level crosses the
// thresholds often enough.
#pragma once

#include <cstdint>

namespace vantrel {

struct SelfTriggerRecord {
  uint32_t left, top, width, height;  // sensing rectangle, binned pixels
  uint32_t threshold[2];
  uint32_t expoTime;  // microseconds
  uint16_t expoGain;
  uint16_t count[2];
  uint8_t reserved[2];
};
static_assert(sizeof(SelfTriggerRecord) == 36, "self-trigger record is 36 bytes");

}  // namespace vantrel
