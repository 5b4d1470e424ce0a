// The registers of the 3840 x 2160 Sony sensor of the short-trailer boards
// without frame memory, by name; the wide values span registers from these
// up (low byte first). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor3840 {
constexpr uint16_t kHold = 0x3001;
constexpr uint16_t kShutter = 0x3050;         // 3 bytes
constexpr uint16_t kFrameLength = 0x3028;     // 3 bytes, lines
constexpr uint16_t kLineLength = 0x302C;      // 2 bytes, clocks
constexpr uint16_t kGain = 0x306C;            // 2 bytes, 0.3 dB steps
constexpr uint16_t kConversionGain = 0x3030;  // 1 HCG, 0 LCG
constexpr uint16_t kBlackLevelLow = 0x30DC, kBlackLevelHigh = 0x30DD;
// The window at full resolution: left edge, width, top edge, height (2 bytes each).
constexpr uint16_t kWindowLeft = 0x303C, kWindowWidth = 0x303E, kWindowTop = 0x3044, kWindowHeight = 0x3046;
}  // namespace vantrel::sensor3840
