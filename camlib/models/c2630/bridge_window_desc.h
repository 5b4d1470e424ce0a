// What the description of a C2630 family camera tells of its sensor's
// chip-identifier wait and of its window hook. Data only.
#pragma once

#include <cstdint>

#include "models/core/sensor_rules.h"

namespace vantrel {

// How a bridge-chip camera of the family polls its sensor's chip identifier
// with the raw register read (3 bytes, the first the identifier's high byte,
// the second its low): accepted when (value & mask) == id; the pauses
// before each read and after a miss; given up once `timeoutMs` have passed
// since the first read (the poll ends at its time-out or later). A named
// wait traces each mismatch with the expected identifier, keeps the last
// identifier read successfully for the time-out's trace and, at start-up,
// takes any identifier under the global flag 0x80000; the others trace the
// last read, 0 when it failed. A sensor whose identifier spans two
// registers names the second: `reg` then gives the high byte and `lowReg`
// the low one (each the first byte of its own read); a round counts as read
// only when both reads succeed.
struct ChipIdWait {
  uint16_t reg;
  uint16_t id, mask;
  uint32_t sleepBeforeMs, sleepAfterMissMs;
  uint32_t timeoutMs;
  bool named;
  uint16_t lowReg = 0;
};

// The window hook's form and the region rule of a camera.
struct BridgeWindowSteps {
  RoiRule roi;
  bool waitsForChip;      // the hook waits for the identifier as the start-up does
  bool xFromRight;        // the window's x offset counted from the frame's right edge (else its left)
  bool gainFirst;         // the gain applied again before the closing writes (else after)
  uint32_t settleMs = 0;  // the hook's pause after the stream's stop
};

}  // namespace vantrel
