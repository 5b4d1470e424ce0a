// The vendor requests of the C2630 family's boards, for the family and its
// simulated board alike. Data only.
#pragma once

#include <cstdint>

namespace vantrel::c2630req {
inline constexpr uint8_t kLegacyStep = 0x01;    // OUT, value = step, index 15
inline constexpr uint8_t kFormat = 0x11;        // OUT, value and index = the two format words
inline constexpr uint8_t kLegacyFinish = 0x17;  // OUT
inline constexpr uint8_t kBulkStopped = 0x37;   // IN 1: 1 once the block stream has stopped
inline constexpr uint8_t kBridgeWrite = 0x51;   // OUT, value = value, index = the bridge register
inline constexpr uint16_t kLegacyStepIndex = 15;
// The legacy steps: below the first nothing is sent; then the set-up, the
// stream's start and its stop.
inline constexpr uint8_t kFirstSentStep = 2, kSetupStep = 2, kStreamStep = 3, kStopStep = 4;
}  // namespace vantrel::c2630req
