// The bulk-list board of the global-reset cameras of the 0x294A line and of
// the 8256 x 5616 sensor of chip 0x492A on it (board/sensor_294a_reset_board.h):
// the forms it takes and its registers beside the I/O-line board's.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel {

// What a camera's board has: the 8256 x 5616 sensor's eight readout modes
// (else the 4128 x 2808 sensor's four), the rolling shutter alone (no
// global reset, no sequencer), the cooler, fan and heater, the tone curve.
struct Reset294aBoardDesc {
  bool eightModes, rollingOnly, cooled, colour;
};

namespace reset294aboard {

// The sensor behind the board's I2C master.
inline constexpr uint16_t kSensorTarget = 0x0120;
inline constexpr uint16_t kTriggerCountHigh = 0xEC0E;  // the burst's edges, high word (low in ioboard::kTriggerCount)
inline constexpr uint16_t kGlobalReset = 0xEC69;       // 1: the board times the global-reset shutter

// The edges the board counts for `n` frames: two a frame, less one, under
// the global-reset shutter.
constexpr uint32_t ResetTriggerCount(uint32_t n, bool globalReset) { return globalReset ? 2 * n - 1 : n; }

}  // namespace reset294aboard
}  // namespace vantrel
